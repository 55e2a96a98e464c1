// Draws text in a bitmap font. It measures in the font's own pixels and applies the text scale afterwards.
#pragma once

#include "kit/text/fonts/zdFont.h"
#include "kit/text/fonts/zdTokenRenderer.h"

class zdFont::BitmappedFontRenderer final : public zdTokenRenderer {
public:
    std::vector<float> GetCharacterWidths(std::string_view text) override;
    engine::Vec2 MeasureString(std::string_view text) override;
    void Render(std::string_view text, zdRenderData& destination) override;

private:
    friend class zdFont;

    void ReturnToPool() override { zdPool<BitmappedFontRenderer>::Return(this); }
    void MeasureToken(zdMarkupToken& token) override;
    float WrapWidth(const zdMarkupToken& token) const override { return std::ceil(TextScale * token.Width); }
    bool HasRoomForLine(int linesSoFar) const override;

    const zdFont& BitmapFont() const { return static_cast<const zdFont&>(*Font); }
    /// Render units to the font's pixel.
    float Scale() const { return TextScale * PixelRatio; }
    int MeasureRun(std::u32string_view characters) const;

    // The pen is in render units.
    void RenderLine(const LineRenderInfo& line, engine::Vec2 pen, zdRenderData& destination);
    void RenderText(const zdMarkupToken& token, engine::Vec2 pen, zdRenderData& destination) const;
    void RenderSprite(const zdMarkupToken& tag, engine::Vec2 pen, zdRenderData& destination) const;
};
