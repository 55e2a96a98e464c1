// Spawns a copy of its template at a point: the puff of a broken prop, the splash at the hatch.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Effector : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Effector>& type);

    void OnCreated() override { Initialize(); }

    /// Its own transform is the point unless one is given.
    virtual void Initialize();
    virtual void Activate();

    engine::Vec3 SpawnPointOffset() const { return _spawnPointOffset; }
    void SetSpawnPointOffset(engine::Vec3 value) { _spawnPointOffset = value; }

protected:
    engine::Ref<engine::Object> _effector;
    engine::Ref<engine::Transform> _spawnPoint;
    engine::Vec3 _spawnPointOffset{0};
};

/// Gives a pushable prop hit points; the player's bumps take them, and at none the prop breaks and is gone.
class DestructionEffector : public Effector {
public:
    static void Describe(engine::TypeBuilder<DestructionEffector>& type);

    void OnCreated() override;

    void Hit(int points);
    void Activate() override;
    int CurrentHitpoints() const { return _currentHitpoints; }

private:
    std::string _soundName;
    int _startHitpoints = 100;
    int _currentHitpoints = 100;
};
