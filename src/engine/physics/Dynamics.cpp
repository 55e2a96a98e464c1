/*
 * Keeps a Bullet world in line with the engine's bodies and colliders. Step mirrors the bodies and
 * then the colliders into it, simulates once, and writes the poses of the bodies that are awake
 * back to their transforms. A body that is not kinematic becomes one Loose, with its colliders
 * joined in a compound shape; obstacles outside loose bodies become motionless Fixed objects. Move
 * counts tell a transform changed by the game from one written here. Both maps are keyed by
 * address, so Forget has to come before a body or collider is destroyed.
 */
#include "engine/physics/Dynamics.h"

#include <unordered_map>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Clock.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr float FRICTION = 0.75f;
constexpr float ROLLING_FRICTION = 0.02f;
/// Slow enough that no body gets halfway through a wall in one step.
constexpr float MAX_SPEED = 11;  // units a second
// Bullet takes a mass of 0 to mean a body that never moves.
constexpr float MIN_MASS = 0.001f;

btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

// A radius decides for a sphere whatever the halfSize. Characters have both, but IsObstacle sorts
// them out before this is called.
std::unique_ptr<btCollisionShape> ShapeOf(const Solid& solid) {
    if (solid.radius > 0) return std::make_unique<btSphereShape>(solid.radius);
    return std::make_unique<btBoxShape>(ToBullet(solid.halfSize));
}

/// A character shoves bodies by itself, more gently than Bullet would let it.
bool IsObstacle(const Collider& collider) {
    return !collider.IsTrigger() && !dynamic_cast<const CharacterController*>(&collider);
}

// Brings the struck point up to the wanted speed and never slows it: with 3 wanted and 1 already
// there, the shortfall is 2. Dividing by the denominator, the speed gained per unit of impulse,
// turns that into an impulse. The velocity must not be zero, as it is normalized.
void Shove(btRigidBody& body, const btVector3& point, const btVector3& velocity) {
    const btVector3 direction = velocity.normalized();
    const btVector3 arm = point - body.getCenterOfMassPosition();
    const float shortfall = velocity.length() - body.getVelocityInLocalPoint(arm).dot(direction);
    if (shortfall > 0) body.applyImpulse(direction * shortfall / body.computeImpulseDenominator(point, direction), arm);
}

}  // namespace

/// What Bullet has of a collider that is no part of a loose body. One that is no obstacle has no shape.
struct Dynamics::Fixed {
    std::unique_ptr<btCollisionShape> shape;
    // The world keeps this object's address, which holds because an unordered_map does not move
    // its elements.
    btCollisionObject object;
    std::uint32_t moveCount = 0;
};

struct Dynamics::Loose {
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    btCompoundShape shape{false};
    // Points at shape, which points at parts, so it is declared after them and destroyed before
    // them.
    std::unique_ptr<btRigidBody> body;
    Vec3 centerOfMass{0};  // from the object's origin, along its axes
    std::uint32_t moveCount = 0;

    void PlaceAt(const Transform& transform) {
        body->setCenterOfMassTransform(
            ToBullet(transform.Position() + transform.Rotation() * centerOfMass, transform.Rotation()));
        moveCount = transform.MoveCount();
    }

    // Undoes PlaceAt: with the centre of mass at height 5 and an offset of 1 straight up, an
    // unturned object lands at height 4. The count is taken after both writes, or the next Mirror
    // would mistake the body's own motion for a teleport.
    void WriteTo(Transform& transform) {
        const btQuaternion turn = body->getOrientation();
        const Quat rotation{turn.w(), turn.x(), turn.y(), turn.z()};
        transform.SetRotation(rotation);
        transform.SetPosition(FromBullet(body->getCenterOfMassPosition()) - rotation * centerOfMass);
        moveCount = transform.MoveCount();
    }
};

