// The colliders and bodies of the world. It casts rays among them and, at each fixed step, moves the loose bodies and
// reports what has entered and left the triggers.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Service.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layer.h"

namespace engine {

class Dynamics;

class Physics : public System {
public:
    static constexpr float GRAVITY = 14;  // units a second squared; brisk, as suits a doll's house

    /// The first collider along the ray, triggers included, leaving out any that the ray starts in.
    static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = UNLIMITED,
                                         LayerMask layers = LayerMask::All());
    static std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = LayerMask::All());

    Physics();
    ~Physics() override;

    /// The live ones that are not the interface's.
    std::span<Collider* const> Colliders();

    // Colliders and bodies do this themselves as they are enabled and disabled.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    void OnFixedStep() override;

private:
    struct Contact {
        Ref<Collider> watcher;
        Ref<Collider> other;
        bool hasEntered;
    };

    void FindContacts(Collider& watcher, std::vector<Contact>& contacts);

    std::vector<Collider*> _colliders;
    /// Sorted out only when next needed, because an object is often given its layer after its collider.
    std::vector<Collider*> _newcomers;
    std::vector<RigidBody*> _bodies;
    std::unique_ptr<Dynamics> _dynamics;  // while there are loose bodies
    std::vector<Contact> _contacts;       // of the step under way; kept for its storage
};

}  // namespace engine
