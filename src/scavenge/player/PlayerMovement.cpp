/*
 * Moves the parent from drag input. The input handlers only change a target direction and a target
 * yaw; OnFrame eases the current values towards them, and DoMove turns those into a velocity for
 * the character controller and a heading for the transform. Blocking and pausing cut in at OnFrame
 * and at the turn handler. Bumps arrive separately through the controller's hit event, which
 * pushes the body and, at a limited rate, adds effect, sound, damage and achievement progress.
 * OnFirstActivation must have run first, since it subscribes the handlers and fills in the speeds.
 */
#include "scavenge/player/PlayerMovement.h"

#include "data/GlobalTools.h"
#include "data/options/Settings.h"
#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/model/ParticleEffect.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "scavenge/player/InputController.h"
#include "scavenge/player/PlayerEffects.h"
#include "scavenge/player/PlayerSounds.h"
#include "scavenge/props/Effector.h"
#include "scavenge/run/GameFlow.h"

using namespace engine;

namespace {

constexpr int COLLISION_EFFECT_COUNT = 2;
// Multiplied by the sensitivity: at 0.6 a pixel adds 0.075, so a drag of about 53 pixels reaches
// the stick's limit of 4.
constexpr float STICK_UNITS_PER_PIXEL = 0.125f;
constexpr float TURN_DEGREES_PER_PIXEL = 0.5f;
// Compared with the squared length of a direction whose full deflection is 1, so a stick below
// roughly 0.32 of its range counts as standing.
constexpr float STILL_DIRECTION_SQUARED = 0.1f;
constexpr float BUMP_DAMAGE = 10;
constexpr int KAMIKAZE_BUMPS = 1337;
constexpr float DEFAULT_SENSITIVITY = 0.6f;  // as the options start

float Sensitivity() {
    const Ref<Settings> settings = Settings::Data();
    return settings ? settings->ControlModeRotationSensitivity() : DEFAULT_SENSITIVITY;
}

}  // namespace

void PlayerMovement::Describe(TypeBuilder<PlayerMovement>& type) {
    type.Field("_gameCameraController", &PlayerMovement::_gameCameraController)
        .Field("_pushEnabled", &PlayerMovement::_pushEnabled)
        .Field("_limitSpeed", &PlayerMovement::_limitSpeed)
        .Field("_forwardMoveSpeed", &PlayerMovement::_forwardMoveSpeed)
        .Field("_backMoveSpeed", &PlayerMovement::_backMoveSpeed)
        .Field("_sideMoveSpeed", &PlayerMovement::_sideMoveSpeed)
        .Field("_pushPower", &PlayerMovement::_pushPower)
        .Field("_acceleration", &PlayerMovement::_acceleration)
        .Field("_chanceToCollideWithEffect", &PlayerMovement::_chanceToCollideWithEffect)
        .Field("_collisionEffectTimeout", &PlayerMovement::_collisionEffectTimeout)
        .Field("_collisionEffect", &PlayerMovement::_collisionEffect)
        .Field("_currentRunTrail1", &PlayerMovement::_currentRunTrail1)
        .Field("_currentRunTrail2", &PlayerMovement::_currentRunTrail2)
        .Field("_collisionEffectOffSetMin", &PlayerMovement::_collisionEffectOffSetMin)
        .Field("_collisionEffectOffSetMax", &PlayerMovement::_collisionEffectOffSetMax)
        .Field("animator", &PlayerMovement::animator)
        .Field("characterController", &PlayerMovement::characterController)
        .Field("directionSmoothTime", &PlayerMovement::directionSmoothTime)
        .Field("rotationSmoothTime", &PlayerMovement::rotationSmoothTime)
        .Property("IsBlocked", &PlayerMovement::IsBlocked)
        .Property("TargetRotation", &PlayerMovement::TargetRotation)
        .Property("CurrentRotation", &PlayerMovement::CurrentRotation)
        .Property("TargetDirection", &PlayerMovement::TargetDirection)
        .Property("CurrentDirection", &PlayerMovement::CurrentDirection)
        .Property("Speed", &PlayerMovement::Speed)
        .Method("EnableLimitedMove", &PlayerMovement::EnableLimitedMove)
        .Method("Block", &PlayerMovement::Block)
        .Method("StopMovement", &PlayerMovement::StopMovement)
        .Method("EnableGameCameraController", &PlayerMovement::EnableGameCameraController);
}

void PlayerMovement::EnableLimitedMove(bool enableSpeedLimit, bool enablePush) {
    _limitSpeed = enableSpeedLimit;
    _pushEnabled = enablePush;
}

