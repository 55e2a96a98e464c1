// The part of physics that Bullet does: loose bodies that fall, tumble and collide with each other and with the fixed
// colliders. It mirrors the scene before each step and writes the bodies' transforms back after it.
#pragma once

#include <memory>
#include <span>

namespace engine {

class Collider;
class RigidBody;

class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    void Step(std::span<RigidBody* const> bodies, std::span<Collider* const> colliders);

    /// For what is leaving the scene.
    void Forget(const Collider& collider);
    void Forget(const RigidBody& body);

private:
    struct Fixed;
    struct Loose;
    struct State;

    void Mirror(const Collider& collider);
    void Mirror(RigidBody& body);
    std::unique_ptr<Loose> Build(const RigidBody& body) const;

    std::unique_ptr<State> _state;
};

}  // namespace engine
