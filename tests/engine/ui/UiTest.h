// A test on one canvas whose units are the pixels of a screen of 400 by 200.
#pragma once

#include <fmt/core.h>

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "tests/support/WorldTest.h"

class UiTest : public WorldTest {
protected:
    /// `children` are entries in flow style, with commas between them.
    void BuildCanvas(std::string_view children) {
        engine::Screen::SetSize(400, 200);
        Build(
            fmt::format("[{{name: Screen, components: {{Canvas: {{referenceSize: [400, 200]}}, UiDispatcher: {{}}}},"
                        " children: [{}]}}]",
                        children));
        Frames();
    }

    /// In pixels from the top left, as scene files have it.
    static engine::Vec4 AreaOf(std::string_view path) {
        const engine::UiPlacement placement = engine::Canvas::PlacementOf(GetObject(path)).value();
        const engine::Rect area = placement.Around(placement.local);
        return glm::round(engine::Vec4(area.x, engine::Screen::Height() - area.Max().y, area.width, area.height));
    }
};
