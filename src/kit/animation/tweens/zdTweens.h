// The tweens that scenes use, one for each type of value. The type must be that of the animated member: Color32 for
// a control's tint, Vector3 for its position, Vector2 for its size, Float for its opacity.
#pragma once

#include "engine/core/Color.h"
#include "kit/animation/tweens/zdTweenComponentBase.h"

template <class T>
class zdTweenComponent : public zdTweenComponentBase {
public:
    static void Describe(engine::TypeBuilder<zdTweenComponent>& type);

    /// Adds a stopped tween to the target's object.
    static zdTweenComponent& Create(engine::Component& target, const std::string& propertyName, T start, T end,
                                    float length, zdEasingType easing = zdEasingType::Linear);

    /// Setting either restarts a tween that is not stopped, even with the same value.
    T StartValue() const { return startValue; }
    void SetStartValue(T value);
    T EndValue() const { return endValue; }
    void SetEndValue(T value);

    /// The time is not held to 0..1, except for colours in bytes.
    static T evaluate(T start, T end, float time);
    /// The sum, or for rotations the product.
    static T offset(T value, T by);

    static float Lerp(float start, float end, float time) { return start + (end - start) * time; }

protected:
    zdTweenComponent();

private:
    const engine::Type& ValueType() const override;
    void BeginRun(const zdObservableProperty& member) override;
    engine::Value ActualStart() const override;
    engine::Value ActualEnd() const override;
    engine::Value ValueAt(float fraction) const override;

    T startValue, endValue;
    T actualStartValue, actualEndValue;  // of this run
};

class zdTweenFloat final : public zdTweenComponent<float> {};
class zdTweenVector2 final : public zdTweenComponent<engine::Vec2> {};
class zdTweenVector3 final : public zdTweenComponent<engine::Vec3> {};
class zdTweenVector4 final : public zdTweenComponent<engine::Vec4> {};
class zdTweenColor final : public zdTweenComponent<engine::Color> {};
class zdTweenColor32 final : public zdTweenComponent<engine::Color32> {};

/// Turns each of the three angles the shorter way round; exactly half a turn goes forward.
class zdTweenRotation final : public zdTweenComponent<engine::Quat> {
public:
    static float LerpAngle(float start, float end, float time);
    static engine::Vec3 LerpEuler(engine::Vec3 start, engine::Vec3 end, float time);
};
