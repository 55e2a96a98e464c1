/*
 * Works out an eased value from the clock at the moment it is read, with no update step in
 * between. Value turns the time since startTime into a fraction, passes it through the easing
 * function and gives the result to the Lerp of the concrete class. The setters for the two ends
 * and the length go through Restart, which resets the clock and the done flag together.
 */
#include "kit/animation/zdAnimatedValue.h"

#include <cmath>

#include "engine/core/Clock.h"

// The easing function can be looked up from easingType here because that member is declared
// earlier and already holds its default.
template <class T>
zdAnimatedValue<T>::zdAnimatedValue()
    : startTime(engine::Clock::PreciseRealTime()), easingFunction(zdEasingFunctions::GetFunction(easingType)) {
    if constexpr (std::is_same_v<T, engine::Quat>) startValue = endValue = engine::Quat(1, 0, 0, 0);
    if constexpr (std::is_same_v<T, engine::Color> || std::is_same_v<T, engine::Color32>)
        startValue = endValue = {0, 0, 0, 0};
}

// The delegated constructor has just started the clock, so the fields are set without another
// restart.
template <class T>
zdAnimatedValue<T>::zdAnimatedValue(T start, T end, float length) : zdAnimatedValue() {
    startValue = start;
    endValue = end;
    animLength = length;
}

template <class T>
void zdAnimatedValue<T>::Restart() {
    startTime = engine::Clock::PreciseRealTime();
    isDone = false;
}

template <class T>
void zdAnimatedValue<T>::SetStartValue(T value) {
    startValue = value;
    Restart();
}

template <class T>
void zdAnimatedValue<T>::SetEndValue(T value) {
    endValue = value;
    Restart();
}

template <class T>
void zdAnimatedValue<T>::SetLength(float value) {
    animLength = value;
    Restart();
}

// The start time stays, so a change in the middle of a run can make the next read jump to the new
// curve.
template <class T>
void zdAnimatedValue<T>::SetEasingType(zdEasingType value) {
    easingType = value;
    easingFunction = zdEasingFunctions::GetFunction(value);
}

template <class T>
T zdAnimatedValue<T>::Value() {
    // Subtracted in double and only then narrowed, so a large clock reading does not cost the
    // short difference its precision.
    const auto elapsed = static_cast<float>(engine::Clock::PreciseRealTime() - startTime);
    // Also catches a length of zero or less, which ends at the first read and never reaches the
    // division below.
    if (animLength <= elapsed) {
        // Set only here: without a read the flag stays false, however long ago the time ran out.
        isDone = true;
        return endValue;
    }
    const float t = engine::Clamp01(elapsed / animLength);
    // The easing runs from 0 to 1 to give a fraction, which Lerp holds to that range. BackEaseOut
    // gives about 1.09 at half time, so the value stands at the end instead of passing it.
    return Lerp(startValue, endValue, easingFunction(0, 1, t));
}

// Each value type that the header's classes use needs its line here, as the template's members are
// defined in this file.
template class zdAnimatedValue<float>;
template class zdAnimatedValue<int>;
template class zdAnimatedValue<engine::Vec2>;
template class zdAnimatedValue<engine::Vec3>;
template class zdAnimatedValue<engine::Vec4>;
template class zdAnimatedValue<engine::Quat>;
template class zdAnimatedValue<engine::Color>;
template class zdAnimatedValue<engine::Color32>;

float zdAnimatedFloat::Lerp(float start, float end, float time) const {
    return start + (end - start) * engine::Clamp01(time);
}

int zdAnimatedInt::Lerp(int start, int end, float time) const {
    const float value = static_cast<float>(start) + static_cast<float>(end - start) * engine::Clamp01(time);
    // Under the default rounding mode halves go to the even number: from 0 to 5 at half time gives
    // 2, from 0 to 7 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

engine::Vec2 zdAnimatedVector2::Lerp(engine::Vec2 start, engine::Vec2 end, float time) const {
    return start + (end - start) * engine::Clamp01(time);
}

engine::Vec3 zdAnimatedVector3::Lerp(engine::Vec3 start, engine::Vec3 end, float time) const {
    return start + (end - start) * engine::Clamp01(time);
}

engine::Vec4 zdAnimatedVector4::Lerp(engine::Vec4 start, engine::Vec4 end, float time) const {
    return start + (end - start) * engine::Clamp01(time);
}

engine::Quat zdAnimatedQuaternion::Lerp(engine::Quat start, engine::Quat end, float time) const {
    // Follows the shorter arc at an even pace, unlike zdTweenRotation, which blends Euler angles.
    return glm::slerp(start, end, engine::Clamp01(time));
}

engine::Color zdAnimatedColor::Lerp(engine::Color start, engine::Color end, float time) const {
    return start + (end - start) * engine::Clamp01(time);
}

engine::Color32 zdAnimatedColor32::Lerp(engine::Color32 start, engine::Color32 end, float time) const {
    const engine::Color blend =
        engine::ToColor(start) + (engine::ToColor(end) - engine::ToColor(start)) * engine::Clamp01(time);
    // Clamped before scaling so that the cast stays within a byte; the fraction is dropped, so
    // halfway from 0 to 255 is 127.
    const auto toByte = [](float channel) {
        return static_cast<std::uint8_t>(engine::TruncateToInt(engine::Clamp01(channel) * 255));
    };
    return {toByte(blend.r), toByte(blend.g), toByte(blend.b), toByte(blend.a)};
}
