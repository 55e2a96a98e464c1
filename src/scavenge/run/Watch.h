// The stopwatch of the run screen. It slides in when the preparation begins and ticks once a second through the
// preparation and the countdown: it starts the game, pulses, flares, and after the last tick rings and ends the run.
// The tick tween turns the needle; the red face follows the angle that the needle has swept.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Component.h"

namespace engine {
class UiImage;
class UiRect;
}  // namespace engine

class GameFlow;
class zdTweenEventBinding;
class zdTweenPlayableBase;
class zdTweenVector2;

class Watch : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Watch>& type);

    void OnCreated() override;
    void OnFirstActivation() override;
    void OnDestroyed() override;

    /// Starts the ticks; the first comes 2.5 s later. Once more after a ring, it starts over.
    void StartTicking();
    /// Stops the ticks where they stand, without a ring: the drill's practice is begun again before the time is up.
    void StopTicking();
    int TimeLeft() const { return _timeLeft; }
    zdTweenEventBinding* ShowEventBinding() const;
    bool Sandboxed() const { return _sandboxed; }
    void SetSandboxed(bool value) { _sandboxed = value; }

    int PrepareTime() const { return _prepareTime; }
    void SetPrepareTime(int value) { _prepareTime = value; }
    int GameTime() const { return _gameTime; }
    void SetGameTime(int value) { _gameTime = value; }
    int ComfortZoneTimeout() const { return _comfortZoneTimeout; }
    void SetComfortZoneTimeout(int value) { _comfortZoneTimeout = value; }
    int CautionZoneTimeout() const { return _cautionZoneTimeout; }
    void SetCautionZoneTimeout(int value) { _cautionZoneTimeout = value; }

    void KillAnims();
    /// Empties the red face.
    void Reset();
    void Initialize() {}

    void OnOrientationChange(engine::Orientation orientation);

    /// The red face's fill for the needle's angle about z, `t` seconds after the face began to follow it.
    static float RedFaceFill(float needleAngle, float t, float superPrepTime);

private:
    engine::Routine WatchTick();
    engine::Routine SyncRedFace(int prepareTime, int totalTime);
    engine::Routine Ring(engine::Quat needleRotation);
    GameFlow* Flow();

    int _prepareTime = 15;
    int _gameTime = 60;
    int _comfortZoneTimeout = 20;
    int _cautionZoneTimeout = 40;
    float _tickRotation = 6;
    engine::Ref<engine::Transform> needle;
    engine::Ref<engine::UiImage> _watchRedFaceTickAnim;
    engine::Ref<zdTweenPlayableBase> _watchTickAnim;
    engine::Ref<zdTweenPlayableBase> _watchPulseAnim;
    engine::Ref<zdTweenPlayableBase> _watchFlareAnim;
    engine::Ref<zdTweenVector2> _watchShowAnim;
    engine::Ref<zdTweenEventBinding> _watchShowBinding;
    engine::Ref<GameFlow> _gameFlow;
    engine::Ref<engine::UiRect> rectTransform;
    int _timeLeft = 0;
    engine::Vec2 defaultPosition{0};
    engine::Vec2 startPosition{0};
    bool _sandboxed = false;
    engine::RoutineId _ticking = engine::RoutineId::None;
    engine::RoutineId _redFace = engine::RoutineId::None;
};
