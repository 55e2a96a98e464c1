// Lets a panel be switched off altogether while its box lies outside that of the VisibleControllerMain.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {
class BoxCollider;
}

class zdPanel;

class VisibleController : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<VisibleController>& type);
    /// All that have started, without the main ones.
    static std::vector<engine::Ref<VisibleController>>& Controllers();

    /// In the world. Asking switches the box on.
    engine::Bounds Bounds() const;
    void SetPanelActive(bool active);

    void OnFirstActivation() override;
    void OnDestroyed() override;

protected:
    /// A panel fits the box to itself whenever it is switched.
    void RestoreBoxSize() const;

    engine::Ref<zdPanel> _zdPane;
    engine::Ref<engine::BoxCollider> _collider;
    engine::Vec3 colliderSize{0};  // zero leaves the box as it is
};

/// Its box is the area within which the other controllers' panels are on.
class VisibleControllerMain : public VisibleController {
public:
    void OnFirstActivation() override {}
    void OnFrame() override;
};
