/*
 * Turns marked-up UTF-8 into a flat list of characters, each with its final style and colour. The
 * parser walks the text once and keeps the open tags as two counters and a stack of colours. What
 * is not recognised as a tag passes through as text.
 */
#include "engine/ui/text/Markup.h"

#include <array>
#include <charconv>

#include "engine/text/Format.h"
#include "engine/text/Unicode.h"

namespace engine {
namespace {

constexpr std::string_view COLOR_TAG = "color=";

// Red and yellow are the printed inks of the game's pictures, not the screen's pure colours.
constexpr std::array<std::pair<std::string_view, Color32>, 4> NAMED_COLORS{{
    {"white", WHITE32},
    {"black", {0, 0, 0}},
    {"red", {217, 72, 43}},
    {"yellow", {229, 168, 59}},
}};

std::optional<Color32> ParseColor(std::string_view text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    for (const auto& [name, color] : NAMED_COLORS) {
        if (EqualsIgnoringCase(name, text)) return color;
    }

    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return {};
    std::uint32_t bits = 0;
    // All the digits must be read: "#12G456" stops at the G and is no colour.
    if (std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size())
        return {};
    // Without alpha the colour is opaque: #FF8000 becomes FF8000FF, which splits into 255, 128, 0
    // and 255.
    if (!hasAlpha) bits = bits << 8 | 0xFF;
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return Color32{byte(24), byte(16), byte(8), byte(0)};
}

/// The tags that are open.
struct OpenTags {
    /// Returns whether it was a tag.
    bool Read(std::string_view tag) {
        if (tag == "b" || tag == "i") {
            ++(tag == "b" ? bold : italic);
        } else if (tag == "/b" || tag == "/i") {
            int& count = tag == "/b" ? bold : italic;
            // A stray end tag is swallowed but must not take the count below zero, or the next
            // start tag would have no effect.
            count = std::max(count - 1, 0);
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (tag.starts_with(COLOR_TAG)) {
            // An unreadable colour is pushed too, as none. Its end tag then closes it and not an
            // outer colour, and the text inside has its own colour.
            colors.push_back(ParseColor(tag.substr(COLOR_TAG.size())));
        } else {
            return false;
        }
        return true;
    }

    StyledCharacter Style(char32_t character, FontStyle baseStyle) const {
        int style = static_cast<int>(baseStyle);
        if (bold > 0) style |= static_cast<int>(FontStyle::Bold);
        if (italic > 0) style |= static_cast<int>(FontStyle::Italic);
        return {character, static_cast<FontStyle>(style), colors.empty() ? std::nullopt : colors.back()};
    }

    int bold = 0;
    int italic = 0;
    std::vector<std::optional<Color32>> colors;
};

}  // namespace

void ParseMarkup(std::string_view text, FontStyle baseStyle, std::vector<StyledCharacter>& characters) {
    characters.clear();
    OpenTags tags;
    for (std::size_t offset = 0; offset < text.size();) {
        // When the brackets hold no tag, just the "<" is taken as text and reading goes on right
        // after it. In "<<b>" the first "<" is shown and the <b> still works.
        const std::size_t end = text[offset] == '<' ? text.find('>', offset) : std::string_view::npos;
        if (end != std::string_view::npos && tags.Read(text.substr(offset + 1, end - offset - 1))) {
            offset = end + 1;
        } else {
            characters.push_back(tags.Style(NextCharacter(text, offset), baseStyle));
        }
    }
}

}  // namespace engine