void PlayerMovement::Block(bool block) {
    // Unblocking only clears the flag. OnFrame has zeroed the target direction meanwhile, so the
    // parent stays put until the next stick drag.
    _blocked = block;
    if (block) StopMovement(false, false);
}

void PlayerMovement::StopMovement(bool forward, bool strafe) {
    // A true first flag leaves everything as it is; a true second flag keeps only the running
    // animation. The direction is not touched here, so this alone does not end a walk.
    if (forward) return;
    SwitchRunTrails(false);
    if (!strafe && animator) animator->SetBool("running", false);
}

void PlayerMovement::EnableGameCameraController(bool enable) {
    if (_gameCameraController) _gameCameraController->SetActive(enable);
}

void PlayerMovement::OnFirstActivation() {
    if (_collisionEffect) {
        // The copies are made once and reused in turn by OnControllerHit, so no bump has to create
        // an effect.
        for (int i = 0; i < COLLISION_EFFECT_COUNT; ++i) _collisionEffectQueue.emplace_back(&CopyOf(*_collisionEffect));
    }

    InputEvents& input = InputController::Events();
    input.OnJoysticDrag.Add(this, &PlayerMovement::OnJoysticDrag);
    input.OnJoysticEndDrag.Add(this, &PlayerMovement::OnJoysticEndDrag);
    input.OnRotationDrag.Add(this, &PlayerMovement::OnRotationDrag);
    if (characterController) characterController->Hit.Add(this, &PlayerMovement::OnControllerHit);

    _speed = Vec2(0);
    // Both speeds share the sideways part and differ only along the facing: with the defaults (4,
    // 5) for walking and (4, 10) for running.
    _mainSpeed = {_sideMoveSpeed, _backMoveSpeed};
    _runSpeed = {_sideMoveSpeed, _forwardMoveSpeed};
    // Both start at the yaw the parent already has; otherwise the first frames would swing the
    // parent round to 0.
    _targetRotation = _currentRotation = GetTransform().Angles().y;
    // The stick's factor is worked out once here, while OnRotationDrag reads the setting at each
    // drag.
    joysticSensitivity = Sensitivity() * STICK_UNITS_PER_PIXEL;
    if (_currentRunTrail1) _runTrail1Object = &_currentRunTrail1->GetObject();
    if (_currentRunTrail2) _runTrail2Object = &_currentRunTrail2->GetObject();
}

void PlayerMovement::OnJoysticDrag(Vec2 delta) {
    // Drags add up, so the pull holds between events until the drag ends. Limiting the sum means
    // that dragging back from the edge takes effect at once, however far the finger went beyond
    // it.
    _targetDirection = LimitLength(_targetDirection + delta * joysticSensitivity, joysticClamp);
}

void PlayerMovement::OnJoysticEndDrag() {
    _targetDirection = Vec2(0);
}

void PlayerMovement::OnRotationDrag(Vec2 delta) {
    // A turn asked for while the parent stands blocked or paused would otherwise spin the parent afterwards.
    if (_blocked || IsPaused()) return;
    // At sensitivity 0.6 a pixel turns 0.3 degrees, so 100 pixels make 30. The target is not
    // wrapped at 360, which keeps a long turn going the way it was dragged.
    _targetRotation += delta.x * (Sensitivity() * TURN_DEGREES_PER_PIXEL);
}

void PlayerMovement::OnFrame() {
    if (_blocked || IsPaused()) {
        // Clears the current direction as well, so no eased remainder carries on after the block
        // or pause. As DoMove is skipped, the fall and the turn rest too.
        _targetDirection = _currentDirection = Vec2(0);
    } else {
        DoMove();
    }
    // Dividing by the limit brings the direction to a length of at most 1, which DoMove multiplies
    // by the speeds. It runs after DoMove, so a drag shows in the walk one frame later.
    _currentDirection = SmoothDamp(_currentDirection, _targetDirection / joysticClamp, directionVelocity,
                                   directionSmoothTime, UNLIMITED, Clock::FrameTime());
}

