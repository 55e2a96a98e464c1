/*
 * Registers a bitmap font's fields and answers glyph and kerning look-ups. The authored lists are
 * the source, and the maps are caches that the const look-ups build from them on first use. A new
 * atlas or sheet name empties the glyph map, so the next GetGlyph fills it again; the kerning map
 * stays once built. The setters for material, size and line height refuse by throwing.
 */
#include "kit/text/fonts/zdFont.h"

#include <stdexcept>

#include "engine/reflection/Reflection.h"
#include "kit/text/fonts/zdBitmappedFontRenderer.h"

void zdFont::GlyphDefinition::Describe(engine::TypeBuilder<GlyphDefinition>& type) {
    type.Field("id", &GlyphDefinition::id)
        .Field("x", &GlyphDefinition::x)
        .Field("y", &GlyphDefinition::y)
        .Field("width", &GlyphDefinition::width)
        .Field("height", &GlyphDefinition::height)
        .Field("xoffset", &GlyphDefinition::xoffset)
        .Field("yoffset", &GlyphDefinition::yoffset)
        .Field("xadvance", &GlyphDefinition::xadvance)
        .Field("rotated", &GlyphDefinition::rotated);
}

void zdFont::GlyphKerning::Describe(engine::TypeBuilder<GlyphKerning>& type) {
    type.Field("first", &GlyphKerning::first)
        .Field("second", &GlyphKerning::second)
        .Field("amount", &GlyphKerning::amount);
}

void zdFont::Describe(engine::TypeBuilder<zdFont>& type) {
    type.Base<zdFontBase>()
        .Field("atlas", &zdFont::atlas)
        .Field("sprite", &zdFont::sprite)
        .Field("face", &zdFont::face)
        .Field("size", &zdFont::size)
        .Field("bold", &zdFont::bold)
        .Field("italic", &zdFont::italic)
        .Field("charset", &zdFont::charset)
        .Field("stretchH", &zdFont::stretchH)
        .Field("smooth", &zdFont::smooth)
        .Field("aa", &zdFont::aa)
        .Field("padding", &zdFont::padding)
        .Field("spacing", &zdFont::spacing)
        .Field("outline", &zdFont::outline)
        .Field("lineHeight", &zdFont::lineHeight)
        .Field("glyphs", &zdFont::glyphs)
        .Field("kerning", &zdFont::kerning)
        .Property("Atlas", &zdFont::Atlas, &zdFont::SetAtlas)
        .Property("Sprite", &zdFont::Sprite, &zdFont::SetSprite);
}

void zdFont::SetAtlas(zdAtlas* value) {
    if (atlas == value) return;
    atlas = value;
    // Pointers handed out by GetGlyph point into this map, so they must not be kept across a
    // change of atlas or sprite.
    glyphMap.clear();
}

void zdFont::SetSprite(const std::string& value) {
    if (sprite == value) return;
    sprite = value;
    glyphMap.clear();
}

const zdFont::GlyphDefinition* zdFont::GetGlyph(char32_t id) const {
    if (glyphMap.empty()) {
        // If an id occurs twice, the later glyph replaces the earlier one.
        for (const GlyphDefinition& glyph : glyphs) glyphMap[glyph.id] = glyph;
    }
    const auto found = glyphMap.find(id);
    return found == glyphMap.end() ? nullptr : &found->second;
}

int zdFont::GetKerning(char32_t previous, char32_t current) const {
    // The optional records that the map was built, even if it is empty, so a font without kerning
    // pairs does not build it anew at each look-up.
    if (!kerningMap) {
        kerningMap.emplace();
        // Order within a pair matters: an entry of 65, 86 and -2 moves a V after an A by -2, but
        // says nothing about an A after a V, which gets 0 unless listed itself. A later entry for
        // the same pair wins.
        for (const GlyphKerning& pair : kerning) (*kerningMap)[{pair.first, pair.second}] = pair.amount;
    }
    const auto found = kerningMap->find({previous, current});
    return found == kerningMap->end() ? 0 : found->second;
}

zdPooled<zdFontRendererBase> zdFont::ObtainRenderer() {
    return BitmappedFontRenderer::Obtain<BitmappedFontRenderer>(*this);
}

void zdFont::SetMaterial(std::shared_ptr<engine::Material> /*value*/) {
    throw std::logic_error("A bitmap font is drawn with the material of its atlas");
}

// The base class registers this setter for its FontSize property, so setting the property on a
// bitmap font ends in this exception too.
void zdFont::SetFontSize(int /*value*/) {
    throw std::logic_error("The size of a bitmap font cannot be changed");
}

void zdFont::SetLineHeight(int /*value*/) {
    throw std::logic_error("The line height of a bitmap font cannot be changed");
}
