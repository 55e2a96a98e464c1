// Tells a new scene which way the device is held. It lasts for one frame, and takes all subscriptions with it.
#pragma once

#include "engine/platform/Screen.h"
#include "engine/scene/Component.h"

class DeviceChange : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DeviceChange>& type);

    static engine::Event<engine::Orientation>& OnOrientationChange();

    engine::Orientation CurrentOrientation() const { return _currentOrientation; }

    void OnFirstActivation() override { Destroy(); }
    void OnFrame() override;
    void OnDestroyed() override { OnOrientationChange().Clear(); }

private:
    engine::Orientation _currentOrientation = engine::Orientation::Unknown;
};
