// The run's camera sees as far to each side on a squarer screen as on a wide one. The house's rooms are laid out for a
// wide screen: on a narrower one the camera opens its view upwards and downwards instead of losing the sides, where
// the family and the things near the start would otherwise stand under the watch or off the screen.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

class RunCameraFraming : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RunCameraFraming>& type);

    /// The view from the bottom edge to the top, in degrees, for a screen of this width to height.
    static float FieldOfViewFor(float wideFieldOfView, float wideAspect, float aspect);

    void OnFirstActivation() override;
    void OnLateFrame() override;

private:
    engine::Ref<engine::Camera> _camera;
    float _wideFieldOfView = 50;  // from the bottom edge to the top, at the wide shape and wider
    float _wideAspect = 16.0f / 9.0f;
};
