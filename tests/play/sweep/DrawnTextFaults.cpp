#include "tests/play/sweep/DrawnTextFaults.h"

#include <algorithm>

#include <fmt/core.h>

using engine::Rect;
using engine::Vec2;

namespace {

constexpr float SLACK = 2;                 // pixels that rounding and a glyph's overhang may add
constexpr float OVERLAP_SHARE = 0.15f;     // of the smaller text, before two texts are said to lie on each other
constexpr float COLUMN_GAP_SHARE = 0.05f;  // of the screen's width, between two columns that belong together
constexpr float CLEARANCE_SHARE = 0.01f;   // of the screen's height, kept clear between a text and a control

/// A control's captions and lines are its own: they may lie on it.
bool IsWithin(const std::string& inner, const std::string& outer) {
    return inner.size() > outer.size() && inner.starts_with(outer) && inner[outer.size()] == '/';
}

std::string_view Root(std::string_view path) {
    return path.substr(0, path.find('/'));
}

/// A control's own captions, and a screen laid over another (the pause menu over the house, a form over the menu,
/// whose card hides what lies under it), may overlap.
bool MayOverlap(const std::string& a, const std::string& b) {
    return a == b || IsWithin(a, b) || IsWithin(b, a) || Root(a) != Root(b);
}

float Overlap(float aStart, float aLength, float bStart, float bLength) {
    return std::min(aStart + aLength, bStart + bLength) - std::max(aStart, bStart);
}

bool LiesOver(const Rect& a, const Rect& b) {
    const float across = Overlap(a.x, a.width, b.x, b.width);
    const float down = Overlap(a.y, a.height, b.y, b.height);
    if (across <= SLACK || down <= SLACK) return false;
    const float smaller = std::min(a.width * a.height, b.width * b.height);
    return across * down > OVERLAP_SHARE * smaller;
}

std::string_view Group(std::string_view path) {
    return path.substr(0, path.rfind('/'));
}

/// A caption of a line or two in the same group as a control, as over a slider, names it and stands close by.
bool Labels(const Driver::Text& text, const Driver::Target& control) {
    constexpr int CAPTION_LINES = 2;
    return text.lines <= CAPTION_LINES && Group(text.path) == Group(control.path);
}

/// Whether a text comes so near a control that a finger aiming at one may land on the other, without lying on it.
bool NearlyTouches(const Rect& text, const Rect& control, float clearance) {
    const float across = Overlap(text.x - clearance, text.width + 2 * clearance, control.x, control.width);
    const float down = Overlap(text.y - clearance, text.height + 2 * clearance, control.y, control.height);
    return across > 0 && down > 0;
}

/// A control as large as a quarter of the screen, such as the half of it that turns the parent, is a field to drag or
/// tap anywhere on: what is printed over it is not hidden by it.
bool IsAField(const Rect& control, Vec2 screen) {
    constexpr float FIELD_SHARE = 0.25f;
    return control.width * control.height >= FIELD_SHARE * screen.x * screen.y;
}

/// Labels and their values, printed as two columns that stand close and start on one line.
bool StandSideBySide(const Driver::Text& left, const Driver::Text& right, float screenWidth) {
    const float gap = right.rect.x - (left.rect.x + left.rect.width);
    if (gap < -SLACK || gap > COLUMN_GAP_SHARE * screenWidth) return false;
    const float lineHeight = std::min(left.rect.height / left.lines, right.rect.height / right.lines);
    return std::abs(left.rect.y - right.rect.y) < lineHeight / 2;
}

std::string Quoted(const Driver::Text& text) {
    constexpr std::size_t SHOWN = 40;  // bytes of the text in a line of the list, at most
    std::size_t end = std::min(SHOWN, text.text.size());
    while (end < text.text.size() && (static_cast<unsigned char>(text.text[end]) & 0xC0) == 0x80) --end;
    std::string shown = text.text.substr(0, end);
    std::ranges::replace(shown, '\n', ' ');
    return fmt::format("{} \"{}{}\"", text.path, shown, text.text.size() > SHOWN ? "..." : "");
}

/// Whether the text's letters keep within the card's frame, less the clearance across and down.
bool KeepsWithin(const Rect& text, const Rect& inside, Vec2 clearance = {}) {
    return Overlap(text.x, text.width, inside.x + clearance.x, inside.width - 2 * clearance.x) + SLACK >= text.width &&
           Overlap(text.y, text.height, inside.y + clearance.y, inside.height - 2 * clearance.y) + SLACK >= text.height;
}

/// A text on a card, laid over it or its own, keeps off the card's frame and clear of it. Only a text that gives the
/// lines it takes gives where its letters are. The card is one of the same screen that the text's middle lies on. On a
/// band little taller than its text, such as a button or a tag, the text keeps clear of the sides alone: it stands in
/// the middle of the band, whose bevel is deeper above and below than the frame that is reckoned for it.
std::vector<std::string> TextsOnFrames(const std::vector<Driver::Text>& texts,
                                       const std::vector<Driver::Target>& framed, float clearance) {
    constexpr float BAND = 2;  // texts' heights, at most, in a band
    std::vector<std::string> faults;
    for (const Driver::Text& text : texts) {
        if (text.lines == 0) continue;
        for (const Driver::Target& card : framed) {
            if (Root(card.path) != Root(text.path) || !card.rect.Contains(text.rect.Center())) continue;
            const bool band = card.rect.height < BAND * text.rect.height;
            if (!KeepsWithin(text.rect, card.rect)) {
                faults.push_back(fmt::format("{} runs onto the frame of {}", Quoted(text), card.path));
            } else if (!KeepsWithin(text.rect, card.rect, {clearance, band ? 0 : clearance})) {
                faults.push_back(fmt::format("{} touches the frame of {}", Quoted(text), card.path));
            }
        }
    }
    return faults;
}

}  // namespace