void PlayerMovement::DoMove() {
    const auto isAnimating = [this](const char* name) { return animator && animator->GetBool(name); };
    const float lengthSquared = glm::dot(_currentDirection, _currentDirection);
    if (lengthSquared <= STILL_DIRECTION_SQUARED) {
        StopMovement(false, false);
        // Each new start begins at walking speed instead of the speed of the last run.
        _speed = _mainSpeed;
    } else if (!isAnimating("grabbing") && !isAnimating("dropping")) {
        // Only forward motion without the limit builds up to running speed; backward or purely
        // sideways motion drops to walking speed at once. During a grab or drop neither branch
        // runs, so the parent stands while speed and animation flag keep their values.
        if (!_limitSpeed && _currentDirection.y > 0) {
            _speed = SmoothDamp(_speed, _runSpeed, speedVelocity, _acceleration, UNLIMITED, Clock::FrameTime());
        } else {
            _speed = _mainSpeed;
        }
        // The midpoint of the squared speeds: with the defaults 41 and 116 give 78.5, so the
        // trails start once the forward part of the speed passes about 7.9.
        const float trailSpeedSquared = (glm::dot(_mainSpeed, _mainSpeed) + glm::dot(_runSpeed, _runSpeed)) * 0.5f;
        SwitchRunTrails(glm::dot(_speed, _speed) > trailSpeedSquared);
        if (animator) animator->SetBool("running", true);
        const Transform& transform = GetTransform();
        // Each axis has its own speed: direction (0.6, 0.8) at (4, 10) gives 2.4 to the right and
        // 8 forward.
        const Vec3 velocity = transform.Forward() * (_currentDirection.y * _speed.y) +
                              transform.Right() * (_currentDirection.x * _speed.x);
        if (characterController) characterController->Walk(velocity);
    }
    // Falls even while standing; the controller ignores the height of the velocity.
    if (characterController) characterController->Walk(-UP);

    _currentRotation = SmoothDamp(_currentRotation, _targetRotation, rotationVelocity, rotationSmoothTime, UNLIMITED,
                                  Clock::FrameTime());
    // Only the yaw is replaced; the other two angles are written back as they were.
    const Vec3 angles = GetTransform().Angles();
    GetTransform().SetAngles({angles.x, _currentRotation, angles.z});
}

void PlayerMovement::SwitchRunTrails(bool on) {
    if (on) {
        // DoMove asks for the trails in each fast frame, so when either one is showing the request
        // ends here. Switching off always goes through.
        const bool shown =
            (_runTrail1Object && _runTrail1Object->IsActive()) || (_runTrail2Object && _runTrail2Object->IsActive());
        if (shown) return;
    }
    for (const Ref<ParticleEffect>& trail : {_currentRunTrail1, _currentRunTrail2}) {
        if (trail) SwitchTrail(*trail, on);
    }
}

void PlayerMovement::OnControllerHit(const ControllerHit& hit) {
    // Scenery without a body and kinematic bodies are left alone. The push below happens at each
    // contact; everything after it is rationed.
    if (!_pushEnabled || !hit.body || hit.body->IsKinematic()) return;
    hit.body->AddImpulse(hit.moveDirection * _pushPower);

    if (!_collisionEffect || Clock::GameTime() < _nextCollisionEffectTime) return;
    // At a chance of 30 a draw of 29 passes and 30 does not. A failed draw leaves the timeout
    // unset, so the next contact may draw again.
    if (Random::Int(0, 100) >= _chanceToCollideWithEffect) return;
    _nextCollisionEffectTime = Clock::GameTime() + _collisionEffectTimeout;

    if (!_collisionEffectQueue.empty()) {
        // The copy from the front goes to the back after playing, so the two alternate: with a
        // timeout of 0.5 s, the same copy restarts after 1 s at the earliest. An empty reference
        // is dropped from the queue.
        const Ref<ParticleEffect> effect = _collisionEffectQueue.front();
        _collisionEffectQueue.pop_front();
        if (effect) {
            const Vec3 offset{Random::Float(_collisionEffectOffSetMin.x, _collisionEffectOffSetMax.x),
                              Random::Float(_collisionEffectOffSetMin.y, _collisionEffectOffSetMax.y), 0};
            // The offset is added along the world's axes and does not turn with the parent.
            PlayEffectAt(*effect, GetTransform().Position() + offset);
            _collisionEffectQueue.push_back(effect);
        }
    }
    PlayGroupSound("Scavenge_Collision");

    if (auto* destructible = hit.body->GetObject().Find<DestructionEffector>()) destructible->Hit(BUMP_DAMAGE);
    if (const Ref<Settings> settings = Settings::Data()) {
        settings->PlayerProfile().ProgressAchievement("ACH_KAMIKAZE", "Collisions", 1, KAMIKAZE_BUMPS);
    }
}

bool PlayerMovement::IsPaused() {
    GameFlow* flow = GetGameFlow();
    // Without a game flow the parent counts as not paused and can move.
    return flow && flow->Paused();
}

GameFlow* PlayerMovement::GetGameFlow() {
    if (!_gameFlow) _gameFlow = GlobalTools::GetController<GameFlow>();
    return _gameFlow.Get();
}
