// The pause menu of the run and of the shelter. Pausing stops game time and sound and takes the input from the game's
// own kit screen; resuming undoes each of those. The panel slides in and out by tweens that listen to the two events.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class zdInputManager;

class PauseMenuControl : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PauseMenuControl>& type);

    /// Described as fields, which is how the panel's tween bindings find them.
    engine::Event<> Pause;
    engine::Event<> Unpause;

    void OnCreated() override;
    void OnFirstActivation() override;
    void OnDestroyed() override;
    void OnFrame() override;

    /// Whether the escape button may toggle the pause.
    bool CanPause() const { return _canPause; }
    void SetCanPause(bool can) { _canPause = can; }
    bool Paused() const { return _paused; }

    /// Whatever CanPause says, but not once the game is being left.
    void TogglePause() { HandlePause(); }

    // The panel's buttons and sliders.
    void ExitToMenu();
    void RestartLevel();
    void ButtonClick();
    /// Resuming discards a change of volume unless this has been called.
    void ApplySettings();
    float VolumeSfx() const;
    void SetVolumeSfx(float volume);
    float VolumeMusic() const;
    void SetVolumeMusic(float volume);
    float Sensitivty() const;
    void SetSensitivty(float sensitivity);

    /// Sets the slider on the object of that name and tells its listeners, changed or not.
    void SetSliderValue(std::string_view name, float value);

    /// Binds the panel's tweens, those on objects named "Show" and "Hide", to Pause and Unpause.
    void Initialize();
    void RegisterPauseControl() { Initialize(); }

    /// The scene's controller of that kind, or none. Each is known by its described name and members: the run's
    /// "ExitGame" and "Restart", the shelter's "OnDayEndBegin", "OnDayStart", "ExitToMenu" and "Exit".
    static engine::Component* GetGameFlow();
    static engine::Component* GetSurvivalControl();

private:
    void HandlePause();
    /// Closes the iris and then calls that method of the run's controller.
    engine::Routine FadeOutInto(engine::Component& run, std::string_view method);

    engine::Ref<engine::Object> _pauseGUI;
    /// Of the game's screen, not of the panel.
    engine::Ref<zdInputManager> _inputManager;
    bool _canPause = false;
    bool _paused = false;
    bool _updateSliders = true;
    bool _initialized = false;
    /// The game is being left, or the shelter's day is ending.
    bool _exit = false;
};
