/*
 * Hands the concrete physics classes to reflection in a single call; a new one has to be added to
 * this list.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflection/Reflection.h"

namespace engine {

void RegisterPhysicsTypes() {
    Register<BoxCollider, SphereCollider, CharacterController, RigidBody>();
}

}  // namespace engine
