/*
 * Pauses and resumes the game, feeds the pause panel's sliders and leads out of the game to the
 * menu or a restart. HandlePause is the one place that flips _paused, and it moves the input, the
 * clock, the sound and the tween events along with it; the escape button, TogglePause and the two
 * ways out all go through it. The controllers of the run and of the shelter are looked up by type
 * name and called through reflection. _exit blocks pausing while the game is being left or the
 * shelter's day is ending, so a pause must be undone before it is set.
 */
#include "screens/pause/PauseMenuControl.h"

#include "data/GlobalTools.h"
#include "data/options/Settings.h"
#include "data/sound/SoundManager.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Message.h"
#include "engine/scene/Scene.h"
#include "kit/animation/bindings/zdTweenEventBinding.h"
#include "kit/controls/zdSlider.h"
#include "kit/core/zdInputManager.h"
#include "screens/loading/CircleFader.h"
#include "screens/loading/GUIHelper.h"
#include "screens/pause/ResetGame.h"

using namespace engine;

namespace {

constexpr float LEAVING_FADE_TIME = 1;  // seconds

/// The phases' controllers, found by their described names: the pause menu sits beside the run and the shelter, and
/// needs none of their code.
struct KnownControllers : Tracked {
    Ref<Component> gameFlow;
    Ref<Component> survivalControl;
};

Component* FindComponentOfType(const Object& object, const Type& type) {
    // Takes the first match in the order of the object's components.
    for (const auto& component : object.Components())
        if (component->GetType().IsKindOf(type)) return component.get();
    return nullptr;
}

Component* FindController(std::string_view typeName, Ref<Component>& known) {
    // A controller found earlier is reused while its reference still holds; once that is empty,
    // the search runs again.
    if (known) return known.Get();
    const Type* type = Type::Find(typeName);
    // A type name that was never registered is treated like a controller that is not in the scene.
    if (!type) return nullptr;

    // The tagged object is tried first, which spares the walk over the whole scene when the
    // controller sits there. Otherwise the first match among all objects counts, inactive ones
    // included.
    const Object* tagged = Scene::FindTagged(Tags::GAME_CONTROLLER);
    Component* found = tagged ? FindComponentOfType(*tagged, *type) : nullptr;
    for (const Object* object : Scene::AllObjects(Search::IncludeInactive)) {
        if (found) break;
        found = FindComponentOfType(*object, *type);
    }
    known = found;
    return found;
}

void Listen(Component& source, std::string_view event, const Tracked& owner, std::function<void()> handler) {
    // A name that is unknown, or that belongs to something other than an event, is passed over
    // silently, so a renamed event simply stops being heard.
    if (const Member* member = source.GetType().FindMember(event); member && member->kind == MemberKind::Event)
        member->Subscribe(InstanceOf(source), &owner, [handler](Arguments) { handler(); });
}

}  // namespace

void PauseMenuControl::Describe(TypeBuilder<PauseMenuControl>& type) {
    // These strings are what bindings and reflection look up. "Pause" and "Unpause" must match the
    // names that Initialize gives to the tweens, and "TogglePauseOnClick" is a second name for
    // TogglePause.
    type.Field("_pauseGUI", &PauseMenuControl::_pauseGUI)
        .Field("_inputManager", &PauseMenuControl::_inputManager)
        .Field("_canPause", &PauseMenuControl::_canPause)
        .Field("Pause", &PauseMenuControl::Pause)
        .Field("Unpause", &PauseMenuControl::Unpause)
        .Property("CanPause", &PauseMenuControl::CanPause, &PauseMenuControl::SetCanPause)
        .Property("Paused", &PauseMenuControl::Paused)
        .Property("VolumeSfx", &PauseMenuControl::VolumeSfx, &PauseMenuControl::SetVolumeSfx)
        .Property("VolumeMusic", &PauseMenuControl::VolumeMusic, &PauseMenuControl::SetVolumeMusic)
        .Property("Sensitivty", &PauseMenuControl::Sensitivty, &PauseMenuControl::SetSensitivty)
        .Method("TogglePause", &PauseMenuControl::TogglePause)
        .Method("TogglePauseOnClick", &PauseMenuControl::TogglePause)
        .Method("ExitToMenu", &PauseMenuControl::ExitToMenu)
        .Method("RestartLevel", &PauseMenuControl::RestartLevel)
        .Method("ButtonClick", &PauseMenuControl::ButtonClick)
        .Method("ApplySettings", &PauseMenuControl::ApplySettings)
        .Method("SetSliderValue", &PauseMenuControl::SetSliderValue)
        .Method("Initialize", &PauseMenuControl::Initialize)
        .Method("RegisterPauseControl", &PauseMenuControl::RegisterPauseControl);
}

