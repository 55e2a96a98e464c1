// The kit's value slider: a value between a minimum and a maximum, rounded to a step, shown by the slider's own
// background sprite and by two children that the scene gives it and that it places: a thumb at the value, and a fill
// indicator up to it. Presses and drags on the track set the value; the wheel and the arrow keys step it. Each change
// travels up the objects as "OnValueChanged".
#pragma once

#include <string>

#include "kit/controls/zdProgressFillMode.h"
#include "kit/core/zdControl.h"

class zdAtlas;

class zdSlider : public zdControl {
public:
    static void Describe(engine::TypeBuilder<zdSlider>& type);

    PropertyChangedEventHandler<float> ValueChanged;

    float Value() const { return rawValue; }
    /// Rounded to the nearest step, halves up, and held to the range.
    void SetValue(float value);
    float MinValue() const { return minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float value);
    /// 0 turns the rounding off. A new step rounds the value down to it.
    float StepSize() const { return stepSize; }
    void SetStepSize(float value);
    /// The step of the wheel and the arrow keys.
    float ScrollSize() const { return scrollSize; }
    void SetScrollSize(float value);

    zdControlOrientation Orientation() const { return orientation; }
    void SetOrientation(zdControlOrientation value);
    /// A horizontal slider whose value grows from the right.
    bool RightToLeft() const { return rightToLeft; }
    void SetRightToLeft(bool value);

    zdControl* Thumb() const { return thumb.Get(); }
    void SetThumb(zdControl* value);
    /// The fill indicator.
    zdControl* Progress() const { return fillIndicator.Get(); }
    void SetProgress(zdControl* value);
    zdProgressFillMode FillMode() const { return fillMode; }
    void SetFillMode(zdProgressFillMode value) { Change(fillMode, value); }
    const zdMargins& FillPadding() const { return fillPadding; }
    void SetFillPadding(zdMargins value);
    /// Pixels, with y up.
    engine::Vec2 ThumbOffset() const { return thumbOffset; }
    void SetThumbOffset(engine::Vec2 value);

    zdAtlas* Atlas() const;
    void SetAtlas(zdAtlas* value);
    const std::string& BackgroundSprite() const { return backgroundSprite; }
    void SetBackgroundSprite(const std::string& value) { Change(backgroundSprite, value); }

    /// Announces the value, changed or not.
    virtual void OnValueChanged();

    bool CanFocus() const override;
    void OnMouseMove(zdMouseEventArgs& args) override;
    void OnMouseWheel(zdMouseEventArgs& args) override;
    void OnMouseDown(zdMouseEventArgs& args) override;
    void OnKeyDown(zdKeyEventArgs& args) override;

    void OnEnabled() override;
    void OnFirstActivation() override;

protected:
    void OnRebuildRenderData() override;
    void OnSizeChanged() override;
    virtual void renderBackground();

private:
    bool IsReversed() const { return orientation == zdControlOrientation::Vertical || rightToLeft; }
    float Fraction() const;
    void updateIndicators();
    void PlaceThumb(float fraction);
    void PlaceFill(float fraction);
    float ValueAt(const zdMouseEventArgs& args) const;

    mutable engine::Ref<zdAtlas> atlas;
    std::string backgroundSprite;
    zdControlOrientation orientation = zdControlOrientation::Horizontal;
    float rawValue = 10;
    float minValue = 0;
    float maxValue = 100;
    float stepSize = 1;
    float scrollSize = 1;
    engine::Ref<zdControl> thumb;
    engine::Ref<zdControl> fillIndicator;
    zdProgressFillMode fillMode = zdProgressFillMode::Fill;
    zdMargins fillPadding;
    engine::Vec2 thumbOffset{0};
    bool rightToLeft = false;
};
