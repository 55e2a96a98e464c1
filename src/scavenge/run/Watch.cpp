#include "scavenge/run/Watch.h"

#include <cmath>
#include <numbers>

#include "data/GlobalTools.h"
#include "data/screen/DeviceChange.h"
#include "data/session/GameSessionData.h"
#include "data/sound/SoundManager.h"
#include "engine/animation/Tween.h"
#include "engine/core/Clock.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "kit/animation/bindings/zdTweenEventBinding.h"
#include "kit/animation/tweens/zdTweens.h"
#include "scavenge/run/GameFlow.h"

using namespace engine;

namespace {

/// Seconds from the call of StartTicking to the moment the face starts to follow the needle.
constexpr float FIRST_WAIT = 1.5f;

}  // namespace

void Watch::Describe(TypeBuilder<Watch>& type) {
    type.Field("_prepareTime", &Watch::_prepareTime)
        .Field("_gameTime", &Watch::_gameTime)
        .Field("_comfortZoneTimeout", &Watch::_comfortZoneTimeout)
        .Field("_cautionZoneTimeout", &Watch::_cautionZoneTimeout)
        .Field("_tickRotation", &Watch::_tickRotation)
        .Field("needle", &Watch::needle)
        .Field("_watchRedFaceTickAnim", &Watch::_watchRedFaceTickAnim)
        .Field("_watchTickAnim", &Watch::_watchTickAnim)
        .Field("_watchPulseAnim", &Watch::_watchPulseAnim)
        .Field("_watchFlareAnim", &Watch::_watchFlareAnim)
        .Field("_watchShowAnim", &Watch::_watchShowAnim)
        .Field("_watchShowBinding", &Watch::_watchShowBinding)
        .Field("_gameFlow", &Watch::_gameFlow)
        .Field("rectTransform", &Watch::rectTransform)
        .Property("TimeLeft", &Watch::TimeLeft)
        .Property("Sandboxed", &Watch::Sandboxed, &Watch::SetSandboxed)
        .Method("StartTicking", &Watch::StartTicking)
        .Method("KillAnims", &Watch::KillAnims)
        .Method("Reset", &Watch::Reset);
}

void Watch::OnCreated() {
    if (!_watchShowAnim) return;
    defaultPosition = _watchShowAnim->EndValue();
    startPosition = _watchShowAnim->StartValue();
}

void Watch::OnFirstActivation() {
    if (!_gameFlow) _gameFlow = GlobalTools::GetController<GameFlow>();
    _sandboxed = false;
    DeviceChange::OnOrientationChange().Add(this, &Watch::OnOrientationChange);
}

void Watch::OnDestroyed() {
    DeviceChange::OnOrientationChange().RemoveAll(this);
}

GameFlow* Watch::Flow() {
    if (!_gameFlow) _gameFlow = GlobalTools::GetController<GameFlow>();
    return _gameFlow.Get();
}

zdTweenEventBinding* Watch::ShowEventBinding() const {
    return _watchShowBinding.Get();
}

void Watch::StartTicking() {
    // A tutorial starts it again for each attempt.
    StopRoutine(_ticking);
    StopRoutine(_redFace);
    _ticking = StartRoutine(WatchTick());
}

void Watch::StopTicking() {
    StopRoutine(_ticking);
    StopRoutine(_redFace);
    KillAnims();
}

void Watch::OnOrientationChange(Orientation orientation) {
    Vec2 shown;
    if (orientation == Orientation::LandscapeRight) {
        shown = defaultPosition - Vec2(50, 0);
    } else if (orientation == Orientation::LandscapeLeft) {
        shown = defaultPosition;
    } else {
        return;
    }
    if (rectTransform && rectTransform->AnchoredPosition() != startPosition) rectTransform->SetAnchoredPosition(shown);
    if (_watchShowAnim) _watchShowAnim->SetEndValue(shown);
}

