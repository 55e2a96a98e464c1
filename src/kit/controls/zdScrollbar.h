// A value within a range of which a part, the scroll size, is in view. It draws nothing itself: the scene gives it a
// track, a thumb and up to two arrow buttons, all controls below it. Lists, scroll panels and rich text drive it.
#pragma once

#include "kit/core/zdControl.h"

class zdAtlas;

class zdScrollbar : public zdControl {
public:
    static void Describe(engine::TypeBuilder<zdScrollbar>& type);

    PropertyChangedEventHandler<float> ValueChanged;
    /// Seconds of game time between the steps of a held arrow.
    float InteractionCooldown = 0.3f;

    /// Setting it holds it between the minimum and the maximum less the scroll size, and rounds it down to a step.
    float Value() const { return rawValue; }
    void SetValue(float value);
    float MinValue() const { return minValue; }
    void SetMinValue(float value) { ChangeRange(minValue, value); }
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float value) { ChangeRange(maxValue, value); }
    float ScrollSize() const { return scrollSize; }
    void SetScrollSize(float value) { ChangeRange(scrollSize, std::max(value, 0.0f)); }
    /// 0 turns the rounding off.
    float StepSize() const { return stepSize; }
    void SetStepSize(float value) { ChangeRange(stepSize, std::max(value, 0.0f)); }
    /// The step of the arrows, the keys and the wheel.
    float IncrementAmount() const { return increment; }
    void SetIncrementAmount(float value) { increment = std::max(value, 0.0f); }

    zdControlOrientation Orientation() const { return orientation; }
    void SetOrientation(zdControlOrientation value) { Change(orientation, value); }
    /// Whether it hides while everything is in view.
    bool AutoHide() const { return autoHide; }
    void SetAutoHide(bool value);

    zdControl* Thumb() const { return thumb.Get(); }
    void SetThumb(zdControl* value) { Change(thumb, value); }
    zdControl* Track() const { return track.Get(); }
    void SetTrack(zdControl* value) { Change(track, value); }
    zdControl* IncButton() const { return incButton.Get(); }
    void SetIncButton(zdControl* value) { ChangeArrow(incButton, value); }
    zdControl* DecButton() const { return decButton.Get(); }
    void SetDecButton(zdControl* value) { ChangeArrow(decButton, value); }
    /// Only the two sides along the bar count.
    zdMargins ThumbPadding() const { return thumbPadding; }
    void SetThumbPadding(zdMargins value);

    zdAtlas* Atlas() const;
    void SetAtlas(zdAtlas* value);

    bool CanFocus() const override;
    engine::Vec2 CalculateMinimumSize() override;

    void OnMouseDown(zdMouseEventArgs& args) override;
    void OnMouseMove(zdMouseEventArgs& args) override;
    void OnMouseHover(zdMouseEventArgs& args) override;
    void OnMouseWheel(zdMouseEventArgs& args) override;
    void OnKeyDown(zdKeyEventArgs& args) override;

    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

protected:
    virtual void OnValueChanged();
    void OnSizeChanged() override;
    void OnRebuildRenderData() override;

private:
    void ChangeRange(float& field, float value);
    void ChangeArrow(engine::Ref<zdControl>& arrow, zdControl* value);
    float adjustValue(float value) const;
    void doAutoHide();
    void updateThumb();
    /// 0 for a horizontal bar, 1 for a vertical one.
    int Axis() const { return static_cast<int>(orientation); }

    bool IsFromArrow(const zdMouseEventArgs& args) const;
    bool IsLeftOnTrackOrThumb(const zdMouseEventArgs& args) const;
    void GrabThumb(const engine::Ray& ray);
    std::optional<float> getValueFromMouseEvent(const zdMouseEventArgs& args) const;
    void updateFromTrackClick(const zdMouseEventArgs& args);

    void ListenToArrows(bool listen);
    void OnArrowPressed(zdControl& arrow, zdMouseEventArgs& args);
    void OnArrowHeld(zdControl& arrow, zdMouseEventArgs& args);

    mutable engine::Ref<zdAtlas> atlas;
    zdControlOrientation orientation = zdControlOrientation::Horizontal;
    float rawValue = 1;
    float minValue = 0;
    float maxValue = 100;
    float stepSize = 1;
    float scrollSize = 1;
    float increment = 1;
    engine::Ref<zdControl> thumb, track, incButton, decButton;
    zdMargins thumbPadding;
    bool autoHide = false;

    engine::Vec3 thumbMouseOffset{0};  // from where the thumb was grabbed to its middle, in the world
    float _interactionCounter = 0;     // seconds until a held arrow steps again
};
