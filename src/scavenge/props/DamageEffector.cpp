/*
 * Waits for a prop's target to leave its place and then answers once. OnFirstActivation silences
 * the effects and starts WatchTarget, which compares positions every half second and calls Fire
 * when the distance is too great. Fire ends in OnDamage, and the watching ends with it.
 */
#include "scavenge/props/DamageEffector.h"

#include <glm/geometric.hpp>

#include "data/GlobalTools.h"
#include "data/options/Settings.h"
#include "engine/model/ParticleEffect.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"

using namespace engine;

void DamageEffector::Describe(TypeBuilder<DamageEffector>& type) {
    type.Field("_target", &DamageEffector::_target)
        .Field("_effector", &DamageEffector::_effector)
        .Field("_soundName", &DamageEffector::_soundName)
        .Field("_achievementToUnlock", &DamageEffector::_achievementToUnlock)
        .Field("_maxDistance", &DamageEffector::_maxDistance)
        .Event("OnDamage", &DamageEffector::OnDamage);
}

void DamageEffector::OnFirstActivation() {
    for (const Ref<ParticleEffect>& effect : _effector) {
        if (!effect) continue;
        effect->GetObject().SetActive(false);
        effect->Stop();
    }
    StartRoutine(WatchTarget());
}

Routine DamageEffector::WatchTarget() {
    if (!_target) co_return;
    // Taken before the first wait, so movement in the opening second and a half counts too. The
    // distance is always measured from here: shifts of 0.3 and 0.3 the same way make 0.6 and pass
    // a limit of 0.5, while a target that has come back by the next check goes unnoticed.
    const Vec3 start = _target->GetTransform().Position();
    co_await Seconds(1);
    co_await Seconds(0.5f);
    for (;;) {
        // A target that is gone, broken by a bump, counts as nothing more.
        if (!_target) co_return;
        if (glm::distance(_target->GetTransform().Position(), start) > _maxDistance) {
            Fire();
            co_return;
        }
        co_await Seconds(0.5f);
    }
}

void DamageEffector::Fire() {
    _fired = true;
    if (!_achievementToUnlock.empty()) {
        if (auto settings = Settings::Data()) settings->PlayerProfile().UnlockAchievement(_achievementToUnlock);
    }
    for (const Ref<ParticleEffect>& effect : _effector) {
        if (!effect) continue;
        // Switched off in OnFirstActivation, so the object has to be active again before its
        // effect plays.
        effect->GetObject().SetActive(true);
        effect->Play();
    }
    if (!_soundName.empty()) GlobalTools::PlaySound(_soundName, false, 0, 1, 1, &GetObject());
    // Raised last, when _fired is set and the effects and sound have been started.
    OnDamage.Raise();
}
