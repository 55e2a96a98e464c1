// A bitmap font: its letters are rectangles of one item of an atlas, the glyph sheet, so its text is drawn with the
// atlas's material and can share a buffer with sprites. Its measures are authored and cannot be changed.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "kit/text/fonts/zdFontBase.h"
#include "kit/text/sprites/zdAtlas.h"

class zdFont : public zdFontBase {
public:
    class BitmappedFontRenderer;

    /// In pixels, with y down.
    struct GlyphDefinition {
        static void Describe(engine::TypeBuilder<GlyphDefinition>& type);

        bool operator<(const GlyphDefinition& other) const { return id < other.id; }

        int id = 0;                               // the character
        int x = 0, y = 0, width = 0, height = 0;  // within the glyph sheet
        int xoffset = 0, yoffset = 0;             // from the pen
        int xadvance = 0;
        bool rotated = false;
    };

    struct GlyphKerning {
        static void Describe(engine::TypeBuilder<GlyphKerning>& type);

        bool operator<(const GlyphKerning& other) const {
            return std::pair(first, second) < std::pair(other.first, other.second);
        }

        int first = 0, second = 0;
        int amount = 0;  // pixels
    };

    static void Describe(engine::TypeBuilder<zdFont>& type);

    zdAtlas* Atlas() const { return atlas.Get(); }
    void SetAtlas(zdAtlas* value);
    /// The name of the glyph sheet.
    const std::string& Sprite() const { return sprite; }
    void SetSprite(const std::string& value);

    const std::vector<GlyphDefinition>& Glyphs() const { return glyphs; }
    const std::vector<GlyphKerning>& KerningInfo() const { return kerning; }
    int Count() const { return static_cast<int>(glyphs.size()); }

    /// None for a character that the font lacks.
    const GlyphDefinition* GetGlyph(char32_t id) const;
    int GetKerning(char32_t previous, char32_t current) const;
    /// Has no effect on a font whose kerning has been looked up already.
    void AddKerning(int first, int second, int amount) { kerning.push_back({first, second, amount}); }

    // How the glyph sheet was made.
    const std::string& FontFace() const { return face; }
    bool Bold() const { return bold; }
    bool Italic() const { return italic; }
    const std::vector<int>& Padding() const { return padding; }
    const std::vector<int>& Spacing() const { return spacing; }
    int Outline() const { return outline; }

    std::shared_ptr<engine::Material> Material() override { return atlas ? atlas->Material() : nullptr; }
    std::shared_ptr<engine::Texture> Texture() override { return atlas ? atlas->Texture() : nullptr; }
    bool IsValid() override { return atlas && atlas->Item(sprite); }
    int FontSize() const override { return size; }
    int LineHeight() const override { return lineHeight; }
    zdPooled<zdFontRendererBase> ObtainRenderer() override;

    // These throw std::logic_error.
    void SetMaterial(std::shared_ptr<engine::Material> value) override;
    void SetFontSize(int value) override;
    void SetLineHeight(int value) override;

    void OnEnabled() override { glyphMap.clear(); }

private:
    engine::Ref<zdAtlas> atlas;
    std::string sprite;
    std::string face;
    int size = 0;
    bool bold = false;
    bool italic = false;
    std::string charset;
    int stretchH = 0;
    bool smooth = false;
    int aa = 0;
    std::vector<int> padding;
    std::vector<int> spacing;
    int outline = 0;
    int lineHeight = 0;
    std::vector<GlyphDefinition> glyphs;
    std::vector<GlyphKerning> kerning;

    // Built at the first look-up.
    mutable std::unordered_map<char32_t, GlyphDefinition> glyphMap;
    mutable std::optional<std::map<std::pair<char32_t, char32_t>, int>> kerningMap;
};