struct Dynamics::State {
    // Declared first because the world still looks at them as it goes.
    std::unordered_map<const Collider*, Fixed> fixed;
    std::unordered_map<const RigidBody*, std::unique_ptr<Loose>> loose;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared after the four parts it points to, so that it is destroyed before them.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    /// Takes an object out, waking whatever rested on it.
    void Remove(btCollisionObject& object) {
        // Looked up before the removal, which frees the object's place in the broadphase. The
        // object must therefore be in the world.
        const btBroadphaseProxy& place = *object.getBroadphaseHandle();
        for (const auto& [owner, other] : loose) {
            const btBroadphaseProxy& near = *other->body->getBroadphaseHandle();
            if (TestAabbAgainstAabb2(place.m_aabbMin, place.m_aabbMax, near.m_aabbMin, near.m_aabbMax)) {
                other->body->activate();
            }
        }
        world.removeCollisionObject(&object);
    }
};

Dynamics::Dynamics() : _state(std::make_unique<State>()) {
    // Bullet now updates the bounds of active objects only. Fixed ones are marked as sleeping, so
    // one that moves has to be taken out and added again.
    _state->world.setForceUpdateAllAabbs(false);
}

Dynamics::~Dynamics() = default;

void Dynamics::Step(std::span<RigidBody* const> bodies, std::span<Collider* const> colliders) {
    // Bodies go first: one that turns loose or kinematic forgets its colliders' old entries, and
    // the second loop then mirrors them for the new state within the same step.
    for (RigidBody* body : bodies) Mirror(*body);
    for (const Collider* collider : colliders) Mirror(*collider);

    // With 0 substeps Bullet advances by exactly this time in one step, without saving up or
    // interpolating.
    _state->world.stepSimulation(Clock::FIXED_STEP, 0);

    for (RigidBody* body : bodies) {
        if (body->IsKinematic()) continue;
        Loose& loose = *_state->loose.at(body);
        // A sleeping body leaves its transform alone, so the move count stays put and its
        // colliders need no new measuring.
        if (loose.body->isActive()) loose.WriteTo(body->GetTransform());
    }
}

void Dynamics::Forget(const Collider& collider) {
    if (const auto found = _state->fixed.find(&collider); found != _state->fixed.end()) {
        if (found->second.shape) _state->Remove(found->second.object);
        _state->fixed.erase(found);
    }
}

void Dynamics::Forget(const RigidBody& body) {
    const auto found = _state->loose.find(&body);
    if (found == _state->loose.end()) return;
    _state->Remove(*found->second->body);
    _state->loose.erase(found);
    // Its colliders, if they stay, are fixed from now on.
    for (const Collider* collider : body.GetObject().FindAllBelow<Collider>()) Forget(*collider);
}

void Dynamics::Mirror(const Collider& collider) {
    Fixed& fixed = _state->fixed[&collider];
    const std::uint32_t moveCount = collider.GetTransform().MoveCount();
    // The count is stored even for a collider that gets no shape, so a trigger costs just this
    // comparison until it moves.
    if (std::exchange(fixed.moveCount, moveCount) == moveCount) return;
    if (fixed.shape) _state->Remove(fixed.object);
    fixed.shape.reset();

    const RigidBody* body = collider.Body();
    if (!IsObstacle(collider) || (body && body->IsLoose())) return;
    const Solid& solid = collider.WorldSolid();
    fixed.shape = ShapeOf(solid);
    fixed.object.setCollisionShape(fixed.shape.get());
    fixed.object.setWorldTransform(ToBullet(solid.center, solid.rotation));
    fixed.object.setFriction(FRICTION);
    // Bullet multiplies the restitution of the two that touch, so 1 here leaves the bounce to the
    // loose body.
    fixed.object.setRestitution(1);
    fixed.object.setActivationState(ISLAND_SLEEPING);
    _state->world.addCollisionObject(&fixed.object);
}

