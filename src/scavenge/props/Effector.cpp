/*
 * Copies a template to a point in the scene, and for a breakable prop does so when its hit points
 * run out. Hit lowers the points and calls Activate at zero; the derived Activate spawns the copy
 * through the base class, plays the sound and destroys the prop.
 */
#include "scavenge/props/Effector.h"

#include <algorithm>

#include "data/GlobalTools.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"

using namespace engine;

void Effector::Describe(TypeBuilder<Effector>& type) {
    type.Field("_effector", &Effector::_effector)
        .Field("_spawnPoint", &Effector::_spawnPoint)
        .Field("_spawnPointOffset", &Effector::_spawnPointOffset)
        .Property("SpawnPointOffset", &Effector::SpawnPointOffset, &Effector::SetSpawnPointOffset)
        .Method("Activate", &Effector::Activate);
}

void Effector::Initialize() {
    if (!_spawnPoint) _spawnPoint = &GetTransform();
}

void Effector::Activate() {
    if (!_effector) return;
    const Transform& point = _spawnPoint ? *_spawnPoint : GetTransform();
    // The offset is added along the world's axes and is not turned with the point: from (2, 0, 3)
    // with an offset of (0, 1, 0) the copy stands at (2, 1, 3), whatever the rotation.
    _effector->Copy(point.Position() + _spawnPointOffset, point.Rotation());
}

void DestructionEffector::Describe(TypeBuilder<DestructionEffector>& type) {
    type.Base<Effector>()
        .Field("_soundName", &DestructionEffector::_soundName)
        .Field("_startHitpoints", &DestructionEffector::_startHitpoints)
        .Method("Hit", &DestructionEffector::Hit)
        .Property("CurrentHitpoints", &DestructionEffector::CurrentHitpoints);
}

// This replaces the base class's OnCreated, so Initialize has to be called here for the spawn
// point to be set.
void DestructionEffector::OnCreated() {
    Initialize();
    _currentHitpoints = _startHitpoints;
    // Always a unit above the point, whatever was authored.
    _spawnPointOffset = {0, 1, 0};
}

void DestructionEffector::Hit(int points) {
    // From 70 points a hit of 90 leaves 0, not -20, and negative points cannot raise it above the
    // start. The clamp needs _startHitpoints to be 0 or more.
    _currentHitpoints = std::clamp(_currentHitpoints - points, 0, _startHitpoints);
    if (_currentHitpoints <= 0) Activate();
}

void DestructionEffector::Activate() {
    // Further hits at zero points call this again; a prop already on its way out must not spawn a
    // second copy.
    if (IsDoomed()) return;
    Effector::Activate();
    // On a source of the pool: the prop's own goes with it.
    if (!_soundName.empty()) GlobalTools::PlaySound(_soundName);
    // Last, because the copy is placed by this prop's transform or its spawn point.
    GetObject().Destroy();
}
