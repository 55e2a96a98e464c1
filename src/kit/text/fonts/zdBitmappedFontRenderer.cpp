/*
 * Measures text and turns it into textured quads from a font whose glyphs lie on one atlas sprite.
 * Tokens are measured in unscaled font pixels; Render then walks the laid-out lines with a pen,
 * draws each through RenderLine and clips it against MaxSize. Token widths stay unscaled, and
 * Scale() comes in as the pen moves and quads are placed.
 */
#include "kit/text/fonts/zdBitmappedFontRenderer.h"

#include <stdexcept>

#include "engine/text/Unicode.h"
#include "kit/core/zdRenderData.h"
#include "kit/text/sprites/zdQuad.h"

using engine::Vec2;
using engine::Vec3;

namespace {

using Renderer = zdFont::BitmappedFontRenderer;

constexpr float TEXEL_INSET = 0.125f;  // keeps the neighbouring glyphs from bleeding in
constexpr int FAINTEST_SPRITE_ALPHA = 2;

// Glyph rows count down from the sheet's top edge while texture coordinates grow upwards, so y is
// taken off Max().y. In a texture 256 high, y 20 and height 10 give a region from 20.125 to 30
// texels below that edge.
engine::Rect RegionOf(const zdFont::GlyphDefinition& glyph, const engine::Rect& sheet, Vec2 texture) {
    const Vec2 size = (Vec2(glyph.width, glyph.height) - TEXEL_INSET) / texture;
    const float left = sheet.x + (glyph.x - TEXEL_INSET) / texture.x;
    const float top = sheet.Max().y - (glyph.y + TEXEL_INSET) / texture.y;
    return {left, top - size.y, size.x, size.y};
}

}  // namespace

std::vector<float> Renderer::GetCharacterWidths(std::string_view text) {
    std::vector<float> widths;
    for (const char32_t character : engine::ToUtf32(text)) {
        const GlyphDefinition* glyph = BitmapFont().GetGlyph(character);
        // Spacing goes to the character before, so the last carries none: advances 10 and 12 with
        // spacing 2 at scale 1 give 12 and 12. A missing glyph still adds a 0, which keeps one
        // entry for each code point.
        if (glyph && !widths.empty()) widths.back() += Scale() * CharacterSpacing;
        widths.push_back(glyph ? Scale() * glyph->xadvance : 0);
    }
    return widths;
}

Vec2 Renderer::MeasureString(std::string_view text) {
    const float height = LayOut(text).size() * static_cast<float>(BitmapFont().LineHeight());
    return Vec2(WidestLine(), height) * TextScale;
}

void Renderer::Render(std::string_view text, zdRenderData& destination) {
    const std::vector<LineRenderInfo>& laidOut = LayOut(text);
    BeginRender(destination);

    const int lineHeight = BitmapFont().LineHeight();
    Vec2 pen = VectorOffset;
    float height = 0;
    for (const LineRenderInfo& line : laidOut) {
        // Marks where this line's quads begin, so that the clips below start there and not at
        // earlier lines.
        const int firstVertex = destination.Vertices.Count();
        RenderLine(line, pen, destination);
        height += lineHeight;
        if (line.lineWidth * TextScale > MaxSize.x) ClipRight(destination, firstVertex);
        if (height * TextScale > MaxSize.y) ClipBottom(destination, firstVertex);
        pen.y -= Scale() * lineHeight;
    }
    RenderedSize = glm::min(MaxSize, Vec2(WidestLine(), height)) * TextScale;
}

void Renderer::MeasureToken(zdMarkupToken& token) {
    const zdFont& font = BitmapFont();
    token.Height = font.LineHeight();
    if (token.TokenType == zdMarkupTokenType::Text || token.TokenType == zdMarkupTokenType::Whitespace) {
        token.Width = MeasureRun(token.Characters());
    } else if (IsSpriteTag(token)) {
        // RenderSprite reads attribute 0 without a check of its own and relies on this one.
        if (token.AttributeCount() == 0) throw std::runtime_error("Missing sprite name in markup");
        if (font.Atlas()) token.Width = SpriteWidth(*font.Atlas(), token, font.LineHeight());
    }
}

int Renderer::MeasureRun(std::u32string_view characters) const {
    int width = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i] == '\t') {
            width += TabSize;
        } else if (const GlyphDefinition* glyph = BitmapFont().GetGlyph(characters[i])) {
            // Kerning and spacing count only between characters: advances 10 and 12, kerning -1
            // and spacing 2 make 23.
            if (i > 0) width += BitmapFont().GetKerning(characters[i - 1], characters[i]) + CharacterSpacing;
            width += glyph->xadvance;
        }
    }
    return width;
}

bool Renderer::HasRoomForLine(int linesSoFar) const {
    // With a line height of 20, scale 1 and a MaxSize.y of 50, two lines leave room for a third
    // (40 < 50), which Render clips at the bottom; three do not.
    return TextScale * BitmapFont().LineHeight() * linesSoFar < MaxSize.y;
}

void Renderer::RenderLine(const LineRenderInfo& line, Vec2 pen, zdRenderData& destination) {
    pen.x += Scale() * std::floor(AlignmentOffset(line, FractionOf(MaxSize.x, TextScale)));
    for (const zdMarkupToken& token : line.tokens) {
        TrackColor(token);
        if (token.TokenType == zdMarkupTokenType::Text) RenderText(token, pen, destination);
        if (IsSpriteTag(token)) RenderSprite(token, pen, destination);
        pen.x += Scale() * token.Width;
    }
}

void Renderer::RenderText(const zdMarkupToken& token, Vec2 pen, zdRenderData& destination) const {
    const zdFont& font = BitmapFont();
    const zdAtlas::ItemInfo* sheet = font.Atlas() ? font.Atlas()->Item(font.Sprite()) : nullptr;
    const Vec2 texture = sheet ? font.Atlas()->TextureSize() : Vec2();
    // RegionOf divides by both sides of the texture.
    if (texture.x <= 0 || texture.y <= 0) return;

    char32_t previous = 0;
    for (const char32_t character : token.Characters()) {
        // The previous character moves on even when this one has no glyph, so pairs match those in
        // MeasureRun.
        const int kerned = font.GetKerning(std::exchange(previous, character), character);
        const GlyphDefinition* glyph = character == 0 ? nullptr : font.GetGlyph(character);
        if (!glyph) continue;

        const Vec2 upperLeft = pen + Scale() * Vec2(glyph->xoffset + kerned, -glyph->yoffset);
        const Vec2 size = Scale() * Vec2(glyph->width, glyph->height);
        AddGlyph(destination, zdQuad::At(Vec3(upperLeft, 0), size, RegionOf(*glyph, sheet->region, texture)), Scale());
        pen.x += Scale() * (glyph->xadvance + kerned + CharacterSpacing);
    }
}

void Renderer::RenderSprite(const zdMarkupToken& tag, Vec2 pen, zdRenderData& destination) const {
    const zdAtlas* source = BitmapFont().Atlas();
    const zdAtlas::ItemInfo* item = source ? source->Item(tag.GetAttribute(0).Value.Value()) : nullptr;
    // The markup's alpha hides a sprite even when ColorizeSymbols is off and its colour is not
    // used.
    if (!item || MarkupColor().a < FAINTEST_SPRITE_ALPHA) return;
    zdQuad::At(Vec3(pen, 0), Scale() * Vec2(tag.Width, tag.Height), item->region)
        .AppendTo(destination, WithOpacity(ColorizeSymbols ? MarkupColor() : DefaultColor));
}
