/*
 * Registers the prop components with the engine, the base classes Effector and Announcer ahead of
 * those derived from them.
 */
#include "scavenge/props/PropTypes.h"

#include "engine/reflection/Reflection.h"
#include "scavenge/props/Announcer.h"
#include "scavenge/props/DamageEffector.h"
#include "scavenge/props/Effector.h"

void RegisterPropTypes() {
    engine::Register<Effector, DestructionEffector, DamageEffector, Announcer, TVAnnouncer>();
}
