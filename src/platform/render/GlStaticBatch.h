#pragma once

#include <cstdint>
#include <vector>
#include <glm/glm.hpp>

struct MeshData;

// Meshes that keep still, merged in world space into one vertex buffer with
// their colours, so that a room's furniture costs a draw call per texture
// and face culling instead of one per mesh. Built again only when what it
// holds changes.
class GlStaticBatch {
public:
    struct Member {
        const MeshData* data;
        glm::mat4 model;
        glm::vec4 color;
        float shininess;
        unsigned int texture;
        bool twoSided;        // drawn without face culling (planes)
        bool glossy;          // its highlight worked out per pixel
        std::uint64_t key;    // differs whenever any of the above does
    };
    // One draw: indices [first, first + count) of a texture, culling and gloss.
    struct Range {
        unsigned int texture;
        bool twoSided;
        bool glossy;
        int first, count;
    };

    GlStaticBatch() = default;
    ~GlStaticBatch();
    GlStaticBatch(const GlStaticBatch&) = delete;
    GlStaticBatch& operator=(const GlStaticBatch&) = delete;

    // Holds these members from now on (in this order within each range
    // when it has to be built again); true when it was.
    bool Update(const std::vector<Member>& members);
    unsigned int vertexArray() const { return vertexArray_; }
    const std::vector<Range>& ranges() const { return ranges_; }
    int triangles() const { return triangles_; }

private:
    unsigned int vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    std::uint64_t key_ = 0;
    std::vector<Range> ranges_;
    int triangles_ = 0;
};
