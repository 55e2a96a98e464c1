// Keeps the control of its object over an object of the 3D scene. It fades the control with the distance and hides it
// behind the camera, so it owns the control's position, opacity, scale and visibility: animate a child instead.
// Code that sets it up does so while it is switched off.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "kit/core/zdTypes.h"

namespace engine {
class Camera;
}

class zdControl;
class zdGUIManager;

class zdFollowObject : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<zdFollowObject>& type);

    /// None means the scene's main camera.
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Object> attach;
    /// On which side of the object's point the control lies.
    zdPivotPoint anchor = zdPivotPoint::MiddleCenter;
    engine::Vec3 offset{0};   // world units
    float hideDistance = 20;  // world units from the camera
    float fadeDistance = 15;
    /// Whether the control keeps its size in screen pixels.
    bool constantScale = false;
    bool stickToScreenEdge = false;

    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    bool TakeParts();
    engine::Vec2 PlaceFor(engine::Vec3 worldPoint) const;

    engine::Ref<zdControl> myControl;
    engine::Ref<zdGUIManager> manager;
    engine::Vec2 lastPosition{std::numeric_limits<float>::lowest()};
};
