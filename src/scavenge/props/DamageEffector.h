// Watches one part of a prop and, once it has been moved more than a little from where it stood, plays the prop's
// effects and sound once and raises OnDamage. An announcer on the same prop falls silent on it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleEffect;
}

class DamageEffector : public engine::Component {
public:
    using DamageHandler = engine::Event<>;

    static void Describe(engine::TypeBuilder<DamageEffector>& type);

    DamageHandler OnDamage;

    void OnFirstActivation() override;
    bool Fired() const { return _fired; }

private:
    engine::Routine WatchTarget();
    void Fire();

    engine::Ref<engine::Object> _target;
    std::vector<engine::Ref<engine::ParticleEffect>> _effector;
    std::string _soundName;
    std::string _achievementToUnlock;
    float _maxDistance = 0.5f;
    bool _fired = false;
};
