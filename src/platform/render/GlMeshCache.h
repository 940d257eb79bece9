#pragma once

#include <map>
#include <tuple>

#include "platform/scene3d/MeshBuilder.h"
#include "platform/scene3d/MeshRenderer.h"

// The built-in shapes on the GPU, built the first time each is drawn at a
// detail, and shared by every object of that shape and detail.
class GlMeshCache {
public:
    struct Mesh {
        unsigned int vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
        int indexCount = 0;
        MeshData data;  // kept for merging still meshes
    };

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // segments as MeshBuilder takes them.
    const Mesh& Get(MeshPrimitive primitive, float roundness, int segments);

private:
    std::map<std::tuple<MeshPrimitive, int, int>, Mesh> meshes_;
};
