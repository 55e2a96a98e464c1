/*
 * Measures and draws one text in a dynamic font, reckoning in pixels and turning to render units
 * as quads are placed. The public methods first request the text's characters at PixelSize, then
 * read glyphs of that same size. MeasureToken gives tokens the widths by which RenderLine later
 * moves the pen. Letters go to the destination buffer and inline sprites to SpriteBuffer, if there
 * is one, and both are clipped line by line.
 */
#include <algorithm>

#include "engine/text/Unicode.h"
#include "kit/text/fonts/zdDynamicFont.h"
#include "kit/text/sprites/zdSprite.h"

using engine::Vec2;
using engine::Vec3;

namespace {

using Renderer = zdDynamicFont::DynamicFontRenderer;

// Requests and look-ups share this style, so a glyph is read in the style in which it was
// requested.
constexpr engine::FontStyle STYLE = engine::FontStyle::Normal;

/// Whole pixels, rounded up. A position that was whole before it became render units must not gain a pixel on the way
/// back through the error of the division.
Vec3 ToPixels(Vec3 units, float pixelRatio) {
    constexpr float ROUNDING_ERROR = 0.001f;  // pixels
    // At a ratio of 0.1, a position of 3 pixels may come back as 3.0000002, which a bare ceil
    // would make 4; less 0.001 it stays 3. A ratio of 0, as Reset leaves it, gives the origin
    // instead of a division by zero.
    return pixelRatio == 0 ? Vec3() : glm::ceil(units / pixelRatio - ROUNDING_ERROR);
}

}  // namespace

// A pooled renderer must not carry the last user's atlas and buffer into the next text.
void Renderer::Reset() {
    zdTokenRenderer::Reset();
    SpriteAtlas = nullptr;
    SpriteBuffer = nullptr;
}

std::vector<float> Renderer::GetCharacterWidths(std::string_view text) {
    DynamicFont().RequestCharacters(text, PixelSize(), STYLE);
    std::vector<float> widths;
    // Goes by characters, not bytes: an é takes two bytes of UTF-8 but yields one width.
    for (const char32_t character : engine::ToUtf32(text)) widths.push_back(CharacterWidth(character) * PixelRatio);
    return widths;
}

Vec2 Renderer::MeasureString(std::string_view text) {
    DynamicFont().RequestCharacters(text, PixelSize(), STYLE);
    // The layout has to come before WidestLine, which reports on the lines just laid out.
    const float height = LayOut(text).size() * LineAdvance();
    return {WidestLine(), height};
}

void Renderer::Render(std::string_view text, zdRenderData& destination) {
    DynamicFont().RequestCharacters(text, PixelSize(), STYLE);
    const std::vector<LineRenderInfo>& laidOut = LayOut(text);
    BeginRender(destination);

    Vec3 pen = ToPixels(VectorOffset, PixelRatio);
    for (const LineRenderInfo& line : laidOut) {
        // The counts taken before the line is drawn mark where its vertices begin, so clipping
        // leaves alone what the buffers held already.
        const int firstVertex = destination.Vertices.Count();
        const int firstSpriteVertex = SpriteBuffer ? SpriteBuffer->Vertices.Count() : 0;
        RenderLine(line, pen, destination);

        const auto clip = [&](zdRenderData& buffer, int from) {
            if (line.lineWidth > MaxSize.x) ClipRight(buffer, from);
            ClipBottom(buffer, from);
        };
        clip(destination, firstVertex);
        if (SpriteBuffer) clip(*SpriteBuffer, firstSpriteVertex);
        pen.y -= LineAdvance();
    }
    // Three lines with an advance of 13.5 count as 3 * 14 = 42 pixels high; a MaxSize.y of 30 cuts
    // that to 30.
    RenderedSize = glm::min(MaxSize, Vec2(WidestLine(), laidOut.size() * std::ceil(LineAdvance())));
}

