/*
 * Holds what it is told about the display in one shared record and hands it back, without asking
 * the system itself. Until it is told otherwise, the size is 1280 by 720 and the dpi 0.
 */
#include "engine/platform/Screen.h"

#include <algorithm>

#include "engine/core/Service.h"

namespace engine {
namespace {

struct ScreenFacts {
    glm::ivec2 size{1280, 720};
    float dpi = 0;
    Orientation orientation = Orientation::LandscapeLeft;
    std::vector<glm::ivec2> resolutions;
};

}  // namespace

int Screen::Width() {
    return Service<ScreenFacts>().size.x;
}

int Screen::Height() {
    return Service<ScreenFacts>().size.y;
}

void Screen::SetSize(int width, int height) {
    // Neither side goes below 1, so dividing by one is possible even when 0 by 600 is given, which
    // becomes 1 by 600.
    Service<ScreenFacts>().size = {std::max(1, width), std::max(1, height)};
}

float Screen::Dpi() {
    return Service<ScreenFacts>().dpi;
}

void Screen::SetDpi(float dpi) {
    Service<ScreenFacts>().dpi = dpi;
}

Orientation Screen::GetOrientation() {
    return Service<ScreenFacts>().orientation;
}

void Screen::SetOrientation(Orientation orientation) {
    Service<ScreenFacts>().orientation = orientation;
}

std::vector<glm::ivec2> Screen::Resolutions() {
    const ScreenFacts& facts = Service<ScreenFacts>();
    // With no list set, the current size is the one choice, so the result is never empty.
    return facts.resolutions.empty() ? std::vector{facts.size} : facts.resolutions;
}

void Screen::SetResolutions(std::vector<glm::ivec2> resolutions) {
    Service<ScreenFacts>().resolutions = std::move(resolutions);
}

}  // namespace engine
