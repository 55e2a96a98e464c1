// The screen's size in inches, for gestures and zoom levels that should suit a finger rather than a pixel.
#pragma once

class PhysicalScreen {
public:
    /// What the display reports, or a typical value when the report cannot be true.
    static float Dpi();

    static float WidthInches();
    static float HeightInches();
    static float DiagonalInches();
    static float InchToPixels(float inches) { return Dpi() * inches; }
};
