/*
 * Compares the screen's orientation with the last one seen and raises a shared event when they
 * differ. The event lives in a service, so listeners can subscribe without an instance.
 */
#include "data/screen/DeviceChange.h"

#include "engine/core/Service.h"
#include "engine/reflection/Reflection.h"

namespace {

struct OrientationListeners {
    engine::Event<engine::Orientation> changed;
};

}  // namespace

void DeviceChange::Describe(engine::TypeBuilder<DeviceChange>& type) {
    type.Property("CurrentOrientation", &DeviceChange::CurrentOrientation);
}

engine::Event<engine::Orientation>& DeviceChange::OnOrientationChange() {
    return engine::Service<OrientationListeners>().changed;
}

void DeviceChange::OnFrame() {
    if (engine::Screen::GetOrientation() == _currentOrientation) return;
    // Stored before the event is raised, so that a listener reading CurrentOrientation gets the
    // new value.
    _currentOrientation = engine::Screen::GetOrientation();
    OnOrientationChange().Raise(_currentOrientation);
}
