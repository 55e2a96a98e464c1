// A badge at the edge of the run's screen that shows where the hatch lies whenever it cannot be seen: off the screen,
// behind the camera, or under the watch, the goal strip or another panel that it is told to keep clear of. It shows
// from the siren on, with the arrow over the hatch, and its tip turns towards the hatch; it never sits on those panels.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class UiRect;
}

class HatchPointer : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<HatchPointer>& type);

    void OnFirstActivation() override;
    void OnLateFrame() override;

    /// Where the badge goes on a screen of that size, in pixels from the lower left, for the hatch seen at `hatch`
    /// (pixels, and its distance in front of the camera): on the edge towards it, moved off every panel to keep clear
    /// of. None while the hatch is in plain sight.
    static std::optional<engine::Vec2> Place(engine::Vec3 hatch, engine::Vec2 screen, float margin,
                                             const std::vector<engine::Rect>& keepClear);

private:
    void Hide();

    engine::Ref<engine::UiRect> _badge;
    engine::Ref<engine::Transform> _tip;
    std::vector<engine::Ref<engine::Object>> _keepClearOf;
    /// Where those panels lie this frame; kept from frame to frame so that a frame allocates nothing.
    std::vector<engine::Rect> _panels;
    /// From the edge of the screen to the badge's middle, in canvas units.
    float _margin = 80;
};
