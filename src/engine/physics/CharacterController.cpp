#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

/// No stride is longer than this part of the radius, so nothing is thin enough to be stepped through.
constexpr float MAX_STRIDE = 0.4f;
/// The part of a stride that a loose body can take away.
constexpr float LOOSE_BODY_DRAG = 0.55f;
/// A surface is ground when its normal rises at least this much.
constexpr float GROUND_NORMAL_Y = 0.7f;
constexpr float SLACK = 1e-4f;  // units of overlap that are let be
constexpr int MAX_PASSES = 6;

Vec3 Level(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

RigidBody* LooseBodyOf(const Collider& collider) {
    RigidBody* body = collider.Body();
    return body && body->IsLoose() ? body : nullptr;
}

/// Whether a walk along `velocity` meets the collider, pushing out along `out`, head-on enough to stop against it.
bool StopsHeadOn(const Collider& collider, Vec3 out, Vec3 velocity) {
    const float within = collider.StopsWalkersWithin();
    if (within <= 0 || glm::length(velocity) < SLACK) return false;
    return glm::dot(-out, Normalized(velocity)) > std::cos(glm::radians(within));
}

}  // namespace

void CharacterController::Describe(TypeBuilder<CharacterController>& type) {
    type.Base<Collider>()
        .Field("radius", &CharacterController::_radius)
        .Field("height", &CharacterController::_height)
        .Property("IsGrounded", &CharacterController::IsGrounded);
}

Solid CharacterController::Measure(Vec3 scale) const {
    const float radius = _radius * std::max(scale.x, scale.z);
    return {.halfSize = {0, std::max(_height * scale.y / 2 - radius, 0.0f), 0}, .radius = radius};
}

void CharacterController::Walk(Vec3 velocity) {
    const Solid start = WorldSolid();
    if (!IsLive() || start.radius <= 0) return;
    const Vec3 motion = Level(velocity) * Clock::FrameTime() - UP * Fall();
    const float distance = glm::length(motion);
    if (!(distance > 0)) return;

    // A handler of Hit that walks again finds the lists taken, and makes its own.
    Move move{start, Level(velocity), std::exchange(_spareNearby, {}), std::exchange(_spareHits, {})};
    move.hits.clear();
    FindCollidersWithin(distance + start.radius, move.nearby);
    const int strides = CeilToInt(distance / (start.radius * MAX_STRIDE));
    const Vec3 stride = motion / static_cast<float>(strides);
    for (int i = 0; i < strides; ++i) {
        const Vec3 before = move.capsule.center;
        move.capsule.center += stride;
        WadeThroughLooseBodies(move, Level(stride));
        // A gap too narrow for the capsule pushes it to and fro without end; it stays out of that.
        if (!LeaveFixedColliders(move) && glm::distance(before, move.capsule.center) < start.radius * MAX_STRIDE) {
            move.capsule.center = before;
        }
    }
    GetTransform().SetPosition(GetTransform().Position() + move.capsule.center - start.center);

    for (const ControllerHit& hit : move.hits) {
        if (hit.body && hit.body->IsLoose()) hit.body->Shove(hit.point, -hit.normal, -glm::dot(velocity, hit.normal));
        Hit.Raise(hit);
    }
    _spareNearby = std::move(move.nearby);
    _spareHits = std::move(move.hits);
}

/// How far gravity takes it in this call.
float CharacterController::Fall() {
    const bool hasFallen = std::exchange(_lastFallFrame, Clock::FrameNumber()) == Clock::FrameNumber();
    if (hasFallen || Clock::FrameTime() == 0) return 0;
    _isGrounded = false;
    _fallSpeed += Physics::GRAVITY * Clock::FrameTime();
    return _fallSpeed * Clock::FrameTime();
}

void CharacterController::FindCollidersWithin(float distance, std::vector<Collider*>& nearby) const {
    const Bounds reach{WorldBounds().min - distance, WorldBounds().max + distance};
    nearby.clear();
    for (Collider* other : Service<Physics>().Colliders()) {
        if (other->IsTrigger() || !other->WorldBounds().Overlaps(reach)) continue;
        if (!GetObject().Contains(other->GetObject())) nearby.push_back(other);
    }
}

void CharacterController::WadeThroughLooseBodies(Move& move, Vec3 stride) const {
    float dragLeft = glm::length(stride) * LOOSE_BODY_DRAG;
    for (Collider* other : move.nearby) {
        if (!LooseBodyOf(*other)) continue;
        Solid::Gap gap = move.capsule.GapTo(other->WorldSolid());
        // What lies underfoot is kicked ahead.
        gap.normal = gap.normal.y > GROUND_NORMAL_Y ? -Normalized(stride) : Normalized(Level(gap.normal));
        if (gap.distance >= 0 || glm::dot(gap.normal, stride) >= 0) continue;
        const float drag = std::min(-gap.distance, dragLeft);
        move.capsule.center += gap.normal * drag;
        dragLeft -= drag;
        move.Note(*other, gap, Normalized(stride));
    }
}

/// Returns whether it got clear of them all.
bool CharacterController::LeaveFixedColliders(Move& move) {
    for (int pass = 0; pass < MAX_PASSES; ++pass) {
        bool isClear = true;
        for (Collider* other : move.nearby) {
            if (LooseBodyOf(*other)) continue;
            const Solid::Gap gap = move.capsule.GapTo(other->WorldSolid());
            if (gap.distance > -SLACK) continue;
            isClear = false;
            // Ground lifts and walls push level, so that it neither slips off a step nor climbs the furniture.
            const bool isGround = gap.normal.y > GROUND_NORMAL_Y;
            Vec3 out = isGround ? UP : gap.normal.y < -GROUND_NORMAL_Y ? -UP : Normalized(Level(gap.normal));
            if (!isGround && StopsHeadOn(*other, out, move.velocity)) out = -Normalized(move.velocity);
            move.capsule.center -= out * gap.distance / glm::dot(out, gap.normal);
            move.Note(*other, gap, isGround ? -UP : Normalized(move.velocity));
            if (isGround) {
                _isGrounded = true;
                _fallSpeed = 0;
            }
        }
        if (isClear) return true;
    }
    return false;
}

void CharacterController::Move::Note(Collider& collider, const Solid::Gap& gap, Vec3 direction) {
    if (std::ranges::find(hits, &collider, &ControllerHit::collider) != hits.end()) return;
    hits.push_back({&collider, collider.Body(), gap.point, gap.normal, direction});
}

}  // namespace engine
