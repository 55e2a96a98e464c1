// Gives the focus to a chosen control whenever the control on its object is switched on or shown.
#pragma once

#include "engine/scene/Component.h"
#include "kit/core/zdControl.h"

class SetDefaultControl : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SetDefaultControl>& type);

    /// The control's signal. Focuses at the end of the frame, once whatever showed the control is done.
    engine::Routine OnIsVisibleChanged(zdControl& control, bool visible);

    void OnCreated() override;
    void OnEnabled() override;

private:
    engine::Routine FocusAtEndOfFrame(engine::Ref<zdControl> target);

    engine::Ref<zdControl> defaultControl;
    engine::Ref<zdControl> thisControl;
};
