// Draws a coloured line, edged in ink, around the models on its object and below it.
// It is seen by cameras, and raises BecameVisible and BecameInvisible, whether or not the line is on.
#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace engine {

class ModelRenderer;

class Outline final : public Drawable {
public:
    static void Describe(TypeBuilder<Outline>& type);

    /// At once, and until told otherwise.
    void Show(Color color);
    /// The line thins away in a quarter of a second.
    void FadeOut();
    void HideAtOnce();

    bool IsOn() const { return _isOn; }
    Color GetColor() const { return _color; }
    /// 1 while on, and 0 once it has faded.
    float Strength() const;

    std::optional<Bounds> WorldBounds() override;
    void Submit(DrawList& list, const Frustum& frustum) override;
    void OnFirstActivation() override;

private:
    bool _isOn = false;
    Color _color = WHITE;
    /// Both in thousandths of the screen's height.
    float _width = 5;
    float _edgeWidth = 2.5f;

    double _fadeEndTime = 0;
    std::vector<Ref<ModelRenderer>> _models;
    Material _rim;
};

}  // namespace engine
