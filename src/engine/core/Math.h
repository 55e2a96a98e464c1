// The vector types of the whole game and the arithmetic that GLM lacks.
// Axes: x right, y up, z away from the viewer. Angles are in degrees unless their name says otherwise.
#pragma once

#include <cmath>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // the default is no rotation
using Mat4 = glm::mat4;  // the default is the identity

inline const Vec3 RIGHT{1, 0, 0};
inline const Vec3 UP{0, 1, 0};
inline const Vec3 FORWARD{0, 0, 1};

constexpr float PI = 3.14159265358979f;
constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

/// Unlike std::clamp this accepts an inverted range; the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    if (value < low) return low;
    return value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// Blends from `from` to `to`, with `t` held to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Rounds halves to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}

/// Drops the fraction. What does not fit saturates, and not-a-number gives 0.
int TruncateToInt(float value);

inline int RoundToInt(float value) {
    return TruncateToInt(Round(value));
}
inline int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

/// Wraps into [0, length).
float Wrap(float value, float length);

/// Floats are near within a millionth of the larger one; vectors within a distance of 1e-5.
bool Near(float a, float b);
bool Near(Vec2 a, Vec2 b);
bool Near(Vec3 a, Vec3 b);

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

Vec2 LimitLength(Vec2 vector, float maxLength);
Vec3 LimitLength(Vec3 vector, float maxLength);

/// The unsigned angle between two directions; 0 when either is zero.
float AngleBetween(Vec3 a, Vec3 b);

/// The shortest turn from one heading to another, in (-180, 180].
float TurnBetween(float from, float to);

/// Turns about z, then x, then y. A growing y turns FORWARD towards RIGHT.
Quat FromEuler(Vec3 degrees);

/// The inverse of FromEuler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);

/// The rotation that points FORWARD along `direction`; none for a zero direction.
Quat Facing(Vec3 direction, Vec3 up = UP);

/// One critically damped step towards `target` that never overshoots. The caller keeps `velocity` between steps.
/// A step of no time changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float maxSpeed, float seconds);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothSeconds, float maxSpeed, float seconds);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float maxSpeed, float seconds);

}  // namespace engine
