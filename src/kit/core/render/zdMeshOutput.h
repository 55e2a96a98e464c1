// Where a manager or a render group puts its draw calls: a mesh renderer on its object, with one sub-mesh and one
// material for each. The mesh lies in that object's space.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Object.h"
#include "kit/core/zdRenderData.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

/// A rectangle as the kit's shaders take it: they draw where |position * scale + offset| is at most 1 on both axes.
struct zdShaderClip {
    engine::Vec2 scale{0};
    engine::Vec2 offset{0};
};

class zdMeshOutput {
public:
    /// Takes the object's mesh renderer, or adds one.
    explicit zdMeshOutput(engine::Object& object);

    void SetShown(bool shown);
    /// Takes the mesh and the materials away from the renderer.
    void Detach();

    /// Replaces the picture with draw calls whose vertices are in world space.
    void Present(std::span<const zdPooled<zdRenderData>> drawCalls, bool withNormals);
    /// Moves a run of the picture's vertices to new places in the world.
    void MoveVertices(int first, std::span<const engine::Vec3> positions);

    /// Gives the picture its materials from the cache, with consecutive render queues, and returns the next queue.
    /// `clip` applies to all draw calls but the first.
    int AssignMaterials(int firstQueue, const zdShaderClip& clip = {});

private:
    engine::Ref<engine::MeshRenderer> _renderer;
    // Used in turn, so that the graphics card is never still reading the one that is being rewritten.
    std::array<std::shared_ptr<engine::Mesh>, 2> _meshes;
    int _activeMesh = 0;
    engine::Mat4 _worldToLocal;
    std::vector<std::shared_ptr<engine::Material>> _baseMaterials;  // of the picture's sub-meshes
};
