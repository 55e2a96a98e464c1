/*
 * Does the vector, angle and smoothing arithmetic of the engine. Normalized, LimitLength and
 * SmoothDamp each run one template for all their overloads, so a change there reaches every type.
 * Turns and Euler angles go through Wrap, and vectors too short to have a direction become an
 * exact zero that Facing can compare with. Nothing is kept between calls.
 */
#include "engine/core/Math.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float SHORTEST_LENGTH = 1e-5f;

template <class V>
V UnitOrZero(V vector) {
    const float length = glm::length(vector);
    return length > SHORTEST_LENGTH ? vector / length : V(0);
}

template <class V>
V Shortened(V vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength ? vector * (maxLength / length) : vector;
}

template <class V>
V Damp(V current, V target, V& velocity, float smoothSeconds, float maxSpeed, float seconds) {
    if (seconds <= 0) return current;

    smoothSeconds = std::max(smoothSeconds, 0.0001f);
    const float stiffness = 2 / smoothSeconds;
    const float x = stiffness * seconds;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // close to exp(-x)

    // Limits the speed by aiming at a nearer point: from 0 to 10 with maxSpeed 4 and smoothSeconds
    // 1, the offset is -4 and the step heads for 4.
    const V offset = Shortened(current - target, maxSpeed * smoothSeconds);
    const V push = (velocity + stiffness * offset) * seconds;
    velocity = (velocity - stiffness * push) * decay;
    const V next = current - offset + (offset + push) * decay;

    // Tested against the real target, not the nearer aim. Landing on it also clears the velocity,
    // so that the next step starts at rest.
    const bool overshot = glm::dot(target - current, next - target) > 0;
    if (!overshot) return next;
    velocity = V(0);
    return target;
}

}  // namespace

int TruncateToInt(float value) {
    // This is 2^31, which a float holds exactly, unlike the largest int. A cast from beyond the
    // range would be undefined.
    constexpr float LIMIT = 2147483648.0f;
    if (std::isnan(value)) return 0;
    if (value >= LIMIT) return std::numeric_limits<int>::max();
    if (value <= -LIMIT) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

float Wrap(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to `length` itself: -1e-9 wrapped at 360 comes out
    // as 360, so it becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

bool Near(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The second bound lets two zeros be near, since their tolerance is 0 and the comparison is
    // strict.
    return std::abs(b - a) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

bool Near(Vec2 a, Vec2 b) {
    return Near(Vec3(a, 0), Vec3(b, 0));
}

bool Near(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b) < SHORTEST_LENGTH * SHORTEST_LENGTH;
}

Vec2 Normalized(Vec2 vector) {
    return UnitOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return UnitOrZero(vector);
}

Vec2 LimitLength(Vec2 vector, float maxLength) {
    return Shortened(vector, maxLength);
}

Vec3 LimitLength(Vec3 vector, float maxLength) {
    return Shortened(vector, maxLength);
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < SHORTEST_LENGTH * SHORTEST_LENGTH) return 0;
    // Rounding can push the quotient just past 1, where acos has no answer.
    return glm::degrees(std::acos(Clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

float TurnBetween(float from, float to) {
    const float turn = Wrap(to - from, 360);
    // From 350 to 10 wraps to 20 and stays; from 10 to 350 wraps to 340 and becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, UP) * glm::angleAxis(radians.x, RIGHT) * glm::angleAxis(radians.z, FORWARD);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float sinPitch = Clamp(-axes[2].y, -1.0f, 1.0f);
    // Looking straight up or down, heading and roll are the same turn; call all of it heading.
    const bool vertical = std::abs(sinPitch) > 0.999999f;
    // When vertical, the forward axis has almost no x or z left to read a heading from, so the
    // right axis supplies it.
    const float heading = vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const float roll = vertical ? 0 : std::atan2(axes[0].y, axes[1].y);
    const Vec3 degrees = glm::degrees(Vec3(std::asin(sinPitch), heading, roll));
    return {Wrap(degrees.x, 360), Wrap(degrees.y, 360), Wrap(degrees.z, 360)};
}

Quat Facing(Vec3 direction, Vec3 up) {
    const Vec3 forward = Normalized(direction);
    if (forward == Vec3(0)) return {};
    Vec3 right = Normalized(glm::cross(up, forward));
    // A direction along `up` leaves no cross product; with the default `up`, RIGHT is still
    // perpendicular to it.
    if (right == Vec3(0)) right = RIGHT;
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float maxSpeed, float seconds) {
    return Damp(current, target, velocity, smoothSeconds, maxSpeed, seconds);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothSeconds, float maxSpeed, float seconds) {
    return Damp(current, target, velocity, smoothSeconds, maxSpeed, seconds);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float maxSpeed, float seconds) {
    return Damp(current, target, velocity, smoothSeconds, maxSpeed, seconds);
}

}  // namespace engine
