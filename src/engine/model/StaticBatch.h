// Draws all the fixed models below its object as a few large meshes, one for each patch of ground, and leaves out the
// patches that a camera cannot see. It takes over at its first activation and switches their own renderers off.
// Models that have joints or a material of their own go on drawing themselves.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

class Mesh;

class StaticBatch final : public Drawable {
public:
    static void Describe(TypeBuilder<StaticBatch>& type);

    std::optional<Bounds> WorldBounds() override { return _bounds; }
    void Submit(DrawList& list, const Frustum& frustum) override;
    void OnFirstActivation() override;

private:
    std::vector<std::shared_ptr<Mesh>> _patches;  // in the world's space
    std::optional<Bounds> _bounds;
};

}  // namespace engine
