/*
 * Simulates up to two fingers from the mouse state. On each Update, zdMouseTouchInputSource first
 * settles whether the second finger is put down or lifted, and in other frames ages it and lets
 * the first finger follow the buttons and the pointer. The two optional tracking records carry
 * phase and position from frame to frame, and the list that Touches returns is rebuilt from them.
 * The component creates the source on demand and sets its mirror and parallel flags from the
 * keyboard.
 */
#include "kit/core/input/zdMouseTouchInputSource.h"

#include "engine/core/Clock.h"
#include "engine/reflection/Reflection.h"
#include "kit/core/zdExtensions.h"

using engine::Clock;
using engine::Input;
using engine::Key;
using engine::MouseButton;
using engine::Vec2;
using enum engine::TouchPhase;

zdTouchTrackingInfo::zdTouchTrackingInfo(int fingerId, Vec2 position)
    : fingerId(fingerId), position(position), lastUpdateTime(Clock::PreciseRealTime()) {}

// Only Stationary wipes the movement; other phases keep what the last SetPosition measured, which
// is why FollowMouse sets the position first.
void zdTouchTrackingInfo::SetPhase(engine::TouchPhase value) {
    phase = value;
    if (phase != Stationary) return;
    deltaTime = ZD_SMALLEST;
    deltaPosition = Vec2(0);
    lastUpdateTime = Clock::PreciseRealTime();
}

void zdTouchTrackingInfo::SetPosition(Vec2 value) {
    // Must come before the position is overwritten, as it needs the old one.
    deltaPosition = phase == Began ? Vec2(0) : value - position;
    position = value;
    deltaTime = static_cast<float>(Clock::PreciseRealTime() - lastUpdateTime);
    lastUpdateTime = Clock::PreciseRealTime();
}

zdTouchInfo zdTouchTrackingInfo::ToTouchInfo() const {
    return {fingerId, phase, phase == Began ? 1 : 0, position, deltaPosition, deltaTime};
}

void zdMouseTouchInputSource::Update() {
    // A finger is reported as over for one frame, and then no more.
    if (touch && touch->ToTouchInfo().IsOver()) touch.reset();
    // When this returns true, ageing is skipped so that the new Began or Ended reaches the list.
    // Otherwise ageing comes before the first finger, because FollowMouse may mark the second as
    // Moved and ageing would turn that back into Stationary.
    if (!ToggleSecondFinger()) {
        AgeSecondFinger();
        UpdateFirstFinger();
    }

    activeTouches.clear();
    if (touch) activeTouches.push_back(touch->ToTouchInfo());
    if (altTouch) activeTouches.push_back(altTouch->ToTouchInfo());
}

bool zdMouseTouchInputSource::ToggleSecondFinger() {
    const engine::ButtonState alt = Input::Keyboard(Key::LeftAlt);
    const bool isClicked = alt.held && Input::Mouse(MouseButton::Right).wentDown;
    // Letting go of Left Alt lifts the second finger too, without a click.
    if (altTouch && (isClicked || alt.wentUp)) {
        altTouch->SetPhase(Ended);
        return true;
    }
    if (isClicked) altTouch.emplace(1, Input::PointerPosition());
    return isClicked;
}

void zdMouseTouchInputSource::AgeSecondFinger() {
    if (altTouch && altTouch->Phase() == Ended) altTouch.reset();
    if (altTouch) altTouch->SetPhase(Stationary);
}

void zdMouseTouchInputSource::UpdateFirstFinger() {
    const engine::ButtonState button = Input::Mouse(MouseButton::Left);
    if (touch && Input::Keyboard(Key::Escape).wentDown) {
        touch->SetPhase(Canceled);
    } else if (button.wentUp) {
        // After Escape the finger may be gone while the button is still held, so its release can
        // find nothing to end.
        if (touch) touch->SetPhase(Ended);
    } else if (button.wentDown) {
        touch.emplace(0, Input::PointerPosition());
    } else if (touch) {
        FollowMouse();
    }
}

void zdMouseTouchInputSource::FollowMouse() {
    // Taken before SetPosition replaces the old position. Going from (10, 10) to (13, 10) gives
    // (3, 0), so a mirrored second finger at (50, 50) goes to (47, 50).
    const Vec2 movement = Input::PointerPosition() - touch->Position();
    const bool hasMoved = movement != Vec2(0);
    touch->SetPosition(Input::PointerPosition());
    touch->SetPhase(hasMoved ? Moved : Stationary);

    if (!hasMoved || !altTouch || (!MirrorAlt && !ParallelAlt)) return;
    altTouch->SetPosition(altTouch->Position() + (MirrorAlt ? -movement : movement));
    altTouch->SetPhase(Moved);
}

void zdTouchInputSourceComponent::Describe(engine::TypeBuilder<zdTouchInputSourceComponent>& type) {
    type.Field("Priority", &zdTouchInputSourceComponent::Priority);
}

void zdMouseTouchSourceComponent::Describe(engine::TypeBuilder<zdMouseTouchSourceComponent>& type) {
    type.Base<zdTouchInputSourceComponent>().Field("editorOnly", &zdMouseTouchSourceComponent::editorOnly);
}

// The source is made once and kept, so its fingers survive between calls.
std::shared_ptr<IZDTouchInputSource> zdMouseTouchSourceComponent::Source() {
    if (editorOnly) return nullptr;
    if (!source) source = std::make_shared<zdMouseTouchInputSource>();
    return source;
}

void zdMouseTouchSourceComponent::OnFrame() {
    if (!source) return;
    const bool shift = Input::Keyboard(Key::LeftShift).held || Input::Keyboard(Key::RightShift).held;
    const bool control = Input::Keyboard(Key::LeftControl).held || Input::Keyboard(Key::RightControl).held;
    source->MirrorAlt = !shift && !control;
    source->ParallelAlt = shift;
}
