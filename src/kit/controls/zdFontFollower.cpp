/*
 * Shared text drawing steps that controls call instead of repeating them. They fit together around
 * one renderer: ObtainRenderer fixes its pixel ratio and offset, the calling control adds its own
 * settings, and AlignVertically then measures the text and shifts that offset. TextScaleMultiplier
 * gives a factor for the control's own scale, and RequestCharacters queues glyphs for a dynamic
 * font. No state is kept here; what changes belongs to the control, font or renderer passed in.
 */
#include "kit/controls/zdFontFollower.h"

#include <cmath>

#include "engine/platform/Screen.h"
#include "kit/core/zdGUIManager.h"
#include "kit/text/fonts/zdFontManager.h"
#include "kit/text/sprites/zdAtlas.h"

namespace zdTextDrawing {

// The value is clamped before it is compared, so asking for 0.02 on a control already at 0.1 does
// nothing.
void SetTextScale(zdControl& control, zdFontBase* font, float& textScale, float value) {
    value = std::max(value, MINIMUM_TEXT_SCALE);
    if (engine::Near(value, textScale)) return;
    zdFontManager::Invalidate(font);
    textScale = value;
    control.Invalidate();
}

float TextScaleMultiplier(const zdControl& control, zdTextScaleMode mode, float startHeight, bool autoSize) {
    switch (mode) {
        case zdTextScaleMode::None: return 1;
        // A control made 20 high and now 30 high gets 1.5. A start height of 0 would divide by
        // zero, so it gives 1.
        case zdTextScaleMode::ControlSize: return autoSize || startHeight == 0 ? 1 : control.Height() / startHeight;
        case zdTextScaleMode::ScreenResolution: {
            const zdGUIManager* manager = control.GetManager();
            // On a screen 1080 high with a fixed height of 720 the factor is 1.5. Without a
            // manager there is nothing to compare with, so the text keeps its scale.
            return manager ? static_cast<float>(engine::Screen::Height()) / manager->FixedHeight() : 1;
        }
    }
    return 1;
}

void RequestCharacters(zdFontBase* font, std::string_view text, float scale) {
    auto* dynamic = dynamic_cast<zdDynamicFont*>(font);
    if (!dynamic || text.empty() || !zdFontManager::IsDirty(dynamic)) return;
    // Rounded up to whole pixels: a font size of 16 at scale 1.1 is 17.6 and asks for 18.
    const int size = static_cast<int>(std::ceil(scale * static_cast<float>(dynamic->FontSize())));
    dynamic->AddCharacterRequest(text, size, engine::FontStyle::Normal);
}

zdPooled<zdFontRendererBase> ObtainRenderer(zdFontBase& font, engine::Vec3 upperLeft, float pixelsToUnits,
                                            zdAtlas* atlas, zdRenderData* spriteBuffer) {
    zdPooled<zdFontRendererBase> renderer = font.ObtainRenderer();
    renderer->PixelRatio = pixelsToUnits;
    // The offset is converted from pixels to units, then snapped using the same ratio.
    renderer->VectorOffset = zdVectorExtensions::Quantize(upperLeft * pixelsToUnits, pixelsToUnits);
    if (auto* dynamic = dynamic_cast<zdDynamicFont::DynamicFontRenderer*>(renderer.get())) {
        dynamic->SpriteAtlas = atlas;
        dynamic->SpriteBuffer = spriteBuffer;
    }
    return renderer;
}

// Needs PixelRatio and VectorOffset set beforehand, because it measures in units and moves the
// existing offset. With a ratio of 1, a height of 40 and a text 16 high, the gap is 24: Bottom
// lowers the text by 24, the remaining alignment by 12. Text that fills or exceeds the height
// stays at the top.
void AlignVertically(zdFontRendererBase& renderer, std::string_view text, zdVerticalAlignment align, float height) {
    if (align == zdVerticalAlignment::Top) return;
    const float textHeight = renderer.MeasureString(text).y * renderer.PixelRatio;
    const float available = height * renderer.PixelRatio;
    if (textHeight >= available) return;
    const float gap = available - textHeight;
    renderer.VectorOffset.y -= align == zdVerticalAlignment::Bottom ? gap : gap * 0.5f;
}

}  // namespace zdTextDrawing