void PauseMenuControl::OnCreated() {
    _exit = false;
}

void PauseMenuControl::OnFirstActivation() {
    Initialize();
    _exit = false;
    if (Component* shelter = GetSurvivalControl()) {
        // From the end of the shelter's day until the next one starts, neither the escape button
        // nor TogglePause has an effect.
        Listen(*shelter, "OnDayEndBegin", *this, [this] { _exit = true; });
        Listen(*shelter, "OnDayStart", *this, [this] { _exit = false; });
    }
    // A manager assigned in the scene is kept; the search is a fallback.
    if (!_inputManager) _inputManager = Scene::Find<zdInputManager>();
}

void PauseMenuControl::OnDestroyed() {
    // The clock and the sound outlive the scene: one left while paused must not leave the next standing still.
    if (!_paused) return;
    // Undoes by hand what HandlePause would on resuming, but without raising Unpause.
    Clock::SetTimeScale(1);
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PauseToggle();
}

void PauseMenuControl::OnFrame() {
    // _canPause guards this button alone; TogglePause does not ask it.
    if (_canPause && Input::Button("Escape").wentUp && !_exit && !CircleFader::IsActive()) HandlePause();

    // Runs once, on the first frame, as the flag starts true and is cleared here. It is cleared
    // before the settings are looked up, so if they are missing the sliders keep their values.
    if (std::exchange(_updateSliders, false)) {
        const Ref<Settings> settings = Settings::Data();
        if (!settings) return;
        SetSliderValue("SliderSfx", settings->VolumeSfx());
        SetSliderValue("SliderMusic", settings->VolumeMusic());
        SetSliderValue("SliderSensitivity", settings->ControlModeRotationSensitivity());
    }
}

void PauseMenuControl::Initialize() {
    if (!_pauseGUI) return;
    for (zdTweenEventBinding* binding : _pauseGUI->FindAll<zdTweenEventBinding>()) {
        // The source and the event name have to be in place before Bind. A tween with another name
        // keeps its own start event but still gets this component as its source.
        binding->EventSource = this;
        if (binding->Tween) {
            const std::string& name = binding->Tween->GetObject().Name();
            if (name == "Show") binding->StartEvent = "Pause";
            if (name == "Hide") binding->StartEvent = "Unpause";
        }
        binding->Bind();
    }
    _initialized = true;
}

void PauseMenuControl::HandlePause() {
    if (_exit) return;
    // _paused still holds the old state here: false when pausing, which switches the input off,
    // and true when resuming, which switches it on.
    if (_inputManager) _inputManager->SetSwitchedOn(_paused);

    const Ref<SoundManager> sound = SoundManager::Instance();
    if (_paused) {
        Unpause.Raise();
        Clock::SetTimeScale(1);
        _paused = false;
        if (sound) sound->PauseToggle();
        // Brings back the stored volumes, so a slider change that was not applied ends with the
        // pause.
        if (Settings::Data()) Settings::Data()->ResetVolume();
    } else {
        Pause.Raise();
        Clock::SetTimeScale(0);
        _paused = true;
        if (sound) sound->PauseToggle();
    }
}

