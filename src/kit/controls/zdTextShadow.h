// The shadow that a control casts under its letters: whether it casts one, its colour, and how far it falls, in pixels
// (x right, y up). A control that draws text takes it in beside its other bases and describes it in its own
// Describe; a change invalidates the control.
#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/reflection/Reflection.h"
#include "kit/core/zdChange.h"
#include "kit/text/fonts/zdFontRendererBase.h"

template <class Control>
class zdTextShadow {
public:
    bool Shadow() const { return shadow; }
    void SetShadow(bool value) { ChangeShadow(shadow, value); }
    engine::Color32 ShadowColor() const { return shadowColor; }
    void SetShadowColor(engine::Color32 value) { ChangeShadow(shadowColor, value); }
    engine::Vec2 ShadowOffset() const { return shadowOffset; }
    void SetShadowOffset(engine::Vec2 value) { ChangeShadow(shadowOffset, value); }

protected:
    /// `castField` is the content's name for whether it casts one.
    static void DescribeTextShadow(engine::TypeBuilder<Control>& type, std::string_view castField = "shadow") {
        type.Field(castField, &zdTextShadow::shadow)
            .Field("shadowColor", &zdTextShadow::shadowColor)
            .Field("shadowOffset", &zdTextShadow::shadowOffset)
            .Property("Shadow", &zdTextShadow::Shadow, &zdTextShadow::SetShadow)
            .Property("ShadowColor", &zdTextShadow::ShadowColor, &zdTextShadow::SetShadowColor)
            .Property("ShadowOffset", &zdTextShadow::ShadowOffset, &zdTextShadow::SetShadowOffset);
    }

    void CastShadowWith(zdFontRendererBase& renderer) const {
        renderer.Shadow = shadow;
        renderer.ShadowColor = shadowColor;
        renderer.ShadowOffset = shadowOffset;
    }

    /// Gives another control the same shadow.
    template <class Other>
    void CopyShadowTo(zdTextShadow<Other>& other) const {
        other.SetShadow(shadow);
        other.SetShadowColor(shadowColor);
        other.SetShadowOffset(shadowOffset);
    }

    bool shadow = false;
    engine::Color32 shadowColor{0, 0, 0, 255};
    engine::Vec2 shadowOffset{1, -1};

private:
    template <class T>
    void ChangeShadow(T& field, const T& value) {
        zdChange(static_cast<Control&>(*this), field, value);
    }
};
