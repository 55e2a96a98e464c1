// Turns each frame's touches and mouse into the pointer events of the standard interface, while a UiDispatcher is live.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/core/Service.h"
#include "engine/ui/pointer/Pointer.h"

namespace engine {

class UiElement;
struct Touch;

class PointerRouter : public System {
public:
    static constexpr int MOUSE = -1;
    static constexpr int KEYS = -2;

    /// Raised in every frame after the real pointers, open or not, for those who make pointers of their own.
    Event<> Routed;

    bool IsOpen() const { return _liveDispatchers > 0; }
    void CountDispatchers(int change) { _liveDispatchers += change; }

    /// The visible part of an element, if a tap on the middle of that would reach its object now.
    std::optional<Rect> TapAreaOf(const UiElement& element) const;

    void OnInput() override;

private:
    Pointer& Finger(int number);
    void Follow(const Touch& touch);
    void FollowMouse();

    int _liveDispatchers = 0;
    std::vector<Pointer> _fingers;
    Pointer _mouse{MOUSE};
    std::optional<Vec2> _mousePosition;
};

}  // namespace engine
