// Simple motions that code starts on an object and then forgets. They run on game time, stand still while the object is
// inactive and end with it. Any number can run on one object: moves, turns and shakes add up.
#pragma once

#include <string>

#include "engine/animation/Easing.h"
#include "engine/core/Color.h"

namespace engine {

class Object;

enum class Repeat {
    Never,
    Loop,      // from the start each time
    PingPong,  // back and forth
};

struct Timing {
    float seconds = 1;  // of one leg
    Ease ease = Ease::OutQuad;
    Repeat repeat = Repeat::Never;
};

class Tween {
public:
    /// Along the axes that the object has now.
    static void MoveBy(Object& object, Vec3 distance, Timing timing);
    /// About the object's own axes, in whole turns.
    static void RotateBy(Object& object, Vec3 turns, Timing timing);

    static void ScaleTo(Object& object, Vec3 scale, Timing timing);
    /// To its present scale times `factors`.
    static void ScaleBy(Object& object, Vec3 factors, Timing timing);
    /// To its present scale plus `amount`.
    static void GrowBy(Object& object, Vec3 amount, Timing timing);

    /// Jitters it by up to `amount` in the world, ever less, and leaves it where it was.
    static void Shake(Object& object, Vec3 amount, float seconds);

    /// Sends each colour on the way to the method of that name on the object's components.
    static void Blend(Object& object, Color from, Color to, Timing timing, std::string methodName);

    /// Leaves the object as it is. Its children's tweens go on.
    static void StopAll(const Object& object);
};

}  // namespace engine
