// Makes the classes of physics known by name.
#pragma once

namespace engine {

void RegisterPhysicsTypes();

}  // namespace engine
