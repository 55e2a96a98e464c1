// What a screen offers to someone who cannot see it, such as the scripted player: its texts and its tap targets.
// Rectangles are in screen pixels from the lower left.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

struct ShownText {
    std::string text;  // without markup
    Rect area;
    /// Whether some of it does not fit the room that it was given.
    bool overflows = false;
    /// Whether some of it lies beyond what is shown: off the screen, or outside the panel that clips it.
    bool cutOff = false;
    /// How many lines it takes; 0 where the source does not know.
    int lines = 0;
};

class ITextSource {
public:
    /// None while the text is hidden, transparent, empty or off the screen.
    virtual std::optional<ShownText> GetShownText() = 0;

protected:
    ~ITextSource() = default;
};

class ITapTarget {
public:
    /// None unless a tap on the middle of the area would reach this component now.
    virtual std::optional<Rect> GetTapArea() = 0;

protected:
    ~ITapTarget() = default;
};

}  // namespace engine
