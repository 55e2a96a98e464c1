// A font whose letters the engine draws on demand, at any size, into one shared texture. It adds the material and the
// measures that the kit lays text out with. A control that uses it follows its base font's rebuilds of that texture.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/font/Font.h"
#include "kit/text/fonts/zdFontBase.h"
#include "kit/text/fonts/zdTokenRenderer.h"

namespace engine {
class Shader;
}

class zdAtlas;

class zdDynamicFont : public zdFontBase {
public:
    class DynamicFontRenderer;

    static void Describe(engine::TypeBuilder<zdDynamicFont>& type);

    /// A font found earlier whose object has that name, in any case, or else the one on the template at that path.
    static zdDynamicFont* FindByName(std::string_view name);

    // Changing any of these rebuilds every control.

    const std::shared_ptr<engine::Font>& BaseFont() const { return baseFont; }
    void SetBaseFont(std::shared_ptr<engine::Font> value);
    std::shared_ptr<engine::Material> Material() override;
    void SetMaterial(std::shared_ptr<engine::Material> value) override;
    std::shared_ptr<engine::Shader> Shader();
    void SetShader(std::shared_ptr<engine::Shader> value);

    int FontSize() const override { return baseFontSize; }
    void SetFontSize(int value) override;
    int LineHeight() const override { return lineHeight; }
    void SetLineHeight(int value) override;
    /// Pixels from the top of a line to its baseline, and also from one line of a plain label to the next.
    int Baseline() const { return baseline; }
    void SetBaseline(int value);
    int Descent() const { return lineHeight - baseline; }

    std::shared_ptr<engine::Texture> Texture() override;
    bool IsValid() override;
    zdPooled<zdFontRendererBase> ObtainRenderer() override;

    /// Puts the characters into the texture now and marks the font dirty. Throws without a base font.
    void RequestCharacters(std::string_view text, int size, engine::FontStyle style);
    /// The same, but not until the font manager's next rebuild.
    virtual void AddCharacterRequest(std::string_view characters, int fontSize, engine::FontStyle style);
    virtual void FlushCharacterRequests();

    /// The size of a text on one line, in pixels.
    engine::Vec2 MeasureText(std::string_view text, int size, engine::FontStyle style);

    /// A character's metrics. The top of its box is measured from FontSize above the baseline, whatever its size.
    engine::Glyph GetGlyph(char32_t character, int size, engine::FontStyle style) const {
        engine::Glyph glyph = baseFont ? baseFont->GetGlyph(character, size, style) : engine::Glyph();
        if (glyph.isAvailable) glyph.box.y -= static_cast<float>(baseFontSize);
        return glyph;
    }

private:
    struct FontCharacterRequest {
        std::string Characters;
        int FontSize;
        engine::FontStyle FontStyle;
    };

    std::shared_ptr<engine::Font> baseFont;
    std::shared_ptr<engine::Material> material;
    std::shared_ptr<engine::Shader> shader;
    int baseFontSize = -1;
    int baseline = -1;
    int lineHeight = 0;
    std::vector<FontCharacterRequest> requests;
};

class zdDynamicFont::DynamicFontRenderer final : public zdTokenRenderer {
public:
    std::vector<float> GetCharacterWidths(std::string_view text) override;
    engine::Vec2 MeasureString(std::string_view text) override;
    void Render(std::string_view text, zdRenderData& destination) override;
    void Reset() override;

    /// Inline sprites come from this atlas and go into this buffer, which has the atlas's material.
    engine::Ref<zdAtlas> SpriteAtlas;
    zdRenderData* SpriteBuffer = nullptr;

private:
    friend class zdDynamicFont;

    void ReturnToPool() override { zdPool<DynamicFontRenderer>::Return(this); }
    void MeasureToken(zdMarkupToken& token) override;
    float WrapWidth(const zdMarkupToken& token) const override { return static_cast<float>(token.Width); }
    bool HasRoomForLine(int linesSoFar) const override;
    const zdAtlas* InlineSpriteAtlas() const override;

    zdDynamicFont& DynamicFont() const { return static_cast<zdDynamicFont&>(*Font); }
    int PixelSize() const;
    float LineAdvance() const;
    float CharacterWidth(char32_t character) const;

    // The pen is in pixels.
    void RenderLine(const LineRenderInfo& line, engine::Vec3 pen, zdRenderData& destination);
    void RenderText(const zdMarkupToken& token, engine::Vec3 pen, zdRenderData& destination) const;
    void RenderSprite(const zdMarkupToken& tag, engine::Vec3 pen) const;
};
