// The surface that the game draws on. The window keeps these facts up to date; without one they are a 1280 x 720
// screen.
#pragma once

#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"

namespace engine {

enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

inline EnumNames NamesOf(Orientation) {
    return {"Unknown", "Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight", "FaceUp", "FaceDown"};
}

class Screen {
public:
    /// In pixels, and never 0.
    static int Width();
    static int Height();
    static Vec2 Size() { return Vec2(Width(), Height()); }
    static void SetSize(int width, int height);

    /// Pixels to the inch, or 0 when the display does not say.
    static float Dpi();
    static void SetDpi(float dpi);

    static Orientation GetOrientation();
    static void SetOrientation(Orientation orientation);

    /// The sizes that the display can show, smallest first; without a display, the present size.
    static std::vector<glm::ivec2> Resolutions();
    static void SetResolutions(std::vector<glm::ivec2> resolutions);
};

}  // namespace engine
