#pragma once

#include <map>
#include <utility>

#include "platform/scene3d/MeshRenderer.h"

// The built-in shapes on the GPU, built the first time each is drawn.
class GlMeshCache {
public:
    struct Mesh {
        unsigned int vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
        int indexCount = 0;
    };

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    const Mesh& Get(MeshPrimitive primitive, float roundness);

private:
    std::map<std::pair<MeshPrimitive, int>, Mesh> meshes_;
};
