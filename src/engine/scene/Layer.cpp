/*
 * Reads a layer mask from content, either from one of two words or by joining the bits of listed
 * layers.
 */
#include "engine/scene/Layer.h"

#include "engine/content/ContentReader.h"

namespace engine {

void LayerMask::Read(const Node& node, ContentReader& reader) {
    if (node.IsScalar() && node.text == "All") {
        *this = All();
        return;
    }
    if (node.IsScalar() && node.text == "World") {
        *this = World();
        return;
    }
    // Drops earlier bits; a list of Player (5) and Wall (7) then gives 32 | 128 = 160.
    bits = 0;
    for (const Node& layer : node.AsList()) bits |= Of({reader.Read<Layer>(layer)}).bits;
}

}  // namespace engine
