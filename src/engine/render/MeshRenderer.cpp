/*
 * Pairs a mesh with its materials and hands both, with the object's transform, to a draw list.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/reflection/Reflection.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

namespace engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Drawable>().Field("mesh", &MeshRenderer::_mesh).Field("materials", &MeshRenderer::_materials);
}

void MeshRenderer::SetMaterials(std::span<const std::shared_ptr<Material>> materials) {
    // A vector may not be assigned from its own elements, so its own list passed back is only
    // resized.
    if (materials.data() == _materials.data()) {
        _materials.resize(materials.size());
        return;
    }
    _materials.assign(materials.begin(), materials.end());
}

Material& MeshRenderer::OwnMaterial(int index) {
    std::shared_ptr<Material>& material = _materials.at(index);
    if (!material) material = std::make_shared<Material>();
    // This slot counts as one holder, so above 1 someone else shares the material.
    if (material.use_count() > 1) material = std::make_shared<Material>(*material);
    return *material;
}

std::optional<Bounds> MeshRenderer::WorldBounds() {
    if (!_mesh || _mesh->VertexCount() == 0) return {};
    return _mesh->GetBounds().Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list, const Frustum&) {
    // Compose calls this only after WorldBounds gave a value, so the mesh is set.
    list.AddEach(*_mesh, _materials, GetTransform().LocalToWorld());
}

}  // namespace engine
