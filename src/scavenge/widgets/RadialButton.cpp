/*
 * Turns a held pointer into a timed action. OnPointerDown runs Fill and OnPointerUp runs Drain;
 * both move the shared _currentTime, and ShowFill draws it as a fraction of _time. Listeners
 * follow the press, the release and the filling through events.
 */
#include "scavenge/widgets/RadialButton.h"

#include "data/GlobalTools.h"
#include "engine/core/Clock.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiImage.h"
#include "screens/pause/PauseMenuControl.h"

using namespace engine;

void RadialButton::Describe(TypeBuilder<RadialButton>& type) {
    type.Base<UiButton>()
        .Field("_pauseControl", &RadialButton::_pauseControl)
        .Field("_time", &RadialButton::_time)
        .Field("_radialImage", &RadialButton::_radialImage)
        .Event("onProgress", &RadialButton::onProgress)
        .Event("onMouseDown", &RadialButton::onMouseDown)
        .Event("onMouseUp", &RadialButton::onMouseUp)
        .Property("CurrentTime", &RadialButton::CurrentTime);
}

void RadialButton::OnFirstActivation() {
    _currentTime = 0;
    if (_radialImage) _radialImage->SetFillAmount(0);
    if (!_pauseControl) _pauseControl = Scene::Find<PauseMenuControl>();
    UiButton::OnFirstActivation();
}

void RadialButton::OnPointerDown(const PointerEvent& event) {
    // Stopping the other routine first keeps Fill and Drain from both moving _currentTime. A press
    // during a drain goes on from the time that is left.
    StopAllRoutines();
    StartRoutine(Fill());
    onMouseDown.Raise();
    UiButton::OnPointerDown(event);
    GlobalTools::PlaySound("MenuSelectMinor");
}

void RadialButton::OnPointerUp(const PointerEvent& event) {
    StopAllRoutines();
    StartRoutine(Drain());
    onMouseUp.Raise();
    UiButton::OnPointerUp(event);
}

Routine RadialButton::Fill() {
    while (true) {
        // The test comes before the step, so the last progress can pass 1: with _time at 1 and
        // frames of 0.4 s, listeners get 0.4, 0.8 and 1.2, and the restart follows a frame later.
        if (_currentTime > _time) {
            // Ends the hold for listeners even though the pointer may still be down.
            onMouseUp.Raise();
            if (_pauseControl) _pauseControl->RestartLevel();
            co_return;
        }
        _currentTime += Clock::FrameTime();
        ShowFill();
        onProgress.Raise(_currentTime / _time);
        co_await NextFrame();
    }
}

Routine RadialButton::Drain() {
    while (_currentTime > 0) {
        _currentTime -= 2 * Clock::FrameTime();
        ShowFill();
        co_await NextFrame();
    }
}

void RadialButton::ShowFill() {
    if (_radialImage) _radialImage->SetFillAmount(_currentTime / _time);
}
