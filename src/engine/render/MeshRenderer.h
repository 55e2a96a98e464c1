// Draws a mesh where its object is. Material i draws sub-mesh i.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

class Material;
class Mesh;

class MeshRenderer : public Drawable {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

    const std::vector<std::shared_ptr<Material>>& Materials() const { return _materials; }
    /// Copies the list; the materials stay shared.
    void SetMaterials(std::span<const std::shared_ptr<Material>> materials);
    void SetMaterial(std::shared_ptr<Material> only) { SetMaterials({&only, 1}); }

    /// One of its materials, first replaced by a copy if anyone else holds it, so that a change shows only here.
    Material& OwnMaterial(int index);

    std::optional<Bounds> WorldBounds() override;
    void Submit(DrawList& list, const Frustum& frustum) override;

private:
    std::shared_ptr<Mesh> _mesh;
    std::vector<std::shared_ptr<Material>> _materials;
};

}  // namespace engine
