#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <glm/glm.hpp>

// A linked GLSL ES 3.0 shader program with its uniform locations. A uniform
// set to the value it already holds is not sent to the driver again.
class GlProgram {
public:
    // Null, with the compiler's message logged, when it does not build.
    static std::unique_ptr<GlProgram> Create(const std::string& name, const char* vertexSource,
                                             const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    void Set(const char* uniform, float value);
    void Set(const char* uniform, int value);
    void Set(const char* uniform, const glm::vec2& value);
    void Set(const char* uniform, const glm::vec3& value);
    void Set(const char* uniform, const glm::vec4& value);
    void Set(const char* uniform, const glm::mat3& value);
    void Set(const char* uniform, const glm::mat4& value);

private:
    struct Uniform {
        int location = -1;
        std::array<float, 16> value{};
        bool known = false;
    };

    explicit GlProgram(unsigned int id) : id_(id) {}
    // The uniform's location when value (count floats) differs from what it
    // holds, else -1; remembers the new value.
    int Changed(const char* uniform, const float* value, std::size_t count);

    unsigned int id_;
    // Keyed by the address of the name: callers pass string literals.
    std::unordered_map<const char*, Uniform> uniforms_;
};
