// Lets keys and the right mouse button work a screen that was made for several fingers, by sending its objects the
// pointer events that those fingers would. A row works only while a real finger could reach its target: the dispatcher
// is on, and nothing that blocks pointers covers it.
//
//     KeyPointers:
//       sticks: [{target: Stick, up: [W], down: [S], left: [A], right: [D]}]
//       swipes: [{target: Turn, left: [Left, Q], right: [Right, E]}]
//       taps: [{target: Surface, keys: [Space]}]
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "engine/scene/Component.h"

namespace engine {

class KeyPointers : public Component {
public:
    /// Holds a drag at a fixed distance. The drag is begun afresh in every frame, because whoever sums it may have
    /// dropped or limited the sum.
    struct Stick {
        static void Describe(TypeBuilder<Stick>& type);

        Ref<Object> target;
        std::vector<Key> up, down, left, right;
        float reach = 200;  // pixels
        bool isDragging = false;
    };

    /// Drags sideways for as long as a key is held, and as the mouse moves with its right button down.
    struct Swipe {
        static void Describe(TypeBuilder<Swipe>& type);

        Ref<Object> target;
        std::vector<Key> left, right;
        float speed = 400;  // pixels in a second of game time
        bool isDragging = false;
    };

    /// Presses its target with the key and clicks it at once. Of the rows that share a key, the first that can does.
    struct Tap {
        static void Describe(TypeBuilder<Tap>& type);

        Ref<Object> target;
        std::vector<Key> keys;
        bool isPressed = false;
    };

    static void Describe(TypeBuilder<KeyPointers>& type);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Follow();
    static void FollowStick(Stick& stick);
    static void FollowSwipe(Swipe& swipe);
    void FollowTaps();

    std::vector<Stick> _sticks;
    std::vector<Swipe> _swipes;
    std::vector<Tap> _taps;
};

}  // namespace engine
