/*
 * Turns attribute values into sizes, colours, alignments and borders. Words are looked up in small
 * tables that pair a name with a value, and each reader supplies its own fallback for a name that
 * is absent. The functions hold no state, so they may be called in any order.
 */
#include "kit/text/markup/zdMarkupStyle.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/text/Format.h"
#include "engine/text/Unicode.h"

namespace {

template <class T>
struct Named {
    std::string_view name;
    T value;
};

// Compares names exactly, so a caller that wants to accept any case must lower the name first, as
// ParseColor does.
template <class T, std::size_t N>
T LookUp(const Named<T> (&table)[N], std::string_view name, T fallback) {
    const auto* found = std::ranges::find(table, name, &Named<T>::name);
    return found == std::end(table) ? fallback : found->value;
}

constexpr engine::Color Rgb(float red, float green, float blue) {
    return {red / 255, green / 255, blue / 255, 1};
}

constexpr engine::Color RED = Rgb(255, 0, 0);

constexpr Named<engine::Color> COLORS[] = {
    {"aqua", Rgb(0, 255, 255)},     {"black", Rgb(0, 0, 0)},       {"blue", Rgb(0, 0, 255)},
    {"cyan", Rgb(0, 255, 255)},     {"fuchsia", Rgb(255, 0, 255)}, {"gray", Rgb(127.5f, 127.5f, 127.5f)},
    {"green", Rgb(0, 255, 0)},      {"lime", Rgb(0, 255, 0)},      {"magenta", Rgb(255, 0, 255)},
    {"maroon", Rgb(128, 0, 0)},     {"navy", Rgb(0, 0, 128)},      {"olive", Rgb(128, 128, 0)},
    {"orange", Rgb(255, 165, 0)},   {"purple", Rgb(128, 0, 128)},  {"red", RED},
    {"silver", Rgb(192, 192, 192)}, {"teal", Rgb(0, 128, 128)},    {"white", Rgb(255, 255, 255)},
    {"yellow", Rgb(255, 235, 4)},
};

/// Blanks at either end make empty parts.
std::vector<std::string> SplitAtBlanks(std::string_view text) {
    // Starts with one empty part, and each run of blanks opens another: " 4  8" gives "", "4" and
    // "8". A caller that counts parts counts the empty ones too.
    std::vector<std::string> parts(1);
    bool afterBlank = false;
    for (const char32_t character : engine::ToUtf32(text)) {
        const bool isBlank = engine::IsWhiteSpace(character);
        if (isBlank && !afterBlank) parts.emplace_back();
        if (!isBlank) engine::AppendUtf8(parts.back(), character);
        afterBlank = isBlank;
    }
    return parts;
}

}  // namespace

std::optional<std::uint32_t> ParseHexNumber(std::string_view digits) {
    digits = engine::Trim(digits);
    std::uint32_t number = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, number, 16);
    // from_chars stops quietly at the first character it cannot use, so "12G" is caught only by
    // the check that it reached the end. No digits at all, or a number beyond 32 bits, sets the
    // error.
    if (error != std::errc() || end != last) return std::nullopt;
    return number;
}

int zdMarkupStyle::ParseSize(std::string_view value, int baseValue) {
    if (value.ends_with('%')) {
        const std::optional<int> percent = engine::ParseInt(value.substr(0, value.size() - 1));
        // The float divisor matters, since 50 / 100 in integers would be 0. "50%" of 15 is 7.5 and
        // is cut to 7.
        return percent ? engine::TruncateToInt(*percent / 100.0f * baseValue) : baseValue;
    }
    if (value.ends_with("px")) value.remove_suffix(2);
    return engine::ParseInt(value).value_or(baseValue);
}

engine::Color zdMarkupStyle::ParseColor(std::string_view value, engine::Color defaultColor) {
    // An unknown name falls back to the caller's default, whereas a bad number after "#" gives red
    // whatever the default is.
    if (!value.starts_with('#')) return LookUp(COLORS, engine::AsciiLower(value), defaultColor);
    const std::optional<std::uint32_t> number = ParseHexNumber(value.substr(1));
    return number ? engine::ToColor(UIntToColor(*number)) : RED;
}

engine::Color32 zdMarkupStyle::UIntToColor(std::uint32_t rgb) {
    // Each cast keeps the lowest eight bits: 0xFF8000 gives 255, 128 and 0. Bits above the lower
    // 24 are dropped.
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

zdMarkupTextAlign zdMarkupStyle::ParseTextAlignment(std::string_view value) {
    using enum zdMarkupTextAlign;
    constexpr Named<zdMarkupTextAlign> NAMES[] = {{"right", Right}, {"center", Center}, {"justify", Justify}};
    // "left" needs no entry, because it is also what an unknown word gives.
    return LookUp(NAMES, value, Left);
}

zdMarkupVerticalAlign zdMarkupStyle::ParseVerticalAlignment(std::string_view value) {
    using enum zdMarkupVerticalAlign;
    constexpr Named<zdMarkupVerticalAlign> NAMES[] = {
        {"top", Top}, {"center", Middle}, {"middle", Middle}, {"bottom", Bottom}};
    // "baseline" is likewise covered by the fallback. The value None cannot come from markup
    // through this reader.
    return LookUp(NAMES, value, Baseline);
}

zdMarkupTextDecoration zdMarkupStyle::ParseTextDecoration(std::string_view value) {
    using enum zdMarkupTextDecoration;
    constexpr Named<zdMarkupTextDecoration> NAMES[] = {
        {"underline", Underline}, {"overline", Overline}, {"line-through", LineThrough}};
    return LookUp(NAMES, value, None);
}

engine::FontStyle zdMarkupStyle::ParseFontStyle(std::string_view value, engine::FontStyle baseStyle) {
    using enum engine::FontStyle;
    const bool isBold = baseStyle == Bold || baseStyle == BoldItalic;
    const bool isItalic = baseStyle == Italic || baseStyle == BoldItalic;
    // Keeps the other half of the base style: "bold" on Italic gives BoldItalic, and "bold" on
    // Bold changes nothing. An unknown word returns the base style as it is.
    if (value == "bold") return isItalic ? BoldItalic : Bold;
    if (value == "italic") return isBold ? BoldItalic : Italic;
    return value == "normal" ? Normal : baseStyle;
}

zdMarkupBorders zdMarkupBorders::Parse(std::string_view value) {
    const std::vector<std::string> parts = SplitAtBlanks(value);
    // Too many sizes void the whole value, leaving all four sides at 0.
    if (parts.size() > 4) return {};
    // A size that is present but unreadable counts as 0; only a missing one takes the value of the
    // opposite side.
    const auto side = [&](std::size_t index, int opposite) {
        return index < parts.size() ? zdMarkupStyle::ParseSize(parts[index], 0) : opposite;
    };
    zdMarkupBorders borders;
    // The order matters, as bottom falls back on top and left on right. "10 20" gives top 10,
    // right 20, bottom 10 and left 20, while "10" alone fills all four.
    borders.top = side(0, 0);
    borders.right = side(1, borders.top);
    borders.bottom = side(2, borders.top);
    borders.left = side(3, borders.right);
    return borders;
}

std::string zdMarkupBorders::ToString() const {
    // Left is printed before bottom, unlike the clockwise order that Parse reads, so the output is
    // not input for it.
    return fmt::format("[T:{},R:{},L:{},B:{}]", top, right, left, bottom);
}
