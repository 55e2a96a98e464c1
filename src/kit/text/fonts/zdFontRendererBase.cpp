/*
 * Restores a renderer's default settings for its next user, who has to set PixelRatio before
 * rendering, as 0 gives no scale.
 */
#include "kit/text/fonts/zdFontRendererBase.h"

void zdFontRendererBase::Reset() {
    Font = nullptr;
    PixelRatio = 0;
    TextScale = 1;
    CharacterSpacing = 0;
    VectorOffset = {};
    ProcessMarkup = WordWrap = MultiLine = OverrideMarkupColors = ColorizeSymbols = false;
    TextAlign = zdTextAlignment::Left;
    DefaultColor = engine::WHITE32;
    BottomColor.reset();
    Opacity = 1;
    Outline = Shadow = false;
}
