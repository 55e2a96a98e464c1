// The little shows around the player: dust trails while running, stars at a bump or a grab.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class ParticleEffect;
}

/// On, it throws for as long as it stays on; off, it stops throwing and lets its particles fly out.
void SwitchTrail(engine::ParticleEffect& trail, bool on);

/// Plays a pooled effect at a point, under the main camera so that it stays in view; without a camera, where it is.
void PlayEffectAt(engine::ParticleEffect& effect, engine::Vec3 position);
