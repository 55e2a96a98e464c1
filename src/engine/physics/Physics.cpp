/*
 * New colliders wait in a separate list until something asks for the colliders, and only then are
 * they sorted by layer. A fixed step first lets the Dynamics move the loose bodies, then compares
 * each watched collider with the others, and at last raises Entered or Exited for what changed.
 * What a watcher touches is remembered on the watcher itself, so removing a collider also means
 * clearing it from the lists of the others.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Dynamics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr LayerMask INTERFACE_LAYERS = LayerMask::Of({Layer::Interface, Layer::Gui, Layer::GuiOverlay, Layer::GuiTop});

bool AreTouching(const Collider& a, const Collider& b) {
    // The solids are compared only when the cheaper tests have passed. Colliders of one object
    // never touch, which also keeps a watcher from meeting itself.
    return (a.IsTrigger() || b.IsTrigger()) && a.WorldBounds().Overlaps(b.WorldBounds()) &&
           &a.GetObject() != &b.GetObject() && a.WorldSolid().Overlaps(b.WorldSolid());
}

}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RayHit> first;
    for (Collider* collider : Service<Physics>().Colliders()) {
        if (!layers.Contains(collider->GetObject().GetLayer())) continue;
        // The best distance so far is the limit for the next collider, so a new hit can replace
        // the old one without a comparison.
        if (const auto hit = collider->Raycast(ray, first ? first->distance : maxDistance)) first = hit;
    }
    return first;
}

std::optional<RayHit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask layers) {
    // Two points this close give no direction to normalize.
    if (Near(from, to)) return std::nullopt;
    return Raycast({from, Normalized(to - from)}, glm::distance(from, to), layers);
}

Physics::Physics() = default;
Physics::~Physics() = default;

std::span<Collider* const> Physics::Colliders() {
    for (Collider* collider : _newcomers) {
        if (!INTERFACE_LAYERS.Contains(collider->GetObject().GetLayer())) _colliders.push_back(collider);
    }
    _newcomers.clear();
    return _colliders;
}

void Physics::Add(Collider& collider) {
    _newcomers.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
    std::erase(_newcomers, &collider);
    // A collider that never left the newcomers, or was dropped for its layer, cannot be in
    // another's touching list, so there is nothing more to undo.
    if (std::erase(_colliders, &collider) == 0) return;
    for (Collider* other : _colliders) std::erase(other->_touching, &collider);
    if (_dynamics) _dynamics->Forget(collider);
}

void Physics::Add(RigidBody& body) {
    _bodies.push_back(&body);
}

void Physics::Remove(RigidBody& body) {
    std::erase(_bodies, &body);
    if (_dynamics) _dynamics->Forget(body);
}

void Physics::OnFixedStep() {
    // This also holds for an empty list, so the Dynamics goes when the last body does.
    if (std::ranges::all_of(_bodies, &RigidBody::IsKinematic)) {
        _dynamics.reset();
    } else {
        if (!_dynamics) _dynamics = std::make_unique<Dynamics>();
        _dynamics->Step(_bodies, Colliders());
    }

    // A handler could take the physics into another step, which must not write into the list being read.
    std::vector<Contact> contacts = std::exchange(_contacts, {});
    contacts.clear();
    // All contacts are gathered before the first handler runs, because a handler may add or remove
    // colliders and so change the list walked here.
    for (Collider* collider : Colliders()) {
        if (collider->Entered.HasHandlers() || collider->Exited.HasHandlers()) FindContacts(*collider, contacts);
    }
    for (const auto& [watcher, other, hasEntered] : contacts) {
        // An earlier handler may have taken either out of the scene.
        if (!watcher || !other || !watcher->IsLive() || !other->IsLive()) continue;
        const Event<Collider&>& event = hasEntered ? watcher->Entered : watcher->Exited;
        Guarded(*watcher, [&, &other = *other](Component&) { event.Raise(other); });
    }
    _contacts = std::move(contacts);
}

// Exits are sought among the remembered contacts before new ones are added, so a pair is reported
// at most once a step. It reads the collider list directly and relies on the caller having let the
// newcomers in.
void Physics::FindContacts(Collider& watcher, std::vector<Contact>& contacts) {
    std::erase_if(watcher._touching, [&](const Ref<Collider>& other) {
        if (AreTouching(watcher, *other)) return false;
        contacts.push_back({&watcher, other, false});
        return true;
    });
    for (Collider* other : _colliders) {
        if (!AreTouching(watcher, *other) || std::ranges::count(watcher._touching, Ref(other)) > 0) continue;
        watcher._touching.emplace_back(other);
        contacts.push_back({&watcher, other, true});
    }
}

}  // namespace engine
