// A component that cameras draw while it is live. Each frame, every camera that has its object's layer and its bounds
// in view asks it for its draws. A class that overrides OnEnabled or OnDisabled calls these too.
#pragma once

#include <optional>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;
class Frustum;

class Drawable : public Component {
public:
    static void Describe(TypeBuilder<Drawable>& type);

    /// Raised after a frame's drawing, when the first camera has come to see it and when the last no longer does.
    /// Disabling a visible one raises BecameInvisible at once.
    Event<> BecameVisible;
    Event<> BecameInvisible;

    bool IsVisible() const { return _isVisible; }

    /// None when there is nothing to draw.
    virtual std::optional<Bounds> WorldBounds() = 0;
    /// Must not change the scene. One that is made of many pieces can leave out those that the frustum misses.
    virtual void Submit(DrawList& list, const Frustum& frustum) = 0;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Camera;
    friend class Renderer;

    void MarkSeen() { _isSeen = true; }
    void SetIsVisible(bool visible);

    bool _isSeen = false;  // in the frame being drawn
    bool _isVisible = false;
};

}  // namespace engine
