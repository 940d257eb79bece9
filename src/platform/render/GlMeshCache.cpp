/*
 * Builds primitive meshes on the CPU, uploads each once to GL and hands the same entry out on
 * later calls. Get reduces its arguments to a key, so requests that would give equal geometry
 * share one entry, and builds only when the key is new. Nothing is erased before the destructor,
 * which frees the GL objects and so needs their context still current.
 */
#include "platform/render/GlMeshCache.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstddef>

#include "platform/scene3d/MeshBuilder.h"

GlMeshCache::~GlMeshCache() {
    for (auto& [key, mesh] : meshes_) {
        glDeleteVertexArrays(1, &mesh.vertexArray);
        glDeleteBuffers(1, &mesh.vertexBuffer);
        glDeleteBuffers(1, &mesh.indexBuffer);
    }
}

const GlMeshCache::Mesh& GlMeshCache::Get(MeshPrimitive primitive, float roundness, int segments) {
    // Roundness matters only to the rounded box, in hundredths of a unit;
    // detail only to shapes with curves.
    int shape = primitive == MeshPrimitive::RoundedBox ? static_cast<int>(std::lround(roundness * 100.0f)) : 0;
    // A shape with no curve looks the same at any detail, so its count is forced to one value;
    // otherwise each count asked for would add an equal copy. A roundness of 0.126 becomes shape
    // 13 and is built as 0.13.
    if (MeshBuilder::CurveRadius(primitive, roundness) <= 0.0f) segments = MeshBuilder::kFewestSegments;
    auto [it, added] = meshes_.try_emplace({primitive, shape, segments});
    Mesh& mesh = it->second;
    // Map nodes do not move, so references returned earlier stay good while entries are added.
    if (!added) return mesh;
    MeshData data = MeshBuilder::Build(primitive, static_cast<float>(shape) / 100.0f, segments);
    glGenVertexArrays(1, &mesh.vertexArray);
    glGenBuffers(1, &mesh.vertexBuffer);
    glGenBuffers(1, &mesh.indexBuffer);
    glBindVertexArray(mesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    glBindVertexArray(0);
    mesh.indexCount = static_cast<int>(data.indices.size());
    mesh.data = std::move(data);
    return mesh;
}
