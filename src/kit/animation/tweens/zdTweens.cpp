/*
 * Gives tweens their typed part: the values a run goes between and the arithmetic that blends
 * them. The configured startValue and endValue stay as they were set, while BeginRun works out a
 * second pair for the run from them, the flags and the member's present value. ValueAt blends only
 * that second pair, so BeginRun has to come first in each run. What differs between value types is
 * chosen at compile time, by TweenFor for the component class and its name and by if constexpr for
 * the arithmetic.
 */
#include "kit/animation/tweens/zdTweens.h"

#include <cmath>
#include <stdexcept>

#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "kit/animation/zdObservableProperty.h"

namespace {

// Leads from a value type to its component class and registered name. The general form has no
// body, so a value type without its own entry below fails to compile.
template <class T>
struct TweenFor;
template <>
struct TweenFor<float> {
    using Type = zdTweenFloat;
    static constexpr std::string_view NAME = "zdTweenComponentFloat";
};
template <>
struct TweenFor<engine::Vec2> {
    using Type = zdTweenVector2;
    static constexpr std::string_view NAME = "zdTweenComponentVector2";
};
template <>
struct TweenFor<engine::Vec3> {
    using Type = zdTweenVector3;
    static constexpr std::string_view NAME = "zdTweenComponentVector3";
};
template <>
struct TweenFor<engine::Vec4> {
    using Type = zdTweenVector4;
    static constexpr std::string_view NAME = "zdTweenComponentVector4";
};
template <>
struct TweenFor<engine::Color> {
    using Type = zdTweenColor;
    static constexpr std::string_view NAME = "zdTweenComponentColor";
};
template <>
struct TweenFor<engine::Color32> {
    using Type = zdTweenColor32;
    static constexpr std::string_view NAME = "zdTweenComponentColor32";
};
template <>
struct TweenFor<engine::Quat> {
    using Type = zdTweenRotation;
    static constexpr std::string_view NAME = "zdTweenComponentRotation";
};

/// What a new tween's values start as: zero, or for a rotation no turn.
template <class T>
T NeutralValue() {
    // The scalar part of the quaternion comes first, so this is the unit rotation; four zeros
    // would be no rotation at all.
    if constexpr (std::is_same_v<T, engine::Quat>) {
        return engine::Quat(1, 0, 0, 0);
    } else if constexpr (std::is_same_v<T, engine::Color> || std::is_same_v<T, engine::Color32>) {
        // Alpha starts at zero too, so a new colour is fully transparent.
        return T{0, 0, 0, 0};
    } else {
        return T(0);
    }
}

// Drops the fraction instead of rounding, so 127.5 becomes 127. Callers keep the channel within
// 0..255 beforehand, because the cast to a byte cannot hold anything else.
std::uint8_t TruncatedByte(float channel) {
    return static_cast<std::uint8_t>(engine::TruncateToInt(channel));
}

}  // namespace

// Registers each value twice: the lower-case field reaches the stored value directly, while the
// capitalised property goes through the setter and so can restart a run.
template <class T>
void zdTweenComponent<T>::Describe(engine::TypeBuilder<zdTweenComponent>& type) {
    type.Name(TweenFor<T>::NAME)
        .template Base<zdTweenComponentBase>()
        .Field("startValue", &zdTweenComponent::startValue)
        .Field("endValue", &zdTweenComponent::endValue)
        .Property("StartValue", &zdTweenComponent::StartValue, &zdTweenComponent::SetStartValue)
        .Property("EndValue", &zdTweenComponent::EndValue, &zdTweenComponent::SetEndValue);
}

template <class T>
zdTweenComponent<T>::zdTweenComponent() {
    startValue = endValue = actualStartValue = actualEndValue = NeutralValue<T>();
}

template <class T>
zdTweenComponent<T>& zdTweenComponent<T>::Create(engine::Component& target, const std::string& propertyName, T start,
                                                 T end, float length, zdEasingType easing) {
    // Checked before anything is added, so a refused call leaves no half-made tween on the object.
    if (propertyName.empty()) throw std::invalid_argument("A tween needs a propertyName");
    // The concrete final class is added, not this template, whose constructor is protected.
    auto& tween = target.GetObject().Add<typename TweenFor<T>::Type>();
    tween.SetAutoRun(false);
    tween.SetTarget({&target, propertyName});
    // Written straight to the fields, since the setters would also ask for a restart.
    tween.startValue = start;
    tween.endValue = end;
    tween.SetLength(length);
    tween.SetFunction(easing);
    return tween;
}

// A run blends its own copies of the values, so a change shows only once BeginRun has copied it;
// hence the restart.
template <class T>
void zdTweenComponent<T>::SetStartValue(T value) {
    startValue = value;
    RestartIfRunning();
}

template <class T>
void zdTweenComponent<T>::SetEndValue(T value) {
    endValue = value;
    RestartIfRunning();
}

