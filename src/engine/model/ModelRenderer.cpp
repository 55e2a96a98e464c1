/*
 * Draws each joint's mesh at the place of a scene object. OnLoaded picks the material and the
 * painted variant, and OnCreated then finds or makes one object per joint. From there _joints runs
 * parallel to the model's own list, which bounds and drawing rely on to pair a mesh with its
 * transform by index.
 */
#include "engine/model/ModelRenderer.h"

#include "engine/core/Service.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

struct SharedMaterial {
    std::shared_ptr<Material> material = std::make_shared<Material>(Shader::Require("House/Banded"));
};

}  // namespace

void ModelRenderer::Describe(TypeBuilder<ModelRenderer>& type) {
    type.Base<MeshRenderer>()
        .Field("model", &ModelRenderer::_model)
        .Field("paint", &ModelRenderer::_paint)
        .Field("fixed", &ModelRenderer::_isFixed);
}

const std::shared_ptr<Material>& ModelRenderer::BandedLight() {
    return Service<SharedMaterial>().material;
}

void ModelRenderer::OnLoaded() {
    if (Materials().empty()) SetMaterial(BandedLight());
    // Without paint the model itself is used, and without a model this stays null.
    _painted = _model && !_paint.colors.empty() ? _model->Painted(_paint) : _model;
}

void ModelRenderer::OnCreated() {
    // _joints stays empty then, so the loops below never reach into a null _painted.
    if (!_painted) return;
    // Parents come before their children, so a joint's parent already has its entry here. The
    // first joint is the renderer's own object.
    for (const Model::Joint& joint : _painted->Joints()) {
        if (_joints.empty()) {
            _joints.emplace_back(&GetObject());
            continue;
        }
        // A copy of an object that is in the scene has its joints already.
        Object& parent = *_joints[joint.parent];
        Object* existing = parent.FindChild(joint.name);
        Object& object = existing ? *existing : Object::Create(joint.name, &parent);
        // Existing objects are put back at the joint's position too, but their rotation is left
        // alone.
        object.GetTransform().SetLocalPosition(joint.position);
        _joints.emplace_back(&object);
    }
}

std::optional<Bounds> ModelRenderer::WorldBounds() {
    std::optional<Bounds> all;
    for (std::size_t i = 0; i < _joints.size(); ++i) {
        const Mesh& mesh = *_painted->Joints()[i].mesh;
        // A joint that only carries others has no vertices, and adds nothing to the bounds.
        if (!_joints[i] || mesh.VertexCount() == 0) continue;
        const Bounds bounds = mesh.GetBounds().Transformed(_joints[i]->GetTransform().LocalToWorld());
        all = Joined(all, bounds);
    }
    return all;
}

void ModelRenderer::Submit(DrawList& list, const Frustum&) {
    if (!Materials().empty() && Materials().front()) SubmitWith(list, *Materials().front());
}

void ModelRenderer::SubmitWith(DrawList& list, const Material& material) const {
    for (std::size_t i = 0; i < _joints.size(); ++i) {
        if (_joints[i]) list.Add(*_painted->Joints()[i].mesh, 0, material, _joints[i]->GetTransform().LocalToWorld());
    }
}

}  // namespace engine
