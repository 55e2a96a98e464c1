// Steers the focus from the control on its object: explicit targets for the arrow keys, Tab and Shift+Tab, a click,
// pointer entry and the start. It hears the control through its signals.
#pragma once

#include "engine/scene/Component.h"
#include "kit/core/zdControl.h"

class ControlNavigation : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ControlNavigation>& type);

    void OnMouseEnter(zdControl& sender, zdMouseEventArgs& args);
    void OnClick(zdControl& sender, zdMouseEventArgs& args);
    void OnKeyDown(zdControl& sender, zdKeyEventArgs& args);

    void OnFirstActivation() override;

private:
    void FocusOwn() const;

    bool FocusOnStart = false;
    bool FocusOnMouseEnter = false;
    engine::Ref<zdControl> SelectOnLeft, SelectOnRight, SelectOnUp, SelectOnDown, SelectOnTab, SelectOnShiftTab,
        SelectOnClick;
};
