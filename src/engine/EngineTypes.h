#pragma once

namespace engine {

/// Makes the engine's components and records known to content files.
void RegisterEngineTypes();

}  // namespace engine
