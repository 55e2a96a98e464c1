// A mesh's copy on the graphics card.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Mesh;

class GlMesh {
public:
    GlMesh();
    ~GlMesh();

    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    /// A sub-mesh that names a vertex that is not there is logged and left out.
    void Upload(const Mesh& mesh);
    void Draw(int subMesh, int copies) const;

private:
    struct Range {
        std::size_t offset;  // bytes
        int count;           // indices
    };

    void UploadVertices(const Mesh& mesh);
    void UploadIndices(const Mesh& mesh);

    unsigned _layout = 0;
    unsigned _vertices = 0;
    unsigned _indices = 0;
    std::vector<Range> _ranges;
    bool _hasColors = false;
};

}  // namespace engine
