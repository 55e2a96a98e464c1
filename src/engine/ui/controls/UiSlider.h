// A control that picks a number by a press or a drag along its width. It moves its handle across the handle's parent,
// and stretches its fill from the left of the fill's parent.
#pragma once

#include "engine/ui/controls/UiControl.h"
#include "engine/ui/controls/UiListener.h"

namespace engine {

class UiSlider : public UiControl, public IDragHandler {
public:
    static void Describe(TypeBuilder<UiSlider>& type);

    Event<float> Changed;

    /// The field is `value`. The property `Value` holds it to the range, and a change tells the listeners, as a drag
    /// does.
    float GetValue() const { return _value; }
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }
    void OnLoaded() override;
    void OnLateFrame() override;

private:
    void MoveTo(Vec2 screenPoint);

    float _value = 0;
    float _min = 0;
    float _max = 1;
    Ref<UiRect> _fill;
    Ref<UiRect> _handle;
    std::vector<UiListener> _onChange;
};

}  // namespace engine
