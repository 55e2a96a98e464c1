/*
 * Passes Camera, Material and MeshRenderer, each with its own Describe, to one Register call.
 */
#include "engine/render/RenderTypes.h"

#include "engine/content/ContentReader.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void RegisterRenderTypes() {
    Register<Camera, Material, MeshRenderer>();
}

}  // namespace engine
