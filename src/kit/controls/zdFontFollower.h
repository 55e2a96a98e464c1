// What the kit's plain text controls (label, button, text box) share: the font they fall back on, the texture rebuilds
// of a dynamic font that they follow, how their text scale is set and how it grows with the screen or the control, and
// the renderer that they all set up the same way before their own settings.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "kit/core/zdControl.h"
#include "kit/text/fonts/zdDynamicFont.h"
#include "kit/text/fonts/zdTextScaleMode.h"

class zdAtlas;

/// Follows the texture rebuilds of one control's dynamic font, so that the control asks for its characters again.
class zdFontFollower {
public:
    /// Follows `font` if it is dynamic, in place of what was followed before.
    template <class Owner>
    void Follow(zdFontBase* font, Owner& owner, void (Owner::*handler)()) {
        Stop(owner);
        auto* dynamic = dynamic_cast<zdDynamicFont*>(font);
        if (!dynamic || !dynamic->BaseFont()) return;
        baseFont = dynamic->BaseFont();
        baseFont->TextureRebuilt.Add(&owner, handler);
    }

    void Stop(const engine::Tracked& owner) {
        if (baseFont) baseFont->TextureRebuilt.RemoveAll(&owner);
        baseFont = nullptr;
    }

private:
    std::shared_ptr<engine::Font> baseFont;
};

namespace zdTextDrawing {

/// The smallest scale that the text controls take.
constexpr float MINIMUM_TEXT_SCALE = 0.1f;

/// Sets a text control's scale, held to the smallest. A new scale lets the font forget the glyphs it had queued and
/// redraws the control.
void SetTextScale(zdControl& control, zdFontBase* font, float& textScale, float value);

/// How much larger than its scale a text is drawn. `startHeight` is the control's height when it was made; a control
/// made without a size does not grow with its height.
float TextScaleMultiplier(const zdControl& control, zdTextScaleMode mode, float startHeight, bool autoSize);

/// Queues the text's characters at that pixel size while the font is a dynamic one that was used this frame.
void RequestCharacters(zdFontBase* font, std::string_view text, float scale);

/// A renderer with its placement set: `upperLeft` is in pixels from the control's origin, with y up. A dynamic font
/// puts inline sprites into `spriteBuffer`.
zdPooled<zdFontRendererBase> ObtainRenderer(zdFontBase& font, engine::Vec3 upperLeft, float pixelsToUnits,
                                            zdAtlas* atlas, zdRenderData* spriteBuffer);

/// Moves a text that is lower than `height` pixels down within them.
void AlignVertically(zdFontRendererBase& renderer, std::string_view text, zdVerticalAlignment align, float height);

}  // namespace zdTextDrawing