void Dynamics::Mirror(RigidBody& body) {
    if (body.IsKinematic()) return Forget(body);
    if (!_state->loose.contains(&body)) {
        // Any left in the world as fixed objects would collide with the very body they now belong
        // to.
        for (const Collider* collider : body.GetObject().FindAllBelow<Collider>()) Forget(*collider);
        _state->world.addRigidBody(_state->loose.emplace(&body, Build(body)).first->second->body.get());
    }
    Loose& loose = *_state->loose.at(&body);
    btRigidBody& moving = *loose.body;

    const RigidBody::Pushes pushes = std::exchange(body._pushes, {});
    const bool isTeleported = loose.moveCount != body.GetTransform().MoveCount();
    const bool isShoved = pushes.shoveVelocity != Vec3{0};
    // Waking comes before the check below: the pushes have already been taken from the body, and a
    // sleeping one would lose them.
    if (isTeleported || isShoved || pushes.impulse != Vec3{0} || pushes.torque != Vec3{0}) moving.activate();
    if (!moving.isActive()) return;

    if (isTeleported) loose.PlaceAt(body.GetTransform());
    moving.setAngularFactor(body.CanRotate() ? 1 : 0);
    moving.setGravity(ToBullet(body.UsesGravity() ? -UP * Physics::GRAVITY : Vec3{0}));
    if (isShoved) Shove(moving, ToBullet(pushes.shovePoint), ToBullet(pushes.shoveVelocity));
    moving.applyCentralImpulse(ToBullet(pushes.impulse));
    // Unlike the impulse, which changes the velocity at once, a torque acts over the coming step,
    // after which Bullet clears it.
    moving.applyTorque(ToBullet(pushes.torque));
    // Limited last, so that shoves and impulses cannot lift the speed above the limit.
    moving.setLinearVelocity(ToBullet(LimitLength(FromBullet(moving.getLinearVelocity()), MAX_SPEED)));
}

std::unique_ptr<Dynamics::Loose> Dynamics::Build(const RigidBody& body) const {
    std::vector<Collider*> colliders = body.GetObject().FindAllBelow<Collider>();
    // A collider under a nested body has that one as its nearest, and is left to it.
    std::erase_if(colliders,
                  [&](Collider* part) { return !part->IsLive() || !IsObstacle(*part) || part->Body() != &body; });

    const Transform& transform = body.GetTransform();
    const Quat toLocal = glm::conjugate(transform.Rotation());
    const auto offsetOf = [&](const Collider& part) {
        return toLocal * (part.WorldSolid().center - transform.Position());
    };
    auto loose = std::make_unique<Loose>();
    // The plain average of the colliders' centres, whatever their sizes: centres at 0 and 4 along
    // an axis give 2. Without colliders the loop does not run, and the object's origin serves.
    for (const Collider* part : colliders)
        loose->centerOfMass += offsetOf(*part) / static_cast<float>(colliders.size());
    for (const Collider* part : colliders) {
        const btTransform place =
            ToBullet(offsetOf(*part) - loose->centerOfMass, toLocal * part->WorldSolid().rotation);
        // The compound shape does not own its children; parts does, and their heap addresses hold
        // as it grows.
        loose->shape.addChildShape(place, loose->parts.emplace_back(ShapeOf(part->WorldSolid())).get());
    }

    const float mass = std::max(body._mass, MIN_MASS);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &loose->shape, {mass, mass, mass});
    if (!colliders.empty()) loose->shape.calculateLocalInertia(mass, info.m_localInertia);
    info.m_friction = FRICTION;
    // Sliding friction alone would let a lone ball roll on without end.
    info.m_rollingFriction = colliders.size() == 1 && colliders[0]->WorldSolid().radius > 0 ? ROLLING_FRICTION : 0;
    info.m_restitution = body._bounce;
    info.m_angularDamping = body._spinDamping;
    loose->body = std::make_unique<btRigidBody>(info);
    // This also records the move count, so the Mirror that called Build does not see a teleport
    // and wake a body meant to start asleep.
    loose->PlaceAt(transform);
    // Without this flag, adding the body to the world would replace the gravity set next with the
    // world's own.
    loose->body->setFlags(BT_DISABLE_WORLD_GRAVITY);
    loose->body->setGravity(ToBullet(body.UsesGravity() ? -UP * Physics::GRAVITY : Vec3{0}));
    // What floats has nothing to come to rest on, however slowly it turns.
    if (!body.UsesGravity()) loose->body->setActivationState(DISABLE_DEACTIVATION);
    if (body._startsAsleep) loose->body->setActivationState(ISLAND_SLEEPING);
    return loose;
}

}  // namespace engine
