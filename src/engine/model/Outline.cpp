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

// The edge and the line are swollen copies of the model that leave no depth behind. Each is painted over by the next,
// and the line by the model, so that only a rim of each remains.
constexpr int EDGE_QUEUE = OPAQUE_QUEUE + 200;
constexpr int LINE_QUEUE = EDGE_QUEUE + 1;
constexpr int MODEL_QUEUE = LINE_QUEUE + 1;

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
    _line = _edge = Material(Shader::Require("House/Outline"));
    _line.SetQueue(LINE_QUEUE);
    _edge.SetQueue(EDGE_QUEUE);
    _edge.SetColor(INK);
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
    if (strength == 0) return;
    _line.SetColor(_color);
    _line.SetFloat("_Width", _width * strength);
    _edge.SetFloat("_Width", (_width + _edgeWidth) * strength);
    for (const Ref<ModelRenderer>& model : _models) {
        if (!model || !model->IsLive()) continue;
        if (_edgeWidth > 0) model->SubmitWith(list, _edge);
        if (_width > 0) model->SubmitWith(list, _line);
    }
}

}  // namespace engine
