// How the kit's containers and value controls draw their one background sprite over their whole area.
#pragma once

#include <string>

#include "kit/core/zdControl.h"

class zdAtlas;

namespace zdBackground {

/// Draws the atlas item over the whole control, as a nine-slice when it has a border, and gives the buffer the atlas's
/// material. Returns false, drawing nothing, without an atlas or an item of that name.
bool Draw(const zdControl& control, zdRenderData& buffer, zdAtlas* atlas, const std::string& sprite,
          engine::Color32 shadedColor);

}  // namespace zdBackground
