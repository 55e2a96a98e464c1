// A control that is clicked. The listeners of the scene file hear of it first, then the handlers of Clicked.
#pragma once

#include "engine/ui/controls/UiControl.h"
#include "engine/ui/controls/UiListener.h"

namespace engine {

class UiButton : public UiControl, public IClickHandler {
public:
    static void Describe(TypeBuilder<UiButton>& type);

    /// Clearing it leaves the listeners of the scene file.
    Event<> Clicked;

    /// Does nothing while it is out of use.
    void Click();

    void OnPointerClick(const PointerEvent&) override { Click(); }
    void ShapeChildren(UiPlacement& placement) const override;
    void OnLoaded() override;

private:
    std::vector<UiListener> _onClick;
    Vec2 _pressedShift{0, -4};  // units; how its caption gives way under a finger
};

}  // namespace engine
