// A value that eases from a start to an end over a length of real time, counted from its making or its last change.
// It is worked out only when it is read. Nothing of it is a component: keep one in a field.
#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "kit/animation/zdEasingFunctions.h"

template <class T>
class zdAnimatedValue {
public:
    virtual ~zdAnimatedValue() = default;

    /// Setting any of these starts the run again.
    T StartValue() const { return startValue; }
    void SetStartValue(T value);
    T EndValue() const { return endValue; }
    void SetEndValue(T value);
    /// Seconds.
    float Length() const { return animLength; }
    void SetLength(float value);

    /// Unlike the values above, a new easing does not start the run again.
    zdEasingType EasingType() const { return easingType; }
    void SetEasingType(zdEasingType value);

    /// Whether a read has found the run over.
    bool IsDone() const { return isDone; }
    T Value();
    operator T() { return Value(); }

protected:
    zdAnimatedValue();
    zdAnimatedValue(T start, T end, float length);

    /// The time is held to 0..1.
    virtual T Lerp(T start, T end, float time) const = 0;

private:
    void Restart();

    T startValue{};
    T endValue{};
    float animLength = 1;
    double startTime = 0;
    bool isDone = false;
    zdEasingType easingType = zdEasingType::Linear;
    zdEasingFunctions::EasingFunction easingFunction = nullptr;
};

#define ZD_ANIMATED_VALUE(NAME, TYPE)                                                     \
    class NAME final : public zdAnimatedValue<TYPE> {                                     \
    public:                                                                               \
        NAME(TYPE start, TYPE end, float length) : zdAnimatedValue(start, end, length) {} \
        /* It stands still at that value. */                                              \
        NAME(TYPE value) : zdAnimatedValue(value, value, 0) {}                            \
                                                                                          \
    protected:                                                                            \
        TYPE Lerp(TYPE start, TYPE end, float time) const override;                       \
    }

ZD_ANIMATED_VALUE(zdAnimatedFloat, float);
/// Halves round to the even number.
ZD_ANIMATED_VALUE(zdAnimatedInt, int);
ZD_ANIMATED_VALUE(zdAnimatedVector2, engine::Vec2);
ZD_ANIMATED_VALUE(zdAnimatedVector3, engine::Vec3);
ZD_ANIMATED_VALUE(zdAnimatedVector4, engine::Vec4);
ZD_ANIMATED_VALUE(zdAnimatedQuaternion, engine::Quat);
ZD_ANIMATED_VALUE(zdAnimatedColor, engine::Color);
ZD_ANIMATED_VALUE(zdAnimatedColor32, engine::Color32);

#undef ZD_ANIMATED_VALUE
