// The style that flows down a rich text's tree, and the readers of the attribute values that change it.
// The readers never fail: what they do not understand leaves the base value or gives the default.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/font/Font.h"

class zdAtlas;
class zdDynamicFont;
class zdRichTextLabel;

enum class zdMarkupTextDecoration : std::uint8_t { None, Underline, Overline, LineThrough };
enum class zdMarkupTextAlign : std::uint8_t { Left, Right, Center, Justify };
enum class zdMarkupVerticalAlign : std::uint8_t { Baseline, Top, Middle, Bottom, None };

inline engine::EnumNames NamesOf(zdMarkupTextAlign) {
    return {"Left", "Right", "Center", "Justify"};
}

struct zdMarkupStyle {
    zdMarkupStyle() = default;
    zdMarkupStyle(engine::Ref<zdDynamicFont> font, int fontSize, engine::FontStyle fontStyle)
        : Font(font), FontSize(fontSize), FontStyle(fontStyle) {}

    /// A whole number of pixels, with or without "px", or a whole percentage of `baseValue`.
    static int ParseSize(std::string_view value, int baseValue);
    /// "#RRGGBB" or one of nineteen names. Digits that are not hexadecimal give red.
    static engine::Color ParseColor(std::string_view value, engine::Color defaultColor);
    static engine::Color32 UIntToColor(std::uint32_t rgb);
    static zdMarkupTextAlign ParseTextAlignment(std::string_view value);
    static zdMarkupVerticalAlign ParseVerticalAlignment(std::string_view value);
    static zdMarkupTextDecoration ParseTextDecoration(std::string_view value);
    /// "bold" and "italic" add to the base style; "normal" clears it.
    static engine::FontStyle ParseFontStyle(std::string_view value, engine::FontStyle baseStyle);

    int LineHeight() const { return lineHeight == 0 ? FontSize : std::max(FontSize, lineHeight); }
    void SetLineHeight(int value) { lineHeight = value; }

    int Version = 0;
    engine::Ref<zdRichTextLabel> Host;
    engine::Ref<zdAtlas> Atlas;
    engine::Ref<zdDynamicFont> Font;
    int FontSize = 0;  // pixels
    engine::FontStyle FontStyle = engine::FontStyle::Normal;
    zdMarkupTextDecoration TextDecoration = zdMarkupTextDecoration::None;  // carried, but not drawn
    zdMarkupTextAlign Align = zdMarkupTextAlign::Left;
    zdMarkupVerticalAlign VerticalAlign = zdMarkupVerticalAlign::Baseline;
    engine::Color Color = engine::WHITE;
    engine::Color BackgroundColor = engine::CLEAR;
    float Opacity = 1;  // the alpha of every colour that an attribute sets
    bool PreserveWhitespace = false;
    bool Preformatted = false;  // lines never break for width
    int WordSpacing = 0;
    int CharacterSpacing = 0;
    int lineHeight = 0;  // 0 follows the font size
};

/// Up to 32 bits of hexadecimal digits and nothing else but blanks around them.
std::optional<std::uint32_t> ParseHexNumber(std::string_view digits);

/// The margins or the padding of a box, in pixels.
struct zdMarkupBorders {
    zdMarkupBorders() = default;
    zdMarkupBorders(int left, int right, int top, int bottom) : left(left), top(top), right(right), bottom(bottom) {}

    /// One to four sizes, clockwise from the top; a missing side repeats the opposite one.
    static zdMarkupBorders Parse(std::string_view value);

    // Floats, because the markup may give sides whose sum no integer holds.
    float horizontal() const { return static_cast<float>(left) + static_cast<float>(right); }
    float vertical() const { return static_cast<float>(top) + static_cast<float>(bottom); }
    std::string ToString() const;

    int left = 0, top = 0, right = 0, bottom = 0;
};
