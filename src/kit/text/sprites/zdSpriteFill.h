// How a sprite control shows its picture: mirrored or not, and how much of it, from which side. A sprite control takes
// it in beside zdControl and describes it in its own Describe; a change invalidates the control.
#pragma once

#include "engine/core/Math.h"
#include "engine/reflection/Reflection.h"
#include "kit/core/zdChange.h"
#include "kit/core/zdTypes.h"
#include "kit/text/sprites/zdQuad.h"

template <class Sprite>
class zdSpriteFill {
public:
    zdSpriteFlip Flip() const { return flip; }
    void SetFlip(zdSpriteFlip value) { ChangeFill(flip, value); }
    zdFillDirection FillDirection() const { return fillDirection; }
    void SetFillDirection(zdFillDirection value) { ChangeFill(fillDirection, value); }
    bool InvertFill() const { return invertFill; }
    void SetInvertFill(bool value) { ChangeFill(invertFill, value); }
    /// The visible fraction, from 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) {
        if (!engine::Near(value, fillAmount)) ChangeFill(fillAmount, engine::Clamp01(value));
    }

protected:
    static void DescribeFill(engine::TypeBuilder<Sprite>& type) {
        type.Field("flip", &zdSpriteFill::flip)
            .Field("fillDirection", &zdSpriteFill::fillDirection)
            .Field("fillAmount", &zdSpriteFill::fillAmount)
            .Field("invertFill", &zdSpriteFill::invertFill)
            .Property("Flip", &zdSpriteFill::Flip, &zdSpriteFill::SetFlip)
            .Property("FillDirection", &zdSpriteFill::FillDirection, &zdSpriteFill::SetFillDirection)
            .Property("FillAmount", &zdSpriteFill::FillAmount, &zdSpriteFill::SetFillAmount)
            .Property("InvertFill", &zdSpriteFill::InvertFill, &zdSpriteFill::SetInvertFill);
    }

    zdSpriteFlip flip = zdSpriteFlip::None;
    zdFillDirection fillDirection = zdFillDirection::Horizontal;
    float fillAmount = 1;
    bool invertFill = false;

private:
    template <class T>
    void ChangeFill(T& field, const T& value) {
        zdChange(static_cast<Sprite&>(*this), field, value);
    }
};
