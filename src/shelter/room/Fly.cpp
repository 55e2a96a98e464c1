/*
 * Sends the fly along one random path for each start. StartMove has Reset(true) choose the path
 * and start the buzz, and then starts a routine that calls Move once a frame. Move ends the flight
 * through Reset(false), which clears both the path and _moving, and with them the routine's loop.
 * That ending does not call StopSound.
 */
#include "shelter/room/Fly.h"

#include "data/GlobalTools.h"
#include "data/sound/SoundManager.h"
#include "engine/animation/BezierPath.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "kit/text/sprites/zdSprite.h"

namespace {

/// The buzz begins a little after the fly appears.
constexpr float BUZZ_DELAY = 1;

}  // namespace

void Fly::Describe(engine::TypeBuilder<Fly>& type) {
    type.Field("_pathsRight", &Fly::_pathsRight)
        .Field("_pathsLeft", &Fly::_pathsLeft)
        .Field("_fullFlyTime", &Fly::_fullFlyTime)
        .Field("_deactivateAfterUse", &Fly::_deactivateAfterUse)
        .Field("_audio", &Fly::_audio)
        .Property("IsMoving", &Fly::IsMoving)
        .Method("StartMove", &Fly::StartMove)
        .Method("StopSound", &Fly::StopSound);
}

void Fly::StartMove() {
    if (auto* look = GetObject().Find<zdControl>()) look->SetIsVisible(true);
    if (_moving) return;
    Reset(true);
    StartRoutine(FlyRoutine());
}

void Fly::Reset(bool move) {
    _pathProgress = 0;
    _currentFlyTime = 0;
    // The old path is switched off before a new one is chosen. The same path may come up again,
    // and would otherwise be switched off after its choice.
    if (_currentPath) _currentPath->GetObject().SetActive(false);
    _currentPath = nullptr;
    _moving = move;
    if (move) {
        SelectPath();
        _flySound = GlobalTools::PlaySound(_audio, false, BUZZ_DELAY);
        _buzz = _flySound ? _flySound->Clip() : nullptr;
    } else if (_deactivateAfterUse) {
        GetObject().SetActive(false);
    }
}

void Fly::SelectPath() {
    // The upper bound is excluded, so this gives 0 or 1, and the index below stays within the
    // list.
    _movingRight = engine::Random::Int(0, 2) == 1;
    if (auto* sprite = GetObject().Find<zdSprite>()) {
        sprite->SetFlip(_movingRight ? zdSpriteFlip::FlipHorizontal : zdSpriteFlip::None);
    }
    const auto& paths = _movingRight ? _pathsRight : _pathsLeft;
    // A side without paths leaves _currentPath null, and FlyRoutine then ends the flight.
    if (paths.empty()) return;
    _currentPath = paths[engine::Random::Int(0, static_cast<int>(paths.size()))];
    if (_currentPath) _currentPath->GetObject().SetActive(true);
}

engine::Routine Fly::FlyRoutine() {
    // Without a path there is nowhere to fly, and the fly is done with at once.
    if (!_currentPath) Reset(false);
    while (_moving && _currentPath) {
        Move();
        co_await engine::EndOfFrame();
    }
}

void Fly::Move() {
    _currentFlyTime += engine::Clock::FrameTime();
    // With a flight time of 5 seconds, 2 seconds give 0.4. A time of zero or less counts as flown
    // at once, which also avoids the division.
    _pathProgress = engine::Clamp01(_fullFlyTime > 0 ? _currentFlyTime / _fullFlyTime : 1);
    if (std::abs(_pathProgress - 1) < 1e-6f) {
        Reset(false);
        // Reset has just cleared the path that the line below reads.
        return;
    }
    GetTransform().SetPosition(_currentPath->PointAt(_pathProgress));
}

void Fly::StopSound() {
    // The source comes from a pool, and may be playing something else by now.
    if (_flySound && _buzz && _flySound->IsPlaying() && _flySound->Clip() == _buzz) {
        if (auto manager = SoundManager::Instance(); manager) manager->StopSFXObject(_flySound);
    }
    _flySound = nullptr;
    _buzz = nullptr;
}
