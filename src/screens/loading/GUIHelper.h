// The transitions that frame scenes: the iris and the obscurer's colour. Each is a routine that the caller starts on
// one of its own components, and so ends with that component.
#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Object;
}

class Obscurer;

class GUIHelper {
public:
    using Concluder = std::function<void(bool)>;

    struct CircleFade {
        /// Opens the iris; otherwise closes it and leaves the screen dark.
        bool fadeIn = true;
        // Seconds of game time.
        float time = 1;
        float initalDelay = 0;
        bool destroyCircleFader = false;
        /// Called with the flag at the very end, after `onEnd`. Neither is called in a scene without an iris.
        Concluder concluder;
        bool concluderFlag = false;
        std::function<void()> onEnd;
    };

    static engine::Routine DoCircleFade(CircleFade fade);
    /// The mean length of the frames that fades have seen, which is the most that a fade advances in one.
    static float SmothTime();
    static engine::Vec3 GetCircleFadeSize(bool max);

    static engine::Ref<Obscurer> GetObscurer();
    static void SetObscurer(engine::Ref<Obscurer> obscurer);
    /// Finds the scene's obscurer when none is set.
    static void MakeObscurerVisible(bool visible);
    /// Shows the obscurer and blends its colour, slowly at first.
    static engine::Routine TweenObscurerColorCubic(engine::Color32 start, engine::Color32 end, float duration);

    /// Grows or shrinks it to that scale at an even pace, over `time` seconds of game time.
    static void ScaleObject(engine::Object& object, float x, float y, float z, float time);
};
