// Gives an object a shape that rays hit, triggers notice and, unless it is a trigger itself, others bump into.
// The shape follows the transform at once, with no step of physics in between.
// A collider on one of the interface's layers answers Raycast and WorldBounds but is unknown to the rest of physics.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/Solid.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;
class RigidBody;

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    float distance = 0;
};

class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    /// Raised after a step of physics with each collider of another object that has come to touch this one, or has
    /// moved off it, when at least one of the two is a trigger. One that is disabled or destroyed is forgotten without
    /// an exit, and enters afresh if it is enabled again.
    Event<Collider&> Entered;
    Event<Collider&> Exited;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool on) { _isTrigger = on; }

    /// A character that walks at it within this many degrees of head-on stops against it, rather than sliding round
    /// it as it slides along everything else; one that comes at it more aslant slides by. 0 for none.
    float StopsWalkersWithin() const { return _stopsWalkersWithin; }

    /// In the object's own space.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);

    const Solid& WorldSolid() const;
    const Bounds& WorldBounds() const;

    /// Tests this collider alone. It misses when the collider is not live or the ray starts inside it.
    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = UNLIMITED);

    /// The nearest one on its object or above.
    RigidBody* Body() const;

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    /// Its size in the world, given the object's scale, which is never negative here.
    virtual Solid Measure(Vec3 scale) const = 0;
    void MarkReshaped() { _measuredAtMove = 0; }

private:
    friend class Physics;

    void Refresh() const;

    Vec3 _center{0};
    bool _isTrigger = false;
    float _stopsWalkersWithin = 0;

    mutable Solid _solid;
    mutable Bounds _bounds;
    mutable std::uint32_t _measuredAtMove = 0;
    std::vector<Ref<Collider>> _touching;
};

}  // namespace engine
