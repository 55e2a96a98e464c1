/*
 * Lays its text out in the room of its placement, and paints it or reports what of it is seen.
 * Painting, the fitted size and the shown text go through LayOut, which updates one shared layout,
 * so each of them first brings it up to date with the present fields and room. LineCountAt
 * measures with a layout of its own and leaves the shared one alone.
 */
#include "engine/ui/text/UiText.h"

#include <limits>

#include "engine/reflection/Reflection.h"

namespace engine {

void UiText::Describe(TypeBuilder<UiText>& type) {
    type.Base<UiGraphic>()
        .Field("text", &UiText::_text)
        .Field("font", &UiText::_font)
        .Field("fontSize", &UiText::_fontSize)
        .Field("style", &UiText::_style)
        .Field("align", &UiText::_align)
        .Field("lineSpacing", &UiText::_lineSpacing)
        .Field("wraps", &UiText::_wraps)
        .Field("bestFit", &UiText::_bestFit)
        .Field("minFontSize", &UiText::_minFontSize)
        .Property("Text", &UiText::Text, &UiText::SetText)
        .Property("FittedFontSize", &UiText::FittedFontSize);
}

int UiText::FittedFontSize() {
    const std::optional<UiPlacement> placement = FindPlacement();
    return placement && LayOut(placement->local) ? _layout.FontSize() : _fontSize;
}

TextStyle UiText::StyleFrom(int smallestSize) const {
    return {_font, _style, smallestSize, _fontSize, _lineSpacing, _align, _wraps && !_keepsLines};
}

int UiText::LineCountAt(std::string_view text, float width) {
    if (!_font) _font = Font::Default();
    if (!_font) return 0;
    TextLayout layout;
    // Smallest and largest size are both _fontSize, so best fit plays no part, and with the height
    // unlimited the width alone decides.
    layout.Update(text, StyleFrom(_fontSize), Rect{0, 0, width, std::numeric_limits<float>::max()});
    return layout.LineCount();
}

std::optional<ShownText> UiText::GetShownText() {
    const std::optional<UiPlacement> placement = IsLive() ? FindPlacement() : std::nullopt;
    if (!placement || ShownColor().a == 0 || !LayOut(placement->local)) return {};
    const std::optional<Rect> area = placement->Shown(_layout.Extent());
    if (!area) return {};
    const Rect whole = placement->Around(_layout.Extent());
    constexpr float SLACK = 1;  // pixels that rounding may add
    // With a whole width of 200, a shown width of 199.5 passes for complete, and one of 150 counts
    // as cut off.
    const bool cutOff = area->width + SLACK < whole.width || area->height + SLACK < whole.height;
    return ShownText{_layout.PlainText(), *area, _layout.Overflows(), cutOff, _layout.LineCount()};
}

void UiText::Paint(UiPainter& painter, const UiPlacement& placement) {
    const Color32 color = ShownColor();
    if (color.a != 0 && LayOut(placement.local)) _layout.Paint(painter, placement, color);
}

bool UiText::LayOut(Rect room) {
    if (!_font) _font = Font::Default();
    if (!_font) return false;
    // Without best fit the two ends of the range are equal, which leaves the layout no smaller
    // size to try.
    const int smallestSize = _bestFit ? _minFontSize : _fontSize;
    _layout.Update(_text, StyleFrom(smallestSize), room);
    return true;
}

}  // namespace engine
