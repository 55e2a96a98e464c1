// Keeps the characters of all visible texts in the textures of the dynamic fonts. Asking a font for one text may push
// out the glyphs of another, so once a frame every text control whose font was used asks for its own text again.
#pragma once

class zdFontBase;

class zdFontManager {
public:
    /// Marks a dynamic font as used in this frame. A bitmap font and none are ignored.
    static void Invalidate(zdFontBase* font);
    static bool IsDirty(const zdFontBase* font);

    /// Notes that a dynamic font holds queued requests.
    static void FlagPendingRequests(zdFontBase* font);

    /// Called late in each frame, before anything is drawn.
    static void RebuildDynamicFonts();
};
