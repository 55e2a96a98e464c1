// Makes the classes of drawing known by name.
#pragma once

namespace engine {

void RegisterRenderTypes();

}  // namespace engine
