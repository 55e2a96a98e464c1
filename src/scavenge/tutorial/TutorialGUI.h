// The tutorial's panel with the goal line and the radio voice's subtitles. Scene bindings fill its two texts from the
// run controller; the panel itself only steps aside when the device is turned the other way up.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class UiRect;
enum class Orientation;
}  // namespace engine

class Wrapped;

class TutorialGUI : public engine::Component {
public:
    /// How far the panel moves right when the device is held landscape left.
    static constexpr float LANDSCAPE_LEFT_SHIFT = 50;

    static void Describe(engine::TypeBuilder<TutorialGUI>& type);

    void OnCreated() override;
    void OnDestroyed() override;

    engine::Ref<Wrapped> _goalLavel;
    engine::Ref<Wrapped> _gmanSubtitles;

private:
    void OnOrientationChange(engine::Orientation orientation);

    engine::Ref<engine::UiRect> rectTransform;
    engine::Vec2 StartPosition{0};
};
