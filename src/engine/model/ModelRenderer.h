// Draws a model where its object is, in the house's banded light unless it is given a material.
// When it is created, each of the model's joints becomes an object below its own, for an animator to move.
#pragma once

#include <memory>
#include <vector>

#include "engine/model/Model.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

class ModelRenderer final : public MeshRenderer {
public:
    static void Describe(TypeBuilder<ModelRenderer>& type);

    /// The material that the models without one of their own share.
    static const std::shared_ptr<Material>& BandedLight();

    const Model* GetModel() const { return _painted.get(); }
    /// Whether it promises never to move, change or vanish, so that a StaticBatch may draw it in its place.
    bool IsFixed() const { return _isFixed; }

    /// Adds its draws with another material than its own.
    void SubmitWith(DrawList& list, const Material& material) const;

    std::optional<Bounds> WorldBounds() override;
    void Submit(DrawList& list, const Frustum& frustum) override;
    void OnLoaded() override;
    void OnCreated() override;

private:
    std::shared_ptr<Model> _model;
    Paint _paint;
    bool _isFixed = false;

    std::shared_ptr<Model> _painted;
    std::vector<Ref<Object>> _joints;
};

}  // namespace engine
