/*
 * Moves a knob after the drag on its panel. Drag steps add up in a target, which goes back to zero
 * when a drag begins or ends, and each frame eases the knob towards it.
 */
#include "scavenge/player/JoysticPanel.h"

#include "engine/core/Clock.h"
#include "engine/reflection/Reflection.h"
#include "engine/ui/UiRect.h"

using namespace engine;

void JoysticPanel::Describe(TypeBuilder<JoysticPanel>& type) {
    type.Base<InputPanel>()
        .Field("radius", &JoysticPanel::radius)
        .Field("stick", &JoysticPanel::stick)
        .Field("smoothTime", &JoysticPanel::smoothTime)
        .Property("Target", &JoysticPanel::Target);
}

void JoysticPanel::OnCreated() {
    onBeginDrag.Add(this, [this] { _target = Vec2(0); });
    onDrag.Add(this, [this](Vec2 delta) { _target += delta; });
    onEndDrag.Add(this, [this] { _target = Vec2(0); });
    _target = Vec2(0);
}

void JoysticPanel::OnFrame() {
    // Cut here, not in the drag handler, so several steps within one frame add up before the limit
    // applies. It runs even without a knob, as Target is read by others.
    _target = LimitLength(_target, radius);
    if (!stick) return;
    stick->SetAnchoredPosition(
        SmoothDamp(stick->AnchoredPosition(), _target, _velocity, smoothTime, UNLIMITED, Clock::FrameTime()));
}
