/*
 * Collects presses, moves and lifts as they come and turns them into one list of touches per
 * frame. Events only change a finger's position and fate; BeginFrame then reports each finger,
 * first as Began and later by its fate, and drops it in the frame after its end was reported. Thus
 * even a tap that starts and ends between two frames is seen for two frames.
 */
#include "engine/input/Fingers.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace engine {
namespace {

constexpr float REPEAT_TAP_SECONDS = 0.3f;
constexpr float REPEAT_TAP_PIXELS = 30;

}  // namespace

void Fingers::Press(long device, Vec2 position, bool isFromWheel) {
    // A device has at most one finger down, so a press without a lift before it ends the old
    // finger and adds a new one.
    Lift(device);
    _fingers.push_back({device, position, position, TouchPhase::Stationary, false, {.isFromWheel = isFromWheel}});
}

void Fingers::Move(long device, Vec2 position) {
    if (Finger* finger = FindDown(device)) finger->position = position;
}

void Fingers::Lift(long device) {
    if (Finger* finger = FindDown(device)) finger->fate = TouchPhase::Ended;
}

void Fingers::CancelAll() {
    for (Finger& finger : _fingers) finger.fate = TouchPhase::Canceled;
}

bool Fingers::IsDown(long device) const {
    return const_cast<Fingers*>(this)->FindDown(device) != nullptr;
}

Fingers::Finger* Fingers::FindDown(long device) {
    const auto found = std::ranges::find_if(_fingers, [device](const Finger& finger) {
        return finger.device == device && finger.fate == TouchPhase::Stationary;
    });
    return found == _fingers.end() ? nullptr : &*found;
}

void Fingers::BeginFrame() {
    std::erase_if(_fingers, [](const Finger& finger) { return finger.touch.IsOver(); });
    _touches.clear();
    for (auto finger = _fingers.begin(); finger != _fingers.end(); ++finger) {
        // A second tap within one frame waits for the first to end, or the two would pass for two fingers.
        if (std::ranges::find(_fingers.begin(), finger, finger->device, &Finger::device) != finger) continue;
        Report(*finger);
        _touches.push_back(finger->touch);
    }
}

void Fingers::Report(Finger& finger) {
    Touch& touch = finger.touch;
    touch.deltaTime = Clock::RealFrameTime();
    if (finger.reported) {
        // A finger pressed at (10, 10), moved to (14, 10) and lifted within one frame is reported
        // as Began at (10, 10), then as Ended with a delta of (4, 0).
        touch.delta = finger.position - touch.position;
        touch.position = finger.position;
        const bool moved = finger.fate == TouchPhase::Stationary && touch.delta != Vec2(0);
        touch.phase = moved ? TouchPhase::Moved : finger.fate;
        return;
    }

    // Only reported fingers hold a number. With 0 and 2 taken, the search tries 0 and settles on
    // 1.
    const auto isTaken = [&](const Finger& other) { return other.reported && other.touch.finger == touch.finger; };
    while (std::ranges::any_of(_fingers, isTaken)) ++touch.finger;
    touch.position = finger.pressedAt;
    touch.tapCount = CountTap(finger.pressedAt);
    finger.reported = true;
}

int Fingers::CountTap(Vec2 position) {
    // Time and distance are taken from the previous tap, not the first: taps on one spot at 1.0,
    // 1.2 and 1.4 seconds count 1, 2, 3, and one at 1.8 counts 1 again.
    const bool repeats = Clock::RealTime() - _lastTapTime < REPEAT_TAP_SECONDS &&
                         glm::distance(position, _lastTapPosition) < REPEAT_TAP_PIXELS;
    _lastTapTime = Clock::RealTime();
    _lastTapPosition = position;
    return _tapCount = repeats ? _tapCount + 1 : 1;
}

}  // namespace engine
