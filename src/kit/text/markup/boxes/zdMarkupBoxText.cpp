/*
 * Measures one word or run of blanks when the text is set, and turns it into one quad per visible
 * glyph when it is drawn. SetText takes Size and Baseline from the style's font and notes the
 * generation of the base font. OnRebuildRenderData compares that number with the current one to
 * decide whether the letters must be requested again. Without a font in the style, the string is
 * stored but neither measured nor drawn.
 */
#include "kit/text/markup/boxes/zdMarkupBoxText.h"

#include "engine/text/Unicode.h"
#include "kit/text/fonts/zdDynamicFont.h"
#include "kit/text/fonts/zdFontManager.h"
#include "kit/text/markup/zdMarkupCanvas.h"
#include "kit/text/markup/zdMarkupString.h"

namespace {

// In multiples of the font size.
constexpr float NARROWEST_BLANK = 0.33f;
constexpr float TAB_WIDTH = 3;

}  // namespace

void zdMarkupBoxText::SetText(std::string_view text) {
    SetText(text, ContainsWhitespace(text));
}

void zdMarkupBoxText::SetText(std::string_view text, bool whitespace) {
    _text = text;
    zdDynamicFont* font = Style.Font.Get();
    if (!font) return;

    isWhitespace = whitespace;
    // A collapsed run is measured as a single blank, while _text keeps the whole run.
    const std::string_view measured = whitespace && !Style.PreserveWhitespace ? " " : std::string_view(_text);
    Size = engine::Vec2(0, Style.LineHeight());
    const auto add = [&](char32_t character, const engine::Rect& box) {
        float advance = box.Max().x;
        // At font size 20 a blank is at least 6.6 wide, and a tab adds 60 to its own advance.
        if (character == ' ') advance = std::max(advance, Style.FontSize * NARROWEST_BLANK);
        if (character == '\t') advance += Style.FontSize * TAB_WIDTH;
        Size.x += advance;
    };
    // Mostly the letters are in the texture already, and are measured as they are found there.
    engine::Font* base = font->BaseFont().get();
    if (base && base->VisitPlaced(measured, Style.FontSize, Style.FontStyle, add)) {
        zdFontManager::Invalidate(font);
    } else {
        // The visit can break off after some letters were added, so the sum starts again.
        Size.x = 0;
        font->RequestCharacters(measured, Style.FontSize, Style.FontStyle);
        for (std::size_t position = 0; position < measured.size();) {
            const char32_t character = engine::NextCharacter(measured, position);
            add(character, font->GetGlyph(character, Style.FontSize, Style.FontStyle).box);
        }
    }
    // A collapsed run of several blanks gets -1, because its own characters were not the ones
    // measured.
    _fontGeneration = measured.size() == _text.size() ? font->BaseFont()->Generation() : -1;
    Baseline = engine::CeilToInt(FractionOf(static_cast<float>(Style.FontSize) * font->Baseline(), font->FontSize()));
}

void zdMarkupBoxText::OnRebuildRenderData(zdMarkupCanvas& canvas) {
    zdDynamicFont* font = Style.Font.Get();
    if (!font || _text == " ") return;
    // Until the texture is rebuilt, the letters that were measured are still in it.
    if (!font->BaseFont() || font->BaseFont()->Generation() != _fontGeneration) {
        font->RequestCharacters(_text, Style.FontSize, Style.FontStyle);
    }
    canvas.UseMaterial(font->Material());

    const float size = static_cast<float>(Style.FontSize);
    const engine::Color32 color = engine::ToColor32(Style.Color);
    // At the font's own size the last two terms cancel; a font of 32 drawn at 20 adds 12 to the
    // descent term.
    engine::Vec2 pen(0, FractionOf(size, font->FontSize()) * font->Descent() + font->FontSize() - size);
    for (std::size_t position = 0; position < _text.size();) {
        const engine::Glyph glyph =
            font->GetGlyph(engine::NextCharacter(_text, position), Style.FontSize, Style.FontStyle);
        // A glyph without height adds no quad but still moves the pen.
        if (glyph.box.height != 0) canvas.Add(zdQuad::OfGlyph(pen, glyph.box, glyph.uv), color);
        pen.x += glyph.box.Max().x;
    }
}
