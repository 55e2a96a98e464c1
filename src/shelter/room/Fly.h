// The fly that crosses the room now and then, on one of its authored paths.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class BezierPath;
}  // namespace engine

class Fly : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Fly>& type);

    /// Shows the fly and, unless it is in the air already, sends it off.
    void StartMove();
    /// Prepares a flight, or ends one.
    void Reset(bool move);
    /// Silences the buzz, if that is still going.
    void StopSound();
    bool IsMoving() const { return _moving; }

private:
    void SelectPath();
    void Move();
    engine::Routine FlyRoutine();

    std::vector<engine::Ref<engine::BezierPath>> _pathsRight, _pathsLeft;
    engine::Ref<engine::BezierPath> _currentPath;
    float _fullFlyTime = 5;  // seconds
    bool _deactivateAfterUse = false;
    std::string _audio = "FlyBuzz";
    engine::Ref<engine::AudioSource> _flySound;  // from a pool: it may be playing something else by now
    std::shared_ptr<engine::AudioClip> _buzz;
    bool _movingRight = true;
    bool _moving = false;
    float _currentFlyTime = 0;
    float _pathProgress = 0;
};
