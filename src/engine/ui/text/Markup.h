// The little markup of the standard interface: <b>, <i> and <color=...> with their end tags. A colour is #RRGGBB,
// #RRGGBBAA, white, black, red or yellow. Anything else in angle brackets is text.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/font/Font.h"

namespace engine {

struct StyledCharacter {
    char32_t character;
    FontStyle style;
    std::optional<Color32> color;  // none for the text's own
};

/// Replaces what `characters` held.
void ParseMarkup(std::string_view text, FontStyle baseStyle, std::vector<StyledCharacter>& characters);

}  // namespace engine