void PauseMenuControl::ExitToMenu() {
    if (_exit) return;
    if (_inputManager) _inputManager->SetSwitchedOn(false);
    // Must come before _exit is set, because HandlePause then returns at once and the clock would
    // stay at 0.
    if (_paused) HandlePause();
    if (Component* run = GetGameFlow()) StartRoutine(FadeOutInto(*run, "ExitGame"));
    if (Component* shelter = GetSurvivalControl()) {
        // The flag is written before "Exit" is called, so that the shelter's controller can
        // already read it there.
        if (const Member* toMenu = shelter->GetType().FindMember("ExitToMenu"); toMenu && toMenu->CanWrite())
            toMenu->Set(InstanceOf(*shelter), true);
        CallByName(*shelter, "Exit");
    }
    _exit = true;
}

void PauseMenuControl::RestartLevel() {
    // Resumes first, so the game runs on even when the restart is then refused.
    if (_paused) HandlePause();
    // Closing the iris on a game that will not start again would leave it running behind a black screen.
    if (!ResetGame::CanRestartLevel()) return;
    if (Component* run = GetGameFlow()) StartRoutine(FadeOutInto(*run, "Restart"));
}

Routine PauseMenuControl::FadeOutInto(Component& run, std::string_view method) {
    // The fade ends later than this call, so the target is held by a reference and tested again
    // before use, and the method name is copied out of its view.
    const Ref<Component> target = &run;
    const std::string name(method);
    GUIHelper::CircleFade fade{.fadeIn = false, .time = LEAVING_FADE_TIME};
    fade.concluder = [target, name](bool flag) {
        if (target) CallByName(*target.Get(), name, std::array{Value(flag)});
    };
    return GUIHelper::DoCircleFade(std::move(fade));
}

void PauseMenuControl::ButtonClick() {
    // Silent until Initialize has found a panel to bind.
    if (_initialized) GlobalTools::PlaySound("MenuSelectMajor");
}

void PauseMenuControl::ApplySettings() {
    const Ref<Settings> settings = Settings::Data();
    if (!settings) return;
    settings->SetSfxVolume();
    settings->SetMusicVolume();
    settings->ApplySettingsManually(false);
}

float PauseMenuControl::VolumeSfx() const {
    // Without settings the getters answer 0 and the setters do nothing.
    return Settings::Data() ? Settings::Data()->VolumeSfx() : 0;
}

void PauseMenuControl::SetVolumeSfx(float volume) {
    if (Settings::Data()) Settings::Data()->SetVolumeSfx(volume);
}

float PauseMenuControl::VolumeMusic() const {
    return Settings::Data() ? Settings::Data()->VolumeMusic() : 0;
}

void PauseMenuControl::SetVolumeMusic(float volume) {
    if (Settings::Data()) Settings::Data()->SetVolumeMusic(volume);
}

float PauseMenuControl::Sensitivty() const {
    return Settings::Data() ? Settings::Data()->ControlModeRotationSensitivity() : 0;
}

void PauseMenuControl::SetSensitivty(float sensitivity) {
    if (Settings::Data()) Settings::Data()->SetControlModeRotationSensitivity(sensitivity);
}

void PauseMenuControl::SetSliderValue(std::string_view name, float value) {
    // Inactive objects are searched too, so a slider on a hidden panel is still found.
    Object* object = Scene::Find(name, Search::IncludeInactive);
    zdSlider* slider = object ? object->Find<zdSlider>() : nullptr;
    if (!slider) return;
    slider->SetValue(value);
    // Its listeners hear the value even when it has not changed.
    slider->OnValueChanged();
}

Component* PauseMenuControl::GetGameFlow() {
    // The reference is kept in a shared service, so this static method needs no instance of the
    // menu.
    return FindController("GameFlow", Service<KnownControllers>().gameFlow);
}

Component* PauseMenuControl::GetSurvivalControl() {
    return FindController("SurvivalControl", Service<KnownControllers>().survivalControl);
}
