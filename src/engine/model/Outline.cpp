#include "engine/model/Outline.h"

#include "engine/core/Clock.h"
#include "engine/model/ModelRenderer.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Shader.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr float FADE_SECONDS = 0.25f;
constexpr Color INK = ToColor({0x23, 0x30, 0x3B});

// The edge and the line are swollen copies of the model, drawn in that order in one call, that leave no depth behind.
// The line is painted over the edge, and both by the model, so that only a rim of each remains.
constexpr int RIM_QUEUE = OPAQUE_QUEUE + 200;
constexpr int MODEL_QUEUE = RIM_QUEUE + 1;

}  // namespace

void Outline::Describe(TypeBuilder<Outline>& type) {
    type.Base<Drawable>()
        .Field("on", &Outline::_isOn)
        .Field("color", &Outline::_color)
        .Field("width", &Outline::_width)
        .Field("edgeWidth", &Outline::_edgeWidth);
}

void Outline::Show(Color color) {
    _isOn = true;
    _color = color;
}

void Outline::FadeOut() {
    if (std::exchange(_isOn, false)) _fadeEndTime = Clock::PreciseGameTime() + FADE_SECONDS;
}

void Outline::HideAtOnce() {
    _isOn = false;
    _fadeEndTime = 0;
}

float Outline::Strength() const {
    return _isOn ? 1 : Clamp01(static_cast<float>(_fadeEndTime - Clock::PreciseGameTime()) / FADE_SECONDS);
}

void Outline::OnFirstActivation() {
    for (ModelRenderer* model : GetObject().FindAllBelow<ModelRenderer>(Search::IncludeInactive)) {
        if (model->Materials().empty()) continue;
        model->OwnMaterial(0).SetQueue(MODEL_QUEUE);
        _models.emplace_back(model);
    }
    _rim = Material(Shader::Require("House/Outline"));
    _rim.SetQueue(RIM_QUEUE);
}

std::optional<Bounds> Outline::WorldBounds() {
    std::optional<Bounds> all;
    for (const Ref<ModelRenderer>& model : _models) {
        if (!model || !model->IsLive()) continue;
        if (const std::optional<Bounds> bounds = model->WorldBounds()) all = Joined(all, *bounds);
    }
    return all;
}

void Outline::Submit(DrawList& list, const Frustum&) {
    const float strength = Strength();
    const bool hasEdge = _edgeWidth > 0;
    const bool hasLine = _width > 0;
    if (strength == 0 || (!hasEdge && !hasLine)) return;
    // Alone, the line is the first copy.
    _rim.SetCopies(hasEdge && hasLine ? 2 : 1);
    _rim.SetVector("_Widths", Vec4(hasEdge ? _width + _edgeWidth : _width, _width, 0, 0) * strength);
    _rim.SetColor("_FirstColor", hasEdge ? INK : _color);
    _rim.SetColor(_color);
    for (const Ref<ModelRenderer>& model : _models) {
        if (model && model->IsLive()) model->SubmitWith(list, _rim);
    }
}

}  // namespace engine
