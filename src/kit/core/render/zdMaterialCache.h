// Gives every draw call a material of its own, so that each can carry its own render queue and clip region. After a
// reset the first user of a material gets that material, and the others get copies that are kept from frame to frame.
#pragma once

#include <memory>

namespace engine {
class Material;
}

namespace zdMaterialCache {

std::shared_ptr<engine::Material> Lookup(const std::shared_ptr<engine::Material>& baseMaterial);

/// Starts handing the materials out afresh, and forgets those that nobody else holds any more.
void Reset();

void Clear();

}  // namespace zdMaterialCache
