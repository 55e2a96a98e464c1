/*
 * Loads margins from content, written either as a map of named fields or as one vector of four.
 */
#include "kit/core/zdTypes.h"

#include "engine/content/ContentReader.h"

void zdMargins::Describe(engine::TypeBuilder<zdMargins>& type) {
    type.Field("left", &zdMargins::left)
        .Field("right", &zdMargins::right)
        .Field("top", &zdMargins::top)
        .Field("bottom", &zdMargins::bottom);
}

void zdMargins::Read(const engine::Node& node, engine::ContentReader& reader) {
    if (node.IsMap()) {
        reader.ReadFields(node, engine::InstanceOf(*this));
        return;
    }
    // The vector runs left, top, right, bottom, so (1, 2, 3, 4) gives right 3 and top 2.
    const glm::ivec4 sides(node.AsVec4());
    *this = {.left = sides[0], .right = sides[2], .top = sides[1], .bottom = sides[3]};
}
