// Makes the components of the standard interface known by name.
#pragma once

namespace engine {

void RegisterUiTypes();

}  // namespace engine
