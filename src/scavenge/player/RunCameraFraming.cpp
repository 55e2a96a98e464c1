/*
 * Sets the camera's vertical view from the shape of the screen, once on first activation and then
 * in each late frame. FieldOfViewFor does the sum and keeps no state.
 */
#include "scavenge/player/RunCameraFraming.h"

#include <cmath>

#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

using namespace engine;

void RunCameraFraming::Describe(TypeBuilder<RunCameraFraming>& type) {
    type.Field("_camera", &RunCameraFraming::_camera)
        .Field("_wideFieldOfView", &RunCameraFraming::_wideFieldOfView)
        .Field("_wideAspect", &RunCameraFraming::_wideAspect);
}

float RunCameraFraming::FieldOfViewFor(float wideFieldOfView, float wideAspect, float aspect) {
    // An aspect of zero or less cannot be divided by, so it gets the wide view as well.
    if (aspect <= 0 || aspect >= wideAspect) return wideFieldOfView;
    // With 50 degrees at 16:9, a 4:3 screen gives tan(25°) * 1.333 = 0.622, a view of about 63.7
    // degrees.
    const float halfHeight = std::tan(glm::radians(wideFieldOfView) / 2) * wideAspect / aspect;
    return glm::degrees(2 * std::atan(halfHeight));
}

void RunCameraFraming::OnFirstActivation() {
    if (!_camera) _camera = GetObject().Find<Camera>();
    OnLateFrame();
}

// Each frame, since the window may change its shape at any time.
void RunCameraFraming::OnLateFrame() {
    if (_camera) _camera->SetFieldOfView(FieldOfViewFor(_wideFieldOfView, _wideAspect, _camera->Aspect()));
}