float SharedArea(const Rect& a, const Rect& b) {
    const float across = Overlap(a.x, a.width, b.x, b.width);
    const float down = Overlap(a.y, a.height, b.y, b.height);
    return across > 0 && down > 0 ? across * down : 0.0f;
}

bool IsOnScreen(const Rect& rect, Vec2 screen) {
    return rect.x >= -SLACK && rect.y >= -SLACK && rect.x + rect.width <= screen.x + SLACK &&
           rect.y + rect.height <= screen.y + SLACK;
}

std::vector<std::string> ControlsTooSmallToTap(const std::vector<Driver::Target>& controls, Vec2 screen) {
    constexpr float SMALLEST = 96;         // units of the reference screen
    constexpr Vec2 REFERENCE{1920, 1080};  // that the screens are drawn for
    constexpr float ROUNDING = 1;          // pixels
    const float scale = std::min(screen.x / REFERENCE.x, screen.y / REFERENCE.y);
    std::vector<std::string> faults;
    for (const Driver::Target& control : controls) {
        // One squeezed to less than a pixel, such as a page seen edge-on as it turns, is not there to be tapped.
        const float shortSide = std::min(control.rect.width, control.rect.height);
        if (shortSide < ROUNDING || shortSide + ROUNDING >= SMALLEST * scale) continue;
        faults.push_back(
            fmt::format("{} is too small to tap, {}x{}", control.path, control.rect.width, control.rect.height));
    }
    return faults;
}

std::vector<std::string> TextsUnderControlsOfAnotherScreen(const std::vector<Driver::Text>& texts,
                                                           const std::vector<Driver::Target>& controls, Vec2 screen) {
    std::vector<std::string> faults;
    for (const Driver::Text& text : texts) {
        for (const Driver::Target& control : controls) {
            if (Root(text.path) == Root(control.path) || IsAField(control.rect, screen)) continue;
            if (LiesOver(text.rect, control.rect)) {
                faults.push_back(fmt::format("{} lies under {}", Quoted(text), control.path));
            }
        }
    }
    return faults;
}

std::vector<std::string> PicturesAgainstControls(const std::vector<Driver::Target>& pictures,
                                                 const std::vector<Driver::Target>& controls, Vec2 screen) {
    std::vector<std::string> faults;
    for (const Driver::Target& picture : pictures) {
        for (const Driver::Target& control : controls) {
            if (MayOverlap(picture.path, control.path) || IsAField(control.rect, screen)) continue;
            if (NearlyTouches(picture.rect, control.rect, CLEARANCE_SHARE * screen.y)) {
                faults.push_back(fmt::format("{} lies against {}", picture.path, control.path));
            }
        }
    }
    return faults;
}

std::vector<std::string> DrawnTextFaults(const std::vector<Driver::Text>& texts,
                                         const std::vector<Driver::Target>& controls, Vec2 screen,
                                         const std::vector<Driver::Target>& framed) {
    std::vector<std::string> faults;
    for (const Driver::Text& text : texts) {
        if (text.overflows) faults.push_back(Quoted(text) + " does not fit its box");
        if (text.cutOff) faults.push_back(Quoted(text) + " is cut off");
        if (!IsOnScreen(text.rect, screen)) faults.push_back(Quoted(text) + " runs off the screen");
    }
    for (const Driver::Text& text : texts) {
        // The kit's labels give their whole box, which their own buttons may share; only a text that gives the
        // lines it takes gives where its letters are.
        if (text.lines == 0) continue;
        for (const Driver::Target& control : controls) {
            if (MayOverlap(text.path, control.path) || IsAField(control.rect, screen)) continue;
            if (LiesOver(text.rect, control.rect)) {
                faults.push_back(fmt::format("{} lies under {}", Quoted(text), control.path));
            } else if (!Labels(text, control) && NearlyTouches(text.rect, control.rect, CLEARANCE_SHARE * screen.y)) {
                faults.push_back(fmt::format("{} nearly touches {}", Quoted(text), control.path));
            }
        }
    }
    const std::vector<std::string> onFrames = TextsOnFrames(texts, framed, CLEARANCE_SHARE * screen.y);
    faults.insert(faults.end(), onFrames.begin(), onFrames.end());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const Driver::Text& a = texts[i];
            const Driver::Text& b = texts[j];
            // A printed shadow lies under its text.
            if (MayOverlap(a.path, b.path) || a.text == b.text) continue;
            if (LiesOver(a.rect, b.rect)) faults.push_back(Quoted(a) + " lies over " + Quoted(b));
            const bool aFirst = a.rect.x < b.rect.x;
            const Driver::Text& left = aFirst ? a : b;
            const Driver::Text& right = aFirst ? b : a;
            if (left.lines < 2 || right.lines < 2 || left.lines == right.lines) continue;
            if (!StandSideBySide(left, right, screen.x)) continue;
            faults.push_back(fmt::format("{} has {} lines beside the {} of {}", Quoted(left), left.lines, right.lines,
                                         Quoted(right)));
        }
    }
    return faults;
}
