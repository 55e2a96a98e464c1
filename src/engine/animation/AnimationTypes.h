// Makes the classes of animation known by name.
#pragma once

namespace engine {

void RegisterAnimationTypes();

}  // namespace engine
