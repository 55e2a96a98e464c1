// The stick of the run's screen: a panel whose drags also move a knob, which springs back when the drag ends.
#pragma once

#include "engine/core/Ref.h"
#include "scavenge/player/InputPanel.h"

namespace engine {
class UiRect;
}

class JoysticPanel : public InputPanel {
public:
    static void Describe(engine::TypeBuilder<JoysticPanel>& type);

    void OnCreated() override;
    void OnFrame() override;

    engine::Vec2 Target() const { return _target; }

private:
    float radius = 200;  // how far the knob goes from its rest, in the canvas's units
    engine::Ref<engine::UiRect> stick;
    float smoothTime = 0.1f;

    engine::Vec2 _target{0};
    engine::Vec2 _velocity{0};
};
