// What the renderers of both kinds of font share: cutting the text into tokens and lines, the stack of markup colours,
// a letter's shadow and outline, and cutting quads off at the edges of the layout box.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "kit/text/fonts/zdFontRendererBase.h"
#include "kit/text/fonts/zdMarkupToken.h"

class zdAtlas;
struct zdQuad;

class zdTokenRenderer : public zdFontRendererBase {
public:
    /// Renderers are on loan from a pool: one that is released twice enters it once.
    void Release() final;

protected:
    struct LineRenderInfo {
        std::span<const zdMarkupToken> tokens;
        float lineWidth = 0;  // the sum of the tokens' widths
    };

    template <class Renderer>
    static zdPooled<zdFontRendererBase> Obtain(zdFontBase& font) {
        zdPooled<Renderer> renderer = zdPool<Renderer>::Take();
        renderer->Font = &font;
        renderer->inUse = true;
        return renderer;
    }

    virtual void ReturnToPool() = 0;
    virtual void MeasureToken(zdMarkupToken& token) = 0;
    /// What a token counts towards the width at which lines wrap.
    virtual float WrapWidth(const zdMarkupToken& token) const = 0;
    /// Once this is false, all the remaining text goes into one last line.
    virtual bool HasRoomForLine(int linesSoFar) const = 0;

    /// The lines of a text, which are kept for as long as the same text is asked for with the same settings.
    const std::vector<LineRenderInfo>& LayOut(std::string_view text);
    /// Where a renderer's inline sprites come from, if that is not the font's concern.
    virtual const zdAtlas* InlineSpriteAtlas() const { return nullptr; }
    float WidestLine() const;
    /// How far a line moves right within `width`.
    float AlignmentOffset(const LineRenderInfo& line, float width) const;

    static bool IsSpriteTag(const zdMarkupToken& token);
    /// The width of the item that a sprite tag names, in proportion to a height; 0 for an unknown one.
    static int SpriteWidth(const zdAtlas& atlas, const zdMarkupToken& tag, float height);

    /// Empties the colour stack and makes room in the buffer.
    void BeginRender(zdRenderData& destination);
    /// Follows the colour tags and ignores every other token.
    void TrackColor(const zdMarkupToken& token);
    engine::Color32 MarkupColor() const { return textColors.back(); }
    engine::Color32 WithOpacity(engine::Color32 color) const;

    /// Appends a letter with its shadow and its outline, whose distances are multiplied by `unitsPerPixel`.
    void AddGlyph(zdRenderData& destination, const zdQuad& glyph, float unitsPerPixel) const;

    /// These cut the quads from a vertex on.
    void ClipRight(zdRenderData& buffer, int firstVertex) const;
    void ClipBottom(zdRenderData& buffer, int firstVertex) const;

private:
    /// What the lines depend on besides the text.
    struct LayoutSettings {
        const zdFontBase* font = nullptr;
        const zdAtlas* spriteAtlas = nullptr;
        engine::Vec2 maxSize{0};
        float textScale = 0;
        int characterSpacing = 0;
        int tabSize = 0;
        bool processMarkup = false;
        bool wordWrap = false;

        bool operator==(const LayoutSettings&) const = default;
    };

    LayoutSettings CurrentLayoutSettings() const;
    void BreakLines();
    /// The end of the line that begins at token `start`, and the start of the next.
    std::pair<std::size_t, std::size_t> FindBreak(std::size_t start) const;
    engine::Color32 ParseColorTag(const zdMarkupToken& tag) const;

    bool inUse = false;
    std::optional<LayoutSettings> _laidOutWith;  // none until the lines are those of `_text`
    std::string _text;
    std::u32string _characters;  // what the tokens look at
    std::vector<zdMarkupToken> tokens;
    std::vector<LineRenderInfo> lines;
    std::vector<engine::Color32> textColors;
};
