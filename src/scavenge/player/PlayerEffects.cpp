/*
 * Starts and stops particle effects for the player, either as a lasting trail or as a show at a
 * point.
 */
#include "scavenge/player/PlayerEffects.h"

#include "engine/model/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

using namespace engine;

void SwitchTrail(ParticleEffect& trail, bool on) {
    trail.SetLoops(on);
    trail.SetEmits(on);
    if (on) {
        trail.GetObject().SetActive(true);
        trail.Play();
    } else {
        trail.Stop();
    }
}

void PlayEffectAt(ParticleEffect& effect, Vec3 position) {
    Object& object = effect.GetObject();
    object.GetTransform().SetPosition(position);
    // The position is set first, since the new parent keeps the world placement that the effect
    // has by then.
    if (const Camera* camera = Camera::Main()) object.SetParent(&camera->GetObject(), Keep::WorldPlacement);
    object.SetActive(true);
    effect.Play();
}
