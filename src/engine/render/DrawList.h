// What one view is about to draw. It borrows the meshes and materials until that view is done.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"

namespace engine {

class Material;
class Mesh;

/// What a view wipes before it draws. Every frame starts black.
enum class ClearMode { Color, DepthOnly, Nothing };

inline EnumNames NamesOf(ClearMode) {
    return {"Color", "DepthOnly", "Nothing"};
}

/// What all draws of one view share.
struct ViewSettings {
    Mat4 viewProjection;
    Vec3 position{0};
    Vec3 forward = FORWARD;
    ClearMode clear = ClearMode::Nothing;
    Color background = BLACK;
    /// Applied afterwards to all that is on the screen by then; above 1 brightens.
    float gamma = 1;
};

class DrawList {
public:
    struct Draw {
        Mesh* mesh;
        const Material* material;
        Mat4 toWorld;
        int subMesh;
        int queue;
        float distance;  // along the view, to the middle of the mesh
        int arrival;
    };

    void Begin(const ViewSettings& settings);

    /// Skips an empty sub-mesh and a material without a shader.
    void Add(Mesh& mesh, int subMesh, const Material& material, const Mat4& toWorld);
    /// Every sub-mesh with the material of its number, as `Add` does; one without a material is skipped.
    void AddEach(Mesh& mesh, std::span<const std::shared_ptr<Material>> materials, const Mat4& toWorld);

    /// By queue, then by distance, then in the order of arrival. Without this, the order of arrival holds.
    void Sort();

    const ViewSettings& Settings() const { return _settings; }
    std::span<const Draw> Draws() const { return _draws; }

private:
    float DistanceTo(const Mesh& mesh, const Mat4& toWorld) const;
    void Add(Mesh& mesh, int subMesh, const Material& material, const Mat4& toWorld, float distance);

    ViewSettings _settings;
    std::vector<Draw> _draws;
};

}  // namespace engine
