/*
 * Counts frame time down and moves on to the next image, wrapping after the last, whenever the
 * count falls below zero.
 */
#include "shelter/room/VisibilityAlternator.h"

#include "engine/core/Clock.h"
#include "engine/reflection/Reflection.h"
#include "engine/ui/UiImage.h"

void VisibilityAlternator::Describe(engine::TypeBuilder<VisibilityAlternator>& type) {
    type.Field("_duration", &VisibilityAlternator::_duration).Field("_controls", &VisibilityAlternator::_controls);
}

void VisibilityAlternator::OnFirstActivation() {
    _index = 0;
    _counter = _duration;
    ShowCurrent();
}

void VisibilityAlternator::ShowCurrent() const {
    for (std::size_t i = 0; i < _controls.size(); ++i) {
        if (_controls[i]) _controls[i]->SetSwitchedOn(i == _index);
    }
}

void VisibilityAlternator::OnFrame() {
    if (_controls.empty()) return;
    _counter -= engine::Clock::FrameTime();
    if (_counter >= 0) return;
    // Adding instead of resetting carries the overshoot over: with 0.75 and a count of -0.05 the
    // next image gets 0.70, so the pace does not drift.
    _counter += _duration;
    _index = (_index + 1) % _controls.size();
    ShowCurrent();
}
