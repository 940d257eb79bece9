/*
 * Bakes meshes into one vertex buffer and one index buffer, with positions and normals already in
 * world space, so they can be drawn without a matrix per mesh. Update hashes the member keys and
 * returns early when they match the last build; otherwise it sorts the members into runs of equal
 * draw state, records the indices of each run as a range and uploads the whole again. The vertex
 * array is made once and keeps its layout over later builds. Update and the destructor need a
 * current GL context.
 */
#include "platform/render/GlStaticBatch.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <tuple>
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/scene3d/MeshBuilder.h"
#include "platform/engine/StateHash.h"

namespace {
struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    glm::vec4 color;
    float shininess;
};

// The offset counts from the buffer bound to GL_ARRAY_BUFFER at this moment, so the vertex array
// and that buffer must both be bound first.
void Attribute(GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}
}  // namespace

GlStaticBatch::~GlStaticBatch() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

bool GlStaticBatch::Update(const std::vector<Member>& members) {
    // The same members in another order (distances shift as things move)
    // need no new build.
    std::vector<std::uint64_t> keys;
    keys.reserve(members.size());
    for (const Member& member : members) keys.push_back(member.key);
    // Sorted, so that the keys 5, 9 and 9, 5 give one hash; duplicates still count.
    std::sort(keys.begin(), keys.end());
    StateHash hash;
    hash.Add(keys.size());
    for (std::uint64_t key : keys) hash.Add(key);
    // The second test forces the first build even if the hash happens to equal the initial key_ of
    // 0.
    if (hash.value() == key_ && vertexArray_) return false;
    key_ = hash.value();

    // Members of one texture, culling and gloss side by side, in their given order.
    std::vector<const Member*> order;
    order.reserve(members.size());
    for (const Member& member : members) order.push_back(&member);
    auto kind = [](const Member* member) { return std::make_tuple(member->texture, member->twoSided, member->glossy); };
    // Textures 7, 3, 7 become 3, 7, 7 and so need two ranges instead of three.
    std::stable_sort(order.begin(), order.end(), [&](const Member* a, const Member* b) { return kind(a) < kind(b); });
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    ranges_.clear();
    for (const Member* member : order) {
        const Range* last = ranges_.empty() ? nullptr : &ranges_.back();
        if (!last || last->texture != member->texture || last->twoSided != member->twoSided || last->glossy != member->glossy)
            ranges_.push_back({member->texture, member->twoSided, member->glossy, static_cast<int>(indices.size()), 0});
        // The inverse transpose keeps normals at right angles to their surfaces under uneven
        // scaling; their length is not restored here.
        glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(member->model));
        // A mesh counts its indices from 0: after a mesh of 4 vertices, index 0 of the next
        // becomes 4.
        auto base = static_cast<std::uint32_t>(vertices.size());
        for (const MeshVertex& vertex : member->data->vertices)
            vertices.push_back({glm::vec3(member->model * glm::vec4(vertex.position, 1.0f)), normalMatrix * vertex.normal,
                                vertex.uv, member->color, member->shininess});
        // A mirroring transform turns the winding round: turn it back.
        bool mirrored = glm::determinant(glm::mat3(member->model)) < 0.0f;
        const std::vector<std::uint32_t>& source = member->data->indices;
        for (std::size_t i = 0; i + 2 < source.size(); i += 3) {
            indices.push_back(base + source[i]);
            indices.push_back(base + source[mirrored ? i + 2 : i + 1]);
            indices.push_back(base + source[mirrored ? i + 1 : i + 2]);
        }
        ranges_.back().count = static_cast<int>(indices.size()) - ranges_.back().first;
    }
    triangles_ = static_cast<int>(indices.size() / 3);

    if (!vertexArray_) {
        glGenVertexArrays(1, &vertexArray_);
        glGenBuffers(1, &vertexBuffer_);
        glGenBuffers(1, &indexBuffer_);
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        Attribute(0, 3, offsetof(Vertex, position));
        Attribute(1, 3, offsetof(Vertex, normal));
        Attribute(2, 2, offsetof(Vertex, uv));
        Attribute(3, 4, offsetof(Vertex, color));
        Attribute(4, 1, offsetof(Vertex, shininess));
    }
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    // Reaches indexBuffer_ without a bind here, because the vertex array remembers its element
    // buffer.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    return true;
}
