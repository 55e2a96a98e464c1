// The life of the room while the journal is read: the lights flicker, a fly crosses, the fan hums, the family blinks.
#include "data/GlobalTools.h"
#include "data/Tags.h"
#include "data/options/Settings.h"
#include "data/sound/SoundManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/storage/Preferences.h"
#include "screens/menu/RatePanel.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/family/Character.h"
#include "shelter/family/CharacterManager.h"
#include "shelter/journal/SurvivalGUI.h"
#include "shelter/room/Fly.h"

namespace {

constexpr float FAN_LOCK_SECONDS = 10;
constexpr char FAN_SOUND[] = "BackgroundNoise";

// Flashes are on unless settings exist and forbid them.
bool FlashesAllowed() {
    const engine::Ref<Settings> settings = Settings::Data();
    return !settings || !settings->DisableFlashes();
}

}  // namespace

engine::Routine SurvivalControl::ControlDecor() {
    while (!_theEnd) {
        co_await engine::Seconds(engine::Random::Float(5, 25));
        // Up to 25 seconds have passed since the loop's own test, and the game may have ended
        // meanwhile.
        if (_theEnd) break;
        // While input is locked this turn is dropped, and a new random wait begins.
        if (!_inputAllowed) continue;
        // Roughly three turns in ten bring the fly, the others the lights.
        if (engine::Random::Int(0, 100) < 30) {
            FlyControlGo();
        } else {
            FlickerLightsGo();
        }
    }
}

void SurvivalControl::FlickerLightsGo() {
    StartRoutine(FlickerLights(engine::Random::Int(1, 4)));
}

engine::Routine SurvivalControl::FlickerLights(int count) {
    for (int i = 0; i < count; ++i) {
        if (FlickerLightOff.HasHandlers()) {
            // With flashes disabled the lamp is still heard; only the visible change is left out.
            if (FlashesAllowed()) {
                FlickerLightOff.Raise();
                _survivalGUI->ToggleLights();
            }
            PlayGroupSound("Survival_Lamp");
        }
        co_await engine::Seconds(0.15f);
        if (FlickerLightOn.HasHandlers() && FlashesAllowed()) {
            FlickerLightOn.Raise();
            // The second toggle undoes the one above, so a full flicker leaves the lights as they
            // were.
            _survivalGUI->ToggleLights();
        }
        co_await engine::Seconds(engine::Random::Float(0.2f, 0.5f));
    }
}

void SurvivalControl::FlyControlGo() {
    _survivalGUI->EnableFly(true);
    if (Fly* fly = engine::Scene::Find<Fly>()) fly->StartMove();
}

void SurvivalControl::ToggleFan() {
    const float now = engine::Clock::GameTime();
    // Limits how often the player can switch the fan: after a switch at 20 seconds, clicks are
    // ignored up to and including 30. BeginStory calls ToggleFanOn directly and is not held back
    // by this.
    if (now <= _nextFanUpdate) return;
    if (_survivalGUI->FanOn()) {
        ToggleFanOff();
    } else {
        ToggleFanOn();
    }
    _nextFanUpdate = now + FAN_LOCK_SECONDS;
}

void SurvivalControl::ToggleFanOn() {
    // A second call while the fan runs must not start another noise loop, as _fanNoise holds only
    // one.
    if (_survivalGUI->FanOn()) return;
    FanOn.Raise();
    _survivalGUI->SetFanOn(true);
    _fanNoise = GlobalTools::PlaySound(FAN_SOUND, true);
    // The sound manager or the sound itself may be absent; the fan then turns without the fade.
    if (const auto sound = SoundManager::Instance(); sound && _fanNoise) sound->CrossIn(10, _fanNoise);
}

void SurvivalControl::ToggleFanOff() {
    if (!_survivalGUI->FanOn()) return;
    FanOff.Raise();
    _survivalGUI->SetFanOn(false);
    if (const auto sound = SoundManager::Instance(); sound && _fanNoise) sound->CrossOut(8, _fanNoise);
    // The fading sound is left to the manager, and the next ToggleFanOn stores a new one.
    _fanNoise = nullptr;
}

engine::Routine SurvivalControl::HandleParticles() {
    const engine::Object* tagged = engine::Scene::FindTagged(Tags::SECONDARY_CAM1);
    const engine::Ref<engine::Camera> camera = tagged ? tagged->Find<engine::Camera>() : nullptr;
    _survivalGUI->EnableDust(false);
    co_await engine::Seconds(1);
    // Tested only now because the dust is to be switched off even when there is no camera.
    if (!camera) co_return;
    const bool clearsNothing = camera->GetClearMode() == engine::ClearMode::Nothing;
    // Flips the mode: a camera that cleared nothing now clears depth, and one in any other mode
    // now clears nothing.
    camera->SetClearMode(clearsNothing ? engine::ClearMode::DepthOnly : engine::ClearMode::Nothing);
}

// Blinks for one character for as long as they live. Each wait gives the character time to die or
// vanish, which is why the reference is tested again after it.
engine::Routine SurvivalControl::ControlCharacterBehaviour(Character* character) {
    if (!character) co_return;
    const engine::Ref<Character> member = character;
    const CharacterManager& family = *_characterManager;
    while (member && !member->Dead()) {
        co_await engine::Seconds(engine::Random::Float(family.MinEyelidTimeout(), family.MaxEyelidTimeout()));
        if (!member || member->Dead()) break;
        // Someone away has no eyes to blink in the room, but the routine keeps waiting so that
        // blinking resumes on return.
        if (member->AwayOnExpedition()) continue;
        member->OpenEyelids(false);
        co_await engine::Seconds(family.EyelidCloseTime());
        if (!member) break;
        member->OpenEyelids(true);
    }
}

void SurvivalControl::TestRating() {
    AskForRatingManager::SetShouldCheckAskConditions(true);
    // Overwrites the stored number of wins, where RecordWin adds one to it.
    engine::Service<engine::Preferences>().SetInt(AskForRatingManager::TOTAL_WINS_PREFNAME, 3);
    GlobalTools::DebugLog("Zwiększam total wins count jako że wygrał");
}
