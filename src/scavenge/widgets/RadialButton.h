// Hold to restart: holding it fills a ring over `_time` seconds and then restarts the run through the pause menu.
// Letting go drains the ring twice as fast as it filled.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/controls/UiButton.h"

namespace engine {
class UiImage;
}

class PauseMenuControl;

class RadialButton : public engine::UiButton {
public:
    static void Describe(engine::TypeBuilder<RadialButton>& type);

    engine::Event<float> onProgress;
    engine::Event<> onMouseDown;
    engine::Event<> onMouseUp;

    float CurrentTime() const { return _currentTime; }

    void OnFirstActivation() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    engine::Routine Fill();
    engine::Routine Drain();
    void ShowFill();

    engine::Ref<PauseMenuControl> _pauseControl;
    float _time = 1;
    engine::Ref<engine::UiImage> _radialImage;
    float _currentTime = 0;
};
