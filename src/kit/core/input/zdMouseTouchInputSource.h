// Makes fingers out of the mouse, for trying gestures without a touch screen. The left button is the first finger, and
// Escape cancels it. The right button with Left Alt held puts a second finger down, or lifts it.
#pragma once

#include <optional>

#include "kit/core/input/IZDTouchInputSource.h"

/// One simulated finger.
class zdTouchTrackingInfo {
public:
    zdTouchTrackingInfo(int fingerId, engine::Vec2 position);

    int FingerID() const { return fingerId; }
    engine::TouchPhase Phase() const { return phase; }
    void SetPhase(engine::TouchPhase value);
    engine::Vec2 Position() const { return position; }
    void SetPosition(engine::Vec2 value);

    zdTouchInfo ToTouchInfo() const;

private:
    int fingerId;
    engine::TouchPhase phase = engine::TouchPhase::Began;
    engine::Vec2 position;
    engine::Vec2 deltaPosition{0};
    float deltaTime = 0;
    double lastUpdateTime;
};

class zdMouseTouchInputSource final : public IZDTouchInputSource {
public:
    void Update() override;
    const std::vector<zdTouchInfo>& Touches() const override { return activeTouches; }

    // How the second finger follows the first; with neither it stays where it is.
    bool MirrorAlt = false;
    bool ParallelAlt = false;

private:
    bool ToggleSecondFinger();
    void AgeSecondFinger();
    void UpdateFirstFinger();
    void FollowMouse();

    std::optional<zdTouchTrackingInfo> touch, altTouch;
    std::vector<zdTouchInfo> activeTouches;
};

/// Offers that source. The second finger mirrors the first; Shift moves it in parallel, and Control holds it still.
class zdMouseTouchSourceComponent : public zdTouchInputSourceComponent {
public:
    static void Describe(engine::TypeBuilder<zdMouseTouchSourceComponent>& type);

    std::shared_ptr<IZDTouchInputSource> Source() override;
    void OnFrame() override;

private:
    bool editorOnly = true;  // the game itself is no editor, so while this is set there is no source
    std::shared_ptr<zdMouseTouchInputSource> source;
};
