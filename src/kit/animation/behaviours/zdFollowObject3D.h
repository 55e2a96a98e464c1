// Puts a control that lives in the 3D scene where another object is, turned and sized as that object.
// With `liveUpdate` off the control keeps the place it has in the scene file.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class zdControl;

class zdFollowObject3D : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<zdFollowObject3D>& type);

    engine::Ref<engine::Object> attachedTo;
    bool liveUpdate = false;

    void OnEnabled() override;
    void OnFrame() override;

private:
    engine::Vec3 designTimePosition{0};
    engine::Ref<zdControl> control;
    bool lastLiveUpdateValue = false;
};
