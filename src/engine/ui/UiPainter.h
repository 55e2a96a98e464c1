// Gathers flat shapes into one mesh in screen pixels, cut to their clip regions, with one draw for each run of shapes
// that share a material and a texture. Once its storage has grown, a frame allocates nothing.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/UiPlacement.h"

namespace engine {

class DrawList;

struct UiVertex {
    Vec2 position;
    Vec2 uv;
};

class UiPainter {
public:
    UiPainter() { _mesh.SetRewrittenOften(true); }

    /// Forgets the last frame and runs `paint`; again if it called StartOver.
    template <class Paint>
    void PaintFrame(Paint paint) {
        for (int attempt = 0; attempt < MOST_ATTEMPTS; ++attempt) {
            Clear();
            paint();
            if (!_startsOver) return;
        }
    }
    /// For one who has just spoiled what was painted before, by rebuilding a font's texture.
    void StartOver() { _startsOver = true; }

    /// What the next shapes are drawn with. No material means the flat shader; no texture means white.
    void Use(const Material* material, const std::shared_ptr<Texture>& texture);

    /// `area` is in the placement's local units.
    void Quad(const UiPlacement& placement, Rect area, Rect uv, Color32 color);
    /// Three or four corners of a convex shape, in the placement's local units.
    void Polygon(const UiPlacement& placement, std::span<const UiVertex> corners, Color32 color);

    /// Begins the list and adds what has been painted.
    void Submit(DrawList& list);

private:
    static constexpr int MOST_ATTEMPTS = 3;

    struct Batch {
        const Material* source;
        Material material;
        std::size_t firstIndex;
    };

    void Clear();
    void UpdateMesh();
    std::span<const int> IndicesOf(int batch) const;

    std::vector<Vec3> _positions;
    std::vector<Vec2> _uvs;
    std::vector<Color32> _colors;
    std::vector<int> _indices;
    std::vector<Batch> _batches;
    int _batchCount = 0;
    bool _startsOver = false;
    Material _flat;
    Mesh _mesh;
};

}  // namespace engine
