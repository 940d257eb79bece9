/*
 * Compiles and links vertex and fragment shaders and sets uniforms through a cache of last values.
 * Create gives back a program only when both stages compile and the link succeeds; a failure is
 * logged and leaves no GL objects behind. Each Set asks Changed whether a call is needed, and the
 * glUniform calls write to the program in use, so Use must come before Set.
 */
#include "platform/render/GlProgram.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <cstring>

#include "platform/engine/Log.h"

namespace {
GLuint Compile(const std::string& name, GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char message[2048] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    Log::Error("Shader " + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + ": " + message);
    glDeleteShader(shader);
    return 0;
}
}  // namespace

std::unique_ptr<GlProgram> GlProgram::Create(const std::string& name, const char* vertexSource,
                                             const char* fragmentSource) {
    GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this test, so one run logs the errors of both.
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // A shader attached to a program is only marked for deletion and goes when the program does,
    // so this serves a linked and a failed program alike.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char message[2048] = {};
        glGetProgramInfoLog(program, sizeof message, nullptr, message);
        Log::Error("Shader " + name + " (link): " + message);
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<GlProgram>(new GlProgram(program));
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

void GlProgram::Use() const { glUseProgram(id_); }

// The first call for a name looks up its location and keeps it, even when it is -1 because the
// linker dropped the uniform, so the driver is asked once. The value is stored before the caller
// sends it, so a caller that gets a location must send. count may be at most 16, the size of the
// slot.
int GlProgram::Changed(const char* uniform, const float* value, std::size_t count) {
    auto [it, added] = uniforms_.try_emplace(uniform);
    Uniform& slot = it->second;
    if (added) slot.location = glGetUniformLocation(id_, uniform);
    if (slot.location < 0) return -1;
    if (slot.known && std::memcmp(slot.value.data(), value, count * sizeof(float)) == 0) return -1;
    std::memcpy(slot.value.data(), value, count * sizeof(float));
    slot.known = true;
    return slot.location;
}

void GlProgram::Set(const char* uniform, float value) {
    if (int at = Changed(uniform, &value, 1); at >= 0) glUniform1f(at, value);
}
void GlProgram::Set(const char* uniform, int value) {
    // Compared as a float but sent as an integer, as samplers require; the comparison is exact up
    // to 16777216.
    auto asFloat = static_cast<float>(value);
    if (int at = Changed(uniform, &asFloat, 1); at >= 0) glUniform1i(at, value);
}
void GlProgram::Set(const char* uniform, const glm::vec2& value) {
    if (int at = Changed(uniform, glm::value_ptr(value), 2); at >= 0) glUniform2fv(at, 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, const glm::vec3& value) {
    if (int at = Changed(uniform, glm::value_ptr(value), 3); at >= 0) glUniform3fv(at, 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, const glm::vec4& value) {
    if (int at = Changed(uniform, glm::value_ptr(value), 4); at >= 0) glUniform4fv(at, 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, const glm::mat3& value) {
    if (int at = Changed(uniform, glm::value_ptr(value), 9); at >= 0)
        glUniformMatrix3fv(at, 1, GL_FALSE, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, const glm::mat4& value) {
    if (int at = Changed(uniform, glm::value_ptr(value), 16); at >= 0)
        glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(value));
}
