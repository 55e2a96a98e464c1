// An upright capsule that walks: it falls, slides along what is fixed, and shoves loose bodies out of its way.
// A loose body slows it down but never stops it, so no heap of furniture can block a door.
// Writing the transform teleports it.
#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

struct ControllerHit {
    Collider* collider = nullptr;
    RigidBody* body = nullptr;  // none for a fixed collider
    Vec3 point{0};
    Vec3 normal{0};
    Vec3 moveDirection{0};  // of length 1: level when walking into something, down when landing on it
};

class CharacterController final : public Collider {
public:
    static void Describe(TypeBuilder<CharacterController>& type);

    /// Raised before Walk returns, once for each collider that the move ran into.
    Event<const ControllerHit&> Hit;

    /// Moves for this frame at `velocity`, in units a second; its y is ignored.
    /// The first call of a frame also falls. Further ones add to it.
    void Walk(Vec3 velocity);

    bool IsGrounded() const { return _isGrounded; }
    float Radius() const { return _radius; }

private:
    /// One call of Walk. Its lists keep their room from one call to the next.
    struct Move {
        Solid capsule;
        Vec3 velocity;
        std::vector<Collider*> nearby;
        std::vector<ControllerHit> hits;

        void Note(Collider& collider, const Solid::Gap& gap, Vec3 direction);
    };

    Solid Measure(Vec3 scale) const override;
    float Fall();
    void FindCollidersWithin(float distance, std::vector<Collider*>& nearby) const;
    void WadeThroughLooseBodies(Move& move, Vec3 stride) const;
    bool LeaveFixedColliders(Move& move);

    float _radius = 0.5f;
    float _height = 2;

    float _fallSpeed = 0;
    int _lastFallFrame = -1;
    bool _isGrounded = false;
    /// The lists of the last move, whose room the next one reuses.
    std::vector<Collider*> _spareNearby;
    std::vector<ControllerHit> _spareHits;
};

}  // namespace engine
