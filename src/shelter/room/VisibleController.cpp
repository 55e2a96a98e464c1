/*
 * Switches panels on and off by whether their boxes overlap the box of the main controller. An
 * ordinary controller enters itself into a shared registry on first activation and leaves it when
 * destroyed. The main one stays out of it and walks it every frame.
 */
#include "shelter/room/VisibleController.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflection/Reflection.h"
#include "kit/controls/zdPanel.h"

namespace {

/// The controllers of the present world.
struct Registry {
    std::vector<engine::Ref<VisibleController>> controllers;
};

}  // namespace

void VisibleController::Describe(engine::TypeBuilder<VisibleController>& type) {
    type.Field("_zdPane", &VisibleController::_zdPane)
        .Field("_collider", &VisibleController::_collider)
        .Field("colliderSize", &VisibleController::colliderSize);
}

std::vector<engine::Ref<VisibleController>>& VisibleController::Controllers() {
    return engine::Service<Registry>().controllers;
}

engine::Bounds VisibleController::Bounds() const {
    if (!_collider) return {};
    _collider->SetSwitchedOn(true);
    return _collider->WorldBounds();
}

void VisibleController::SetPanelActive(bool active) {
    // Nothing happens without a change, so the box is set back only after the panel was really
    // switched.
    if (!_zdPane || _zdPane->IsSwitchedOn() == active) return;
    _zdPane->SetSwitchedOn(active);
    RestoreBoxSize();
}

void VisibleController::RestoreBoxSize() const {
    if (_collider && colliderSize != engine::Vec3(0)) _collider->SetSize(colliderSize);
}

void VisibleController::OnFirstActivation() {
    Controllers().emplace_back(this);
}

void VisibleController::OnDestroyed() {
    std::erase_if(Controllers(), [this](const auto& c) { return !c || c.Get() == this; });
}

void VisibleControllerMain::OnFrame() {
    const engine::Bounds area = Bounds();
    // A copy is walked, so a controller that joins or leaves during the switching cannot upset the
    // loop; the null check covers those that are gone.
    for (const engine::Ref<VisibleController>& controller : std::vector(Controllers())) {
        if (controller) controller->SetPanelActive(area.Overlaps(controller->Bounds()));
    }
    if (_collider) _collider->SetSwitchedOn(true);
    RestoreBoxSize();
}