Routine Watch::WatchTick() {
    const GameSessionData& session = *GameSessionData::Instance();
    _prepareTime = session.GetPrepareTime();
    _gameTime = session.GetGameTime();
    _comfortZoneTimeout = session.GetComfortZoneTimeout();
    _cautionZoneTimeout = session.GetCautionZoneTimeout();
    const int totalTime = _prepareTime + _gameTime;
    _timeLeft = totalTime;
    const int cautionTick = _prepareTime + _cautionZoneTimeout;
    const int comfortTick = _prepareTime + _comfortZoneTimeout;
    const bool tutorial = session.SetupOrBlank().GameType() == EGameType::TUTORIAL;

    Quat needleRotation{1, 0, 0, 0};
    if (needle) {
        needleRotation = needle->Rotation();
        needle->SetLocalAngles({0, 0, _tickRotation * static_cast<float>(_prepareTime)});
    }
    co_await Seconds(FIRST_WAIT);

    _redFace = StartRoutine(SyncRedFace(_prepareTime, totalTime));
    // Until the countdown proper begins, it has taken no time at all.
    std::optional<float> startTime;
    auto elapsed = [&startTime] { return startTime ? Clock::GameTime() - *startTime : 0.0f; };

    for (int i = 0; i < totalTime || _sandboxed; ++i) {
        co_await Seconds(1);
        if (_watchTickAnim) _watchTickAnim->Play();
        GlobalTools::PlaySound("Tick2", false, 0.5f);
        --_timeLeft;

        if (i == _prepareTime) {
            startTime = Clock::GameTime();
            if (!tutorial) {
                if (GameFlow* flow = Flow()) flow->StartGame();
            }
        }
        if (i == cautionTick && _watchFlareAnim) {
            _watchFlareAnim->GetObject().SetActive(true);
            _watchFlareAnim->Play();
        }
        if (i == comfortTick && _watchPulseAnim) _watchPulseAnim->Play();

        GameFlow* flow = Flow();
        if (flow && flow->Terminated()) {
            GameSessionData::Instance()->SetScavengeFinishedTime(elapsed());
            co_await Seconds(1);
            co_await Ring(needleRotation);
            co_return;
        }
    }
    GameSessionData::Instance()->SetScavengeFinishedTime(elapsed());
    co_await Seconds(1);
    co_await Ring(needleRotation);
}

Routine Watch::Ring(Quat needleRotation) {
    if (_gameTime == 60 && needle) needle->SetRotation(needleRotation);
    KillAnims();
    if (auto sound = SoundManager::Instance()) sound->StopSFX();
    Tween::Shake(GetObject(), {0.1f, 0.01f, 0}, 5);
    GlobalTools::PlaySound("WatchRing");
    const bool tutorial = GameSessionData::Instance()->SetupOrBlank().GameType() == EGameType::TUTORIAL;
    if (!tutorial) {
        if (GameFlow* flow = Flow()) flow->EndLevel();
    }
    co_return;
}

Routine Watch::SyncRedFace(int prepareTime, int totalTime) {
    float t = 0;
    const float total = static_cast<float>(totalTime) + 2;
    const float startSyncingTime = static_cast<float>(prepareTime) + FIRST_WAIT;
    const float superPrepTime = static_cast<float>(prepareTime) + 20;
    for (;;) {
        if (t >= total) {
            if (_watchRedFaceTickAnim) _watchRedFaceTickAnim->SetFillAmount(1);
            co_return;
        }
        t += Clock::FrameTime();
        if (t > startSyncingTime && needle && _watchRedFaceTickAnim) {
            _watchRedFaceTickAnim->SetFillAmount(RedFaceFill(needle->LocalAngles().z, t, superPrepTime));
        }
        co_await NextFrame();
    }
}

float Watch::RedFaceFill(float needleAngle, float t, float superPrepTime) {
    constexpr float pi45 = 0.45f * std::numbers::pi_v<float>;
    float z = std::fmod(needleAngle, 360.0f);
    if (z < 0) z += 360;
    const float v = Clamp01((360 - z) / 360);
    float a = v;
    if (v < 0.2f && t > superPrepTime) {
        a = 1;
    } else if (t < superPrepTime && v > 0.8f) {
        a = 0;
    }
    const float bulge = Clamp01(std::sin(2 * (4 * std::numbers::pi_v<float> * std::fmod(a, 0.25f) - pi45)));
    return a + 0.01f * bulge;
}

void Watch::KillAnims() {
    if (_watchFlareAnim) {
        _watchFlareAnim->GetObject().SetActive(false);
        _watchFlareAnim->Stop();
        _watchFlareAnim->Reset();
    }
    if (_watchPulseAnim) {
        _watchPulseAnim->Stop();
        _watchPulseAnim->Reset();
    }
}

void Watch::Reset() {
    if (_watchRedFaceTickAnim) _watchRedFaceTickAnim->SetFillAmount(0);
}
