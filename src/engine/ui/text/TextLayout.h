// Breaks a text into lines inside a rectangle and paints it. Lines break at spaces, after hyphens and between CJK
// characters, at the same places on every screen; the glyphs are drawn at the size that they have on this one.
// It works again only when what it is given has changed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/UiPlacement.h"
#include "engine/ui/text/Markup.h"

namespace engine {

class UiPainter;

struct TextStyle {
    std::shared_ptr<Font> font;
    FontStyle style = FontStyle::Normal;
    // It takes the largest size between these at which it fits, or else the smallest.
    int smallestSize = 0;
    int largestSize = 0;
    float lineSpacing = 1.2f;  // sizes from one baseline to the next
    Alignment align = Alignment::Center;
    bool wraps = true;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

class TextLayout {
public:
    /// The style must have a font.
    void Update(std::string_view text, const TextStyle& style, Rect room);

    int FontSize() const { return _size; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    /// Around the lines, in the units of the room.
    Rect Extent() const { return _extent; }
    /// Whether it leaves the room or had to break a word.
    bool Overflows() const { return _overflows; }
    std::string PlainText() const;

    void Paint(UiPainter& painter, const UiPlacement& placement, Color32 color);

private:
    struct Line {
        int begin;
        int end;
        float width;  // in font sizes, without the spaces at its end
    };

    struct Quad {
        Rect area;  // screen pixels from the pivot
        Rect uv;
        std::optional<Color32> color;
    };

    bool BreakLines(int size);
    Line TakeLine(int begin, float width, bool& breaksWord) const;
    float HeightAt(int size) const;
    void PlaceGlyphs(float scale);

    std::string _text;
    TextStyle _style;
    Rect _room;

    std::vector<StyledCharacter> _characters;
    std::vector<float> _advances;  // in font sizes
    std::vector<Line> _lines;
    int _size = 0;
    Rect _extent;
    bool _overflows = false;

    std::vector<Quad> _quads;
    float _quadScale = 0;  // the canvas scale that they were made for; 0 when they are stale
    int _quadGeneration = 0;
};

}  // namespace engine