void Renderer::MeasureToken(zdMarkupToken& token) {
    const float spacing = TextScale * CharacterSpacing;
    if (token.TokenType == zdMarkupTokenType::Text) {
        // Spacing lies between letters, so there is one gap fewer than letters: three letters of 7
        // pixels with spacing 1 make 2 + 21 = 23.
        float width = spacing * (token.Length() - 1);
        for (const char32_t character : token.Characters()) width += CharacterWidth(character);
        token.Width = engine::CeilToInt(width);
        token.Height = DynamicFont().LineHeight();
    } else if (token.TokenType == zdMarkupTokenType::Whitespace) {
        const auto blanks = std::ranges::count(token.Characters(), U' ');
        const auto tabs = std::ranges::count(token.Characters(), U'\t');
        // Spacing goes with spaces but not with tabs: two spaces of 4 pixels with spacing 1 and a
        // tab of 32 make 10 + 32 = 42. Other characters in the token add nothing.
        token.Width = engine::CeilToInt(blanks * (CharacterWidth(' ') + spacing) + tabs * CharacterWidth('\t'));
        token.Height = DynamicFont().LineHeight();
    } else if (IsSpriteTag(token) && SpriteAtlas && token.AttributeCount() == 1) {
        token.Width = SpriteWidth(*SpriteAtlas, token, LineAdvance());
        token.Height = engine::CeilToInt(LineAdvance());
    }
}

const zdAtlas* Renderer::InlineSpriteAtlas() const {
    return SpriteAtlas.Get();
}

bool Renderer::HasRoomForLine(int linesSoFar) const {
    // Lets the layout run past the bottom, so that a partly visible line is there to be cut. With
    // an advance of 20 and a MaxSize.y of 50, three lines so far pass (60 <= 70) and four do not
    // (80).
    return LineAdvance() * linesSoFar <= LineAdvance() + MaxSize.y;
}

int Renderer::PixelSize() const {
    // Glyphs are requested in whole sizes: a scale of 1.1 on size 16 gives 17.6, hence 18.
    return engine::CeilToInt(TextScale * DynamicFont().FontSize());
}

float Renderer::LineAdvance() const {
    return TextScale * DynamicFont().Baseline();
}

float Renderer::CharacterWidth(char32_t character) const {
    if (character == '\t') return static_cast<float>(TabSize);
    const engine::Glyph glyph = DynamicFont().GetGlyph(character, PixelSize(), STYLE);
    // The glyph was drawn at PixelSize, which already contains TextScale, so its metrics must not
    // be scaled again.
    return character == ' ' ? glyph.advance : glyph.box.Max().x;
}

void Renderer::RenderLine(const LineRenderInfo& line, Vec3 pen, zdRenderData& destination) {
    pen.x += std::ceil(AlignmentOffset(line, MaxSize.x));
    for (const zdMarkupToken& token : line.tokens) {
        TrackColor(token);
        if (token.TokenType == zdMarkupTokenType::Text) RenderText(token, pen, destination);
        if (IsSpriteTag(token) && SpriteAtlas && SpriteBuffer) RenderSprite(token, pen);
        // Moves on for any type of token, so whitespace takes its room although nothing is drawn
        // for it.
        pen.x += token.Width;
    }
}

void Renderer::RenderText(const zdMarkupToken& token, Vec3 pen, zdRenderData& destination) const {
    zdDynamicFont& font = DynamicFont();
    destination.Material = font.Material();
    const int size = PixelSize();
    // GetGlyph measures boxes from the base FontSize, so the difference in size must be made up
    // here. With FontSize 16, size 32 and a descent of 3, the pen moves by 16 - 32 + 3 = -13,
    // which is down, as y points up.
    pen.y += static_cast<float>(font.FontSize()) - size + font.Descent();

    for (const char32_t character : token.Characters()) {
        const engine::Glyph glyph = font.GetGlyph(character, size, STYLE);
        if (glyph.isAvailable) {
            zdQuad quad = zdQuad::OfGlyph(pen, glyph.box, glyph.uv);
            quad.Place({}, PixelRatio);
            AddGlyph(destination, quad, PixelRatio);
        }
        pen.x += std::ceil(glyph.box.Max().x) + TextScale * CharacterSpacing;
    }
}

void Renderer::RenderSprite(const zdMarkupToken& tag, Vec3 pen) const {
    const zdAtlas::ItemInfo* item = SpriteAtlas->Item(tag.GetAttribute(0).Value.Value());
    // An unknown sprite name draws nothing, yet RenderLine still moves the pen by the tag's width.
    if (!item) return;
    zdSprite::renderSprite(*SpriteBuffer, {.atlas = SpriteAtlas.Get(),
                                           .spriteInfo = item,
                                           .color = MarkupColor(),
                                           .pixelsToUnits = PixelRatio,
                                           .size = Vec2(tag.Width, tag.Height),
                                           .offset = pen});
}
