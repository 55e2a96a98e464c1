/*
 * Merges fixed models into one mesh for each square of ground at the first activation, and from
 * then on draws the meshes that the frustum touches. The shapes are copied in world space, so
 * moving or changing a model afterwards does not alter what is drawn.
 */
#include "engine/model/StaticBatch.h"

#include <map>

#include "engine/model/ModelRenderer.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/DrawList.h"
#include "engine/render/Frustum.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr float PATCH_SIZE = 5;  // units; somewhat less than a room

bool CanBeBatched(const ModelRenderer& renderer) {
    return renderer.IsFixed() && renderer.IsLive() && renderer.GetModel() &&
           renderer.GetModel()->Joints().size() == 1 &&
           renderer.Materials() == std::vector{ModelRenderer::BandedLight()};
}

}  // namespace

void StaticBatch::Describe(TypeBuilder<StaticBatch>& type) {
    type.Base<Drawable>();
}

void StaticBatch::OnFirstActivation() {
    std::map<std::pair<int, int>, Shape> patches;
    for (ModelRenderer* renderer : GetObject().FindAllBelow<ModelRenderer>()) {
        if (!CanBeBatched(*renderer)) continue;
        const Transform& transform = renderer->GetTransform();
        const Vec3 place = transform.Position() / PATCH_SIZE;
        // Rounding down keeps the squares on either side of zero apart: x = 2 falls in 0 and x =
        // -2 in -1. A model goes whole into the square of its position, so a mesh may reach beyond
        // its square.
        patches[{FloorToInt(place.x), FloorToInt(place.z)}].Append(renderer->GetModel()->Joints().front().shape,
                                                                   transform.LocalToWorld());
        renderer->SetSwitchedOn(false);
    }
    for (const auto& [place, shape] : patches) {
        Mesh& mesh = *_patches.emplace_back(std::make_shared<Mesh>());
        shape.CopyTo(mesh);
        _bounds = Joined(_bounds, mesh.GetBounds());
    }
}

void StaticBatch::Submit(DrawList& list, const Frustum& frustum) {
    for (const std::shared_ptr<Mesh>& patch : _patches) {
        if (frustum.Touches(patch->GetBounds())) list.Add(*patch, 0, *ModelRenderer::BandedLight(), {});
    }
}

}  // namespace engine
