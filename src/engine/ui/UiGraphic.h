// What a picture and a text have in common: a colour, and whether they stop pointers.
#pragma once

#include "engine/core/Color.h"
#include "engine/ui/UiElement.h"

namespace engine {

class UiGraphic : public UiElement {
public:
    static void Describe(TypeBuilder<UiGraphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Multiplies the colour. It belongs to the control that shows its state on this graphic.
    void SetTint(Color tint) { _tint = tint; }

    /// Even while it is transparent.
    bool BlocksPointer() const override { return _blocksPointer; }

protected:
    Color32 ShownColor() const { return ToColor32(_color * _tint); }

private:
    Color _color = WHITE;
    Color _tint = WHITE;
    bool _blocksPointer = false;
};

}  // namespace engine
