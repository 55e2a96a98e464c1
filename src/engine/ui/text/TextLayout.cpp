/*
 * Works in two stages. Update parses the text, measures it in font sizes and tries sizes downwards
 * until the lines fit the room. Paint turns those lines into glyph quads in screen pixels, and
 * keeps them until the canvas scale, the font's generation or the layout changes. As line breaking
 * never looks at the canvas scale, the breaks do not depend on the screen.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/text/Unicode.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

constexpr float SLACK = 0.01f;  // units; what fits exactly is not broken by rounding

constexpr std::u32string_view NEVER_FIRST =
    U"、。，．・：；？！ー…）」』】ぁぃぅぇぉっゃゅょァィゥェォッャュョ々,.:;?!)%";
constexpr std::u32string_view NEVER_LAST = U"（「『【(";

bool IsSpace(char32_t character) {
    return character == U' ' || character == U'\u3000';
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // No break comes before a space, so spaces stay at the end of the line that they follow.
    if (IsSpace(after)) return false;
    if (IsSpace(before) || (before == U'-' && IsLetter(after))) return true;
    // The two lists bind only breaks beside CJK characters; after a space any character but
    // another space may begin a line.
    return (IsCjk(before) || IsCjk(after)) && NEVER_FIRST.find(after) == std::u32string_view::npos &&
           NEVER_LAST.find(before) == std::u32string_view::npos;
}

}  // namespace

void TextLayout::Update(std::string_view text, const TextStyle& style, Rect room) {
    if (text == _text && style == _style && room == _room) return;
    _text = text;
    _style = style;
    _room = room;
    // Marks the quads as stale, so that the next Paint places them anew.
    _quadScale = 0;

    ParseMarkup(text, style.style, _characters);
    _advances.clear();
    for (const StyledCharacter& each : _characters) {
        // Measured at size 1, so that trying another font size only needs a multiplication.
        _advances.push_back(style.font->Advance(each.character, 1, each.style));
    }

    _size = Clamp(style.largestSize, 1, Font::LARGEST_SIZE);
    // If even the smallest size does not fit, its lines are kept and `_overflows` stays true.
    const int smallest = Clamp(style.smallestSize, 1, _size);
    while (!BreakLines(_size) && _size > smallest) --_size;

    float width = 0;
    for (const Line& line : _lines) width = std::max(width, line.width * _size);
    const Vec2 size{width, HeightAt(_size)};
    const Vec2 lowerLeft = room.Min() + (room.Size() - size) * ShareOf(style.align);
    _extent = Rect::Between(lowerLeft, lowerLeft + size);
}

/// Returns whether the text fits.
bool TextLayout::BreakLines(int size) {
    // The room in font sizes: 200 units at size 20 hold 10.
    const float width = (_room.width + SLACK) / size;
    _lines.clear();
    _overflows = false;
    // TakeLine takes at least one character, so this moves on even in a room of no width. An empty
    // text gives no lines.
    for (int begin = 0; begin < std::ssize(_characters); begin = _lines.back().end) {
        _lines.push_back(TakeLine(begin, _style.wraps ? width : UNLIMITED, _overflows));
        // Catches long lines that do not wrap, and a single character wider than the room.
        if (_lines.back().width > width) _overflows = true;
    }
    if (HeightAt(size) > _room.height + SLACK) _overflows = true;
    return !_overflows;
}

TextLayout::Line TextLayout::TakeLine(int begin, float width, bool& breaksWord) const {
    Line line{begin, begin, 0};
    std::optional<Line> atLastBreak;
    float pen = 0;
    for (int i = begin; i < std::ssize(_characters); ++i) {
        const char32_t character = _characters[i].character;
        // The line feed belongs to the line that it ends, but adds no width.
        if (character == U'\n') return {begin, i + 1, line.width};
        if (i > begin && MayBreakBetween(_characters[i - 1].character, character)) atLastBreak = line;

        pen += _advances[i];
        // Spaces may hang over the edge, and the first character is taken however wide it is.
        if (!IsSpace(character) && pen > width && i > begin) {
            // With no earlier place to break, the word is cut before this character, which counts
            // as not fitting.
            if (!atLastBreak) breaksWord = true;
            return atLastBreak.value_or(line);
        }
        line = {begin, i + 1, IsSpace(character) ? line.width : pen};
    }
    return line;
}

float TextLayout::HeightAt(int size) const {
    // The first line counts one size and each further one the spacing: three lines at size 20 and
    // spacing 1.2 are 68 high.
    return _lines.empty() ? 0 : size * (1 + _style.lineSpacing * (_lines.size() - 1));
}

std::string TextLayout::PlainText() const {
    std::string text;
    for (const StyledCharacter& each : _characters) AppendUtf8(text, each.character);
    return text;
}

void TextLayout::PlaceGlyphs(float scale) {
    Font& font = *_style.font;
    _quads.clear();
    _quadScale = scale;
    // Noted before any glyph is fetched, so that Paint can tell whether fetching changed the font.
    _quadGeneration = font.Generation();

    const int pixelSize = Clamp(RoundToInt(_size * scale), 1, Font::LARGEST_SIZE);
    // Capitals stand in the middle of their line, which is what the eye takes for centred.
    float baseline = _extent.y + _extent.height - _size * (1 + font.CapHeight()) / 2;
    for (const Line& line : _lines) {
        float pen = _extent.x + (_extent.width - line.width * _size) * ShareOf(_style.align).x;
        for (int i = line.begin; i < line.end; ++i) {
            const auto& [character, style, color] = _characters[i];
            const auto [isAvailable, box, uv, advance] = font.GetGlyph(character, pixelSize, style);
            // Glyphs start on whole pixels. A visible glyph's box has a negative height: with y 12
            // and height -12, the area starts at the baseline and is 12 high.
            const Rect area{Round(pen * scale) + box.x, Round(baseline * scale) + box.y + box.height, box.width,
                            -box.height};
            if (area.height > 0) _quads.push_back({area, uv, color});
            // The pen moves by the measured advance, not the glyph's own, so rounding does not add
            // up and the line keeps its width. Glyphs without a quad move it too.
            pen += _advances[i] * _size;
        }
        baseline -= _size * _style.lineSpacing;
    }
}

void TextLayout::Paint(UiPainter& painter, const UiPlacement& placement, Color32 color) {
    if (_lines.empty() || !placement.Shown(_extent)) return;
    const Font& font = *_style.font;
    if (_quadScale != placement.canvasScale || _quadGeneration != font.Generation()) {
        PlaceGlyphs(placement.canvasScale);
        // The font changed while the glyphs were fetched, so earlier quads may no longer match its
        // texture. The older number stays noted, and the next Paint places them again.
        if (_quadGeneration != font.Generation()) painter.StartOver();
    }

    // From a whole pixel, so that an unscaled text is sharp.
    UiPlacement inPixels = placement;
    inPixels.origin = glm::round(placement.origin);
    // The quads are already in screen pixels, so the canvas scale must come out of the axes or it
    // would count twice.
    inPixels.xAxis /= placement.canvasScale;
    inPixels.yAxis /= placement.canvasScale;

    painter.Use(font.GetMaterial().get(), font.GetTexture());
    for (const Quad& quad : _quads) {
        Color32 ink = quad.color.value_or(color);
        // A tag's colour fades with the text: alpha 128 in a text of alpha 128 gives 64.
        if (quad.color) ink.a = static_cast<std::uint8_t>(ink.a * color.a / 255);
        painter.Quad(inPixels, quad.area, quad.uv, ink);
    }
}

}  // namespace engine
