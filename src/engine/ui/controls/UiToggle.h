// A control that each click turns on or off. Its mark is drawn while it is on.
#pragma once

#include "engine/ui/controls/UiControl.h"
#include "engine/ui/controls/UiListener.h"

namespace engine {

class UiToggle : public UiControl, public IClickHandler {
public:
    static void Describe(TypeBuilder<UiToggle>& type);

    Event<bool> Changed;

    /// The field is `isOn`. A change through the property `IsOn` tells the listeners, as a click does.
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);

    void OnPointerClick(const PointerEvent&) override;
    void OnLoaded() override;
    void OnLateFrame() override;

private:
    bool _isOn = false;
    Ref<UiGraphic> _mark;
    std::vector<UiListener> _onChange;
};

}  // namespace engine
