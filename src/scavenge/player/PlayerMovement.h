// Turns the stick and the turn panel into the parent's walk, run-up and heading, and shoves the loose things of the
// house that the parent runs into. The run controller limits, frees and blocks it; so does the tutorial.
//
// A 2D direction or speed has x to the parent's right and y along the way the parent faces. The yaw is in degrees.
#pragma once

#include <deque>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class CharacterController;
class Object;
class ParticleEffect;
struct ControllerHit;
}  // namespace engine

class GameFlow;

class PlayerMovement : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PlayerMovement>& type);

    /// The preparation walks with pushing on; the countdown runs.
    void EnableLimitedMove(bool enableSpeedLimit, bool enablePush);
    /// Blocking also stops the parent.
    void Block(bool block);
    bool IsBlocked() const { return _blocked; }
    /// A false flag stops that part of the motion.
    void StopMovement(bool forward, bool strafe);
    void EnableGameCameraController(bool enable);

    void OnFirstActivation() override;
    void OnFrame() override;

    float TargetRotation() const { return _targetRotation; }
    float CurrentRotation() const { return _currentRotation; }
    engine::Vec2 TargetDirection() const { return _targetDirection; }
    engine::Vec2 CurrentDirection() const { return _currentDirection; }
    engine::Vec2 Speed() const { return _speed; }

private:
    void OnJoysticDrag(engine::Vec2 delta);
    void OnJoysticEndDrag();
    void OnRotationDrag(engine::Vec2 delta);
    void DoMove();
    void SwitchRunTrails(bool on);
    void OnControllerHit(const engine::ControllerHit& hit);
    bool IsPaused();
    GameFlow* GetGameFlow();

    engine::Ref<engine::Object> _gameCameraController;
    bool _pushEnabled = false;
    bool _limitSpeed = true;
    float _forwardMoveSpeed = 10;
    float _backMoveSpeed = 5;
    float _sideMoveSpeed = 4;
    float _pushPower = 2;
    float _acceleration = 5;               // seconds of smoothing from walking to running speed
    int _chanceToCollideWithEffect = 100;  // percent
    float _collisionEffectTimeout = 0.5f;
    engine::Ref<engine::ParticleEffect> _collisionEffect;  // a template
    engine::Ref<engine::ParticleEffect> _currentRunTrail1;
    engine::Ref<engine::ParticleEffect> _currentRunTrail2;
    engine::Vec3 _collisionEffectOffSetMin{-0.5f, 1.8f, 0};
    engine::Vec3 _collisionEffectOffSetMax{0.5f, 2.2f, 0};
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::CharacterController> characterController;
    float directionSmoothTime = 0.1f;
    float rotationSmoothTime = 0.2f;

    float _nextCollisionEffectTime = 0;
    bool _blocked = false;
    engine::Vec2 directionVelocity{0};
    engine::Vec2 speedVelocity{0};
    float rotationVelocity = 0;
    float joysticSensitivity = 0;
    float joysticClamp = 4;
    engine::Ref<GameFlow> _gameFlow;
    float _targetRotation = 0;
    float _currentRotation = 0;
    engine::Vec2 _targetDirection{0};
    engine::Vec2 _currentDirection{0};
    engine::Vec2 _speed{0};
    engine::Vec2 _mainSpeed{0};
    engine::Vec2 _runSpeed{0};
    std::deque<engine::Ref<engine::ParticleEffect>> _collisionEffectQueue;
    engine::Ref<engine::Object> _runTrail1Object;
    engine::Ref<engine::Object> _runTrail2Object;
};