template <class T>
T zdTweenComponent<T>::evaluate(T start, T end, float time) {
    if constexpr (std::is_same_v<T, float>) {
        return Lerp(start, end, time);
    } else if constexpr (std::is_same_v<T, engine::Color>) {
        return {Lerp(start.r, end.r, time), Lerp(start.g, end.g, time), Lerp(start.b, end.b, time),
                Lerp(start.a, end.a, time)};
    } else if constexpr (std::is_same_v<T, engine::Color32>) {
        // A time outside 0..1 would take a channel past what a byte holds. The other types go on
        // beyond their ends, which lets an easing overshoot.
        const float t = engine::Clamp01(time);
        return {TruncatedByte(Lerp(start.r, end.r, t)), TruncatedByte(Lerp(start.g, end.g, t)),
                TruncatedByte(Lerp(start.b, end.b, t)), TruncatedByte(Lerp(start.a, end.a, t))};
    } else if constexpr (std::is_same_v<T, engine::Quat>) {
        // Blends the three angles separately instead of along the arc between the two rotations,
        // so the path depends on the Euler angles of both ends.
        return engine::FromEuler(zdTweenRotation::LerpEuler(engine::ToEuler(start), engine::ToEuler(end), time));
    } else {
        return start + (end - start) * time;
    }
}

template <class T>
T zdTweenComponent<T>::offset(T value, T by) {
    if constexpr (std::is_same_v<T, engine::Color32>) {
        // Added as float colours and held to 1 afterwards, so that channels of 200 and 100 give
        // 255 instead of wrapping round to 44.
        const engine::Color sum = engine::ToColor(value) + engine::ToColor(by);
        const auto channel = [](float c) { return TruncatedByte(engine::Clamp01(c) * 255); };
        return {channel(sum.r), channel(sum.g), channel(sum.b), channel(sum.a)};
    } else if constexpr (std::is_same_v<T, engine::Quat>) {
        // The order matters, as quaternion products do not commute: the turn in by is applied
        // first, then value.
        return value * by;
    } else {
        return value + by;
    }
}

template <class T>
const engine::Type& zdTweenComponent<T>::ValueType() const {
    return engine::TypeOf<T>();
}

// Settles both ends of the run. For each end, syncing takes the member's value and wins over the
// offset flag; an offset adds the member's value to the configured one; otherwise the configured
// value is used alone. With the member at 5 and an end value of 3, the run ends at 5 when synced,
// at 8 as an offset and at 3 with neither.
template <class T>
void zdTweenComponent<T>::BeginRun(const zdObservableProperty& member) {
    // Read on demand, so a run that neither syncs nor offsets does not read the member here.
    const auto current = [&member] { return engine::FromValue<T>(member.Value()); };
    actualStartValue = startValue;
    actualEndValue = endValue;
    if (SyncStartValueWhenRun()) {
        actualStartValue = current();
    } else if (StartValueIsOffset()) {
        actualStartValue = offset(startValue, current());
    }
    if (SyncEndValueWhenRun()) {
        actualEndValue = current();
    } else if (EndValueIsOffset()) {
        actualEndValue = offset(endValue, current());
    }
}

template <class T>
engine::Value zdTweenComponent<T>::ActualStart() const {
    return actualStartValue;
}

template <class T>
engine::Value zdTweenComponent<T>::ActualEnd() const {
    return actualEndValue;
}

template <class T>
engine::Value zdTweenComponent<T>::ValueAt(float fraction) const {
    return evaluate(actualStartValue, actualEndValue, fraction);
}

// The template's members are defined in this file, so a further value type needs a line here as
// well as its TweenFor entry.
template class zdTweenComponent<float>;
template class zdTweenComponent<engine::Vec2>;
template class zdTweenComponent<engine::Vec3>;
template class zdTweenComponent<engine::Vec4>;
template class zdTweenComponent<engine::Color>;
template class zdTweenComponent<engine::Color32>;
template class zdTweenComponent<engine::Quat>;

float zdTweenRotation::LerpAngle(float start, float end, float time) {
    float d = end - start;
    // Brings the difference into one turn, whatever the sign or size of the angles. From 350 to 10
    // it is -340, which becomes 20; from 10 to 350 it is 340, which the next line makes -20.
    d = std::clamp(d - std::floor(d / 360) * 360, 0.0f, 360.0f);
    if (d > 180) d -= 360;
    // Not brought back into 0..360: the way from 350 to 10 ends at 370, which is the same
    // direction.
    return start + d * time;
}

engine::Vec3 zdTweenRotation::LerpEuler(engine::Vec3 start, engine::Vec3 end, float time) {
    return {LerpAngle(start.x, end.x, time), LerpAngle(start.y, end.y, time), LerpAngle(start.z, end.z, time)};
}
