/*
 * Turns a text into measured tokens, groups them into lines, and gives derived renderers the steps
 * to draw them. LayOut comes first: it fills the characters, the tokens that look at them and the
 * lines that are spans of those tokens, and it keeps all three until the text or a setting
 * changes. BeginRender then prepares the colour stack and the buffer, TrackColor follows the tags,
 * and AddGlyph appends letters in the current colour. The clipping methods work afterwards on
 * quads that are already in the buffer.
 */
#include "kit/text/fonts/zdTokenRenderer.h"

#include <algorithm>

#include "engine/text/Unicode.h"
#include "kit/core/zdRenderData.h"
#include "kit/text/fonts/zdFontBase.h"
#include "kit/text/fonts/zdMarkupTokenizer.h"
#include "kit/text/markup/zdMarkupStyle.h"
#include "kit/text/sprites/zdAtlas.h"
#include "kit/text/sprites/zdQuad.h"

using engine::Color32;
using engine::Vec2;
using engine::Vec3;

namespace {

using enum zdMarkupTokenType;
using enum zdQuad::Corner;

const Vec2 OUTLINE_OFFSETS[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
constexpr int HEX_COLOR_LENGTH = 7;  // "#RRGGBB"

Color32 Multiply(Color32 a, Color32 b) {
    // White leaves the other colour unchanged, so the round trip through floats is skipped for
    // text without colour tags.
    if (a == engine::WHITE32) return b;
    return engine::ToColor32(engine::ToColor(a) * engine::ToColor(b));
}

// The quad is taken by value, so moving it leaves the caller's letter in place for the next copy.
void AppendMoved(zdRenderData& buffer, zdQuad quad, Vec2 offset, Color32 color) {
    quad.Place(Vec3(offset, 0));
    quad.AppendTo(buffer, color);
}

}  // namespace

void zdTokenRenderer::Release() {
    // The exchange clears the flag and reports its old value, which makes a second call do
    // nothing.
    if (!std::exchange(inUse, false)) return;
    Reset();
    // The settings compare fonts and atlases by address, so a layout kept for the next borrower
    // could match a different font at the same address.
    _laidOutWith.reset();
    ReturnToPool();
}

// Whatever affects a token's size or a line break must be listed here, or LayOut would return
// outdated lines. Colours, shadow and outline are left out because they affect only drawing.
zdTokenRenderer::LayoutSettings zdTokenRenderer::CurrentLayoutSettings() const {
    return {.font = Font.Get(),
            .spriteAtlas = InlineSpriteAtlas(),
            .maxSize = MaxSize,
            .textScale = TextScale,
            .characterSpacing = CharacterSpacing,
            .tabSize = TabSize,
            .processMarkup = ProcessMarkup,
            .wordWrap = WordWrap};
}

const std::vector<zdTokenRenderer::LineRenderInfo>& zdTokenRenderer::LayOut(std::string_view text) {
    const LayoutSettings settings = CurrentLayoutSettings();
    if (_laidOutWith == settings && text == _text) return lines;
    // Cleared before the work and set again after it, so that an exception halfway leaves no
    // layout that passes for complete.
    _laidOutWith.reset();
    _text = text;
    // The tokens view this member, and the lines view the token vector, so neither may change
    // without rebuilding what depends on it.
    _characters = engine::ToUtf32(text);
    tokens = ProcessMarkup ? zdMarkupTokenizer::Tokenize(_characters) : zdPlainTextTokenizer::Tokenize(_characters);
    for (zdMarkupToken& token : tokens) MeasureToken(token);
    BreakLines();
    _laidOutWith = settings;
    return lines;
}

void zdTokenRenderer::BreakLines() {
    lines.clear();
    for (std::size_t start = 0; start < tokens.size();) {
        // FindBreak's second index is always beyond `start`, so the loop ends. When there is no
        // room for another line, the last one takes all remaining tokens, line feeds included.
        const auto [end, next] =
            HasRoomForLine(static_cast<int>(lines.size())) ? FindBreak(start) : std::pair(tokens.size(), tokens.size());
        LineRenderInfo& line = lines.emplace_back(LineRenderInfo{std::span(tokens).subspan(start, end - start)});
        for (const zdMarkupToken& token : line.tokens) line.lineWidth += token.Width;
        start = next;
    }
}

/// The blanks at which a line wraps belong to no line, and a word longer than the box is never broken.
std::pair<std::size_t, std::size_t> zdTokenRenderer::FindBreak(std::size_t start) const {
    // Being equal to `start` means that no usable blank has been found. A blank that begins the
    // line does not count either, since breaking there would give an empty line.
    std::size_t lastWhitespace = start;
    float width = 0;
    for (std::size_t i = start; i < tokens.size(); ++i) {
        const zdMarkupToken& token = tokens[i];
        // The line feed stays in the line that it ends, so even a blank line has one token.
        if (token.TokenType == Newline) return {i + 1, i + 1};

        width += WrapWidth(token);
        const bool mayWrap = WordWrap && lastWhitespace > start && (token.TokenType == Text || IsSpriteTag(token));
        // With a box 100 wide and tokens of 40, a blank of 10 and 60, the sum reaches 110 at token
        // 2. The result is {1, 2}: the line keeps token 0, and the next starts at token 2. A sum
        // of exactly 100 wraps too.
        if (mayWrap && width >= MaxSize.x) return {lastWhitespace, lastWhitespace + 1};
        if (token.TokenType == Whitespace) lastWhitespace = i;
    }
    return {tokens.size(), tokens.size()};
}

float zdTokenRenderer::WidestLine() const {
    float widest = 0;
    for (const LineRenderInfo& line : lines) widest = std::max(widest, line.lineWidth);
    return widest;
}

float zdTokenRenderer::AlignmentOffset(const LineRenderInfo& line, float width) const {
    if (TextAlign == zdTextAlignment::Left || line.lineWidth < 1) return 0;
    // A line wider than the box gets no negative offset and starts at the left edge. With 200
    // available and a line of 150, right alignment gives 50 and centring 25.
    const float spare = std::max(0.0f, width - line.lineWidth);
    return TextAlign == zdTextAlignment::Right ? spare : spare / 2;
}

bool zdTokenRenderer::IsSpriteTag(const zdMarkupToken& token) {
    return token.TokenType == StartTag && token.Matches(U"sprite");
}

int zdTokenRenderer::SpriteWidth(const zdAtlas& atlas, const zdMarkupToken& tag, float height) {
    const zdAtlas::ItemInfo* item = atlas.Item(tag.GetAttribute(0).Value.Value());
    if (!item) return 0;
    // The region is a fraction of the texture, so this gives the item's size in pixels. An item of
    // 64 by 32 drawn 20 high is 40 wide.
    const Vec2 pixels = item->region.Size() * atlas.TextureSize();
    return engine::CeilToInt(FractionOf(height * pixels.x, pixels.y));
}

void zdTokenRenderer::BeginRender(zdRenderData& destination) {
    // The white entry at the bottom is neutral when multiplied, and TrackColor never pops it, so
    // MarkupColor always finds an entry.
    textColors.assign(1, engine::WHITE32);
    // With shadow and outline a letter takes 1 + 1 + 4 = 6 quads, or 24 vertices. The characters
    // of tags are counted too, and LayOut must have run for the count to fit the text.
    const int quadsPerLetter = 1 + Shadow + (Outline ? std::ssize(OUTLINE_OFFSETS) : 0);
    destination.EnsureCapacity(destination.Vertices.Count() +
                               static_cast<int>(_characters.size()) * quadsPerLetter * 4);
}

void zdTokenRenderer::TrackColor(const zdMarkupToken& token) {
    if (token.TokenType == StartTag && token.Matches(U"color")) {
        // A tag without a usable value still pushes an entry, so that its end tag does not remove
        // the colour of an enclosing tag.
        textColors.push_back(WithOpacity(ParseColorTag(token)));
    } else if (token.TokenType == EndTag && token.Matches(U"color") && textColors.size() > 1) {
        textColors.pop_back();
    }
}

Color32 zdTokenRenderer::ParseColorTag(const zdMarkupToken& tag) const {
    if (tag.AttributeCount() != 1) return engine::WHITE32;
    const zdMarkupToken& value = tag.GetAttribute(0).Value;
    // The length is tested first, because indexing an empty value would throw.
    if (value.Length() == HEX_COLOR_LENGTH && value[0] == '#') {
        return zdMarkupStyle::UIntToColor(ParseHexNumber(value.Value().substr(1)).value_or(0));
    }
    return engine::ToColor32(zdMarkupStyle::ParseColor(value.Value(), engine::ToColor(DefaultColor)));
}

Color32 zdTokenRenderer::WithOpacity(Color32 color) const {
    // Replaces the colour's own alpha instead of scaling it. Clamping keeps the product within a
    // byte: an opacity of 0.5 gives 127, and 3 gives 255.
    color.a = static_cast<std::uint8_t>(engine::TruncateToInt(engine::Clamp01(Opacity) * 255));
    return color;
}

void zdTokenRenderer::AddGlyph(zdRenderData& destination, const zdQuad& glyph, float unitsPerPixel) const {
    // Shadow and outline are appended before the letter so that it is drawn over them.
    if (Shadow) AppendMoved(destination, glyph, ShadowOffset * unitsPerPixel, WithOpacity(ShadowColor));
    if (Outline) {
        for (const Vec2& direction : OUTLINE_OFFSETS) {
            AppendMoved(destination, glyph, direction * (OutlineSize * unitsPerPixel), WithOpacity(OutlineColor));
        }
    }
    const Color32 top = WithOpacity(Multiply(MarkupColor(), DefaultColor));
    glyph.AppendTo(destination, top, BottomColor ? WithOpacity(Multiply(MarkupColor(), *BottomColor)) : top);
}

void zdTokenRenderer::ClipRight(zdRenderData& buffer, int firstVertex) const {
    const float limit = VectorOffset.x + MaxSize.x * PixelRatio;
    // Relies on each quad being four consecutive vertices and on `firstVertex` being the first of
    // a quad.
    for (int quad = firstVertex; quad + 4 <= buffer.Vertices.Count(); quad += 4) {
        const std::span corners(buffer.Vertices.Items() + quad, 4);
        const std::span uv(buffer.UV.Items() + quad, 4);
        const float left = corners[UPPER_LEFT].x;
        const float right = corners[UPPER_RIGHT].x;
        if (right <= limit) continue;

        // With a left edge at 90, a right edge at 110 and the limit at 100, half is cut, and the
        // right texture coordinate moves halfway to the left one. This keeps the visible part from
        // being squeezed.
        const float cut = FractionOf(right - limit, right - left);
        uv[UPPER_RIGHT].x = uv[LOWER_RIGHT].x = engine::Lerp(uv[UPPER_RIGHT].x, uv[UPPER_LEFT].x, cut);
        // A quad wholly beyond the limit collapses to zero width but stays in the buffer, so
        // vertex counts do not change.
        for (Vec3& corner : corners) corner.x = std::min(corner.x, limit);
    }
}

void zdTokenRenderer::ClipBottom(zdRenderData& buffer, int firstVertex) const {
    // Here y points up, so the lower edge of the box is found by subtracting its height.
    const float limit = VectorOffset.y - MaxSize.y * PixelRatio;
    for (int quad = firstVertex; quad + 4 <= buffer.Vertices.Count(); quad += 4) {
        const std::span corners(buffer.Vertices.Items() + quad, 4);
        const std::span uv(buffer.UV.Items() + quad, 4);
        const std::span colors(buffer.Colors.Items() + quad, 4);
        const float top = corners[UPPER_LEFT].y;
        const float bottom = corners[LOWER_LEFT].y;
        if (bottom >= limit) continue;

        // With the top at 10, the bottom at -10 and the limit at -5, a quarter is cut, and the
        // lower texture coordinates and colours move a quarter of the way to the upper ones.
        const float cut = FractionOf(limit - bottom, top - bottom);
        uv[LOWER_LEFT].y = uv[LOWER_RIGHT].y = engine::Lerp(uv[LOWER_LEFT].y, uv[UPPER_LEFT].y, cut);
        // The gradient goes on as if the quad were whole.
        colors[LOWER_LEFT] = colors[LOWER_RIGHT] = engine::Lerp(colors[LOWER_LEFT], colors[UPPER_LEFT], cut);
        for (Vec3& corner : corners) corner.y = std::max(corner.y, limit);
    }
}
