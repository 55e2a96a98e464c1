// Makes the classes of models and their effects known by name.
#pragma once

namespace engine {

void RegisterModelTypes();

}  // namespace engine
