// Bakes one atlas: `<name>.pixels`, and `<name>.sheet`, which lists where each picture lies in it.
// The sheet's first line is a digest of what went in. Each further line is
// `x y width height left top right bottom name`: pixels from the top left, then the nine-slice border.
#pragma once

#include <filesystem>

#include "tools/bake/AtlasList.h"

namespace bake {

/// Returns false when what is there was made from the same pictures. Throws when they are broken or do not fit.
bool BakeAtlas(const AtlasRecipe& recipe, const std::filesystem::path& outputFolder);

}  // namespace bake
