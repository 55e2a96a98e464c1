// Makes the journal feel like paper under the finger: it can be dragged up and down, pinched larger, and flicked to the
// next page. It also slides the journal in and out, and fades the hint that shows these gestures at the first of them.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class SurvivalControl;
class zdControl;
class zdFlickGesture;
class zdPanGesture;
class zdResizeGesture;

class JournalPageTouchController : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<JournalPageTouchController>& type);

    engine::Ref<SurvivalControl> SurvivalController;
    float TurnPageThreshold = 5;  // world units
    float MaxScale = 2;
    float MinScale = 0.5f;
    float PageHeightAdjust = -200;  // on 4:3 only, where it keeps the page from being dragged at all
    float ScrollToTopForce = 200;   // pixels
    float TempHideDuration = 0.3f;  // seconds, as are the next five
    float TempShowDuration = 0.3f;
    float HideDuration = 0.3f;
    float ShowDuration = 0.3f;
    float SmoothToY0Duration = 0.15f;
    float TurnPageScrollToTopDelay = 0.3f;
    float SmallScreenDefaultZoom = 1.5f;
    float LargeScreenDefaultZoom = 1;
    engine::Ref<engine::Object> Hands;  // the hint
    engine::Ref<zdControl> Background;  // its height bounds the dragging
    float HideHandsDuration = 0.75f;
    bool HandsHidden = false;

    /// By pixels, with y down. A page that fits the screen glides back to its place instead.
    void MovePanel(engine::Vec2 delta);
    void ScrollToTop();
    /// Widens the page by `delta` pixels, always about its pivot.
    void zoomToPoint(engine::Vec2 point, float delta);
    void HideHands();

    void OnFlickGesture(zdFlickGesture& gesture) { handleFlick(gesture); }
    void OnResizeGestureStart() { _isFlickingAllowed = false; }
    void OnResizeGestureUpdate(zdResizeGesture& gesture);
    void OnResizeGestureEnd() { _isFlickingAllowed = true; }

    void OnCreated() override;
    void OnFirstActivation() override;
    void OnFrame() override;

private:
    void OnPanGestureStart(zdPanGesture& gesture);
    void OnPanGestureMove(zdPanGesture& gesture);
    void OnPanGestureMoveEnd() { isMouseDown = false; }
    void handleFlick(const zdFlickGesture& gesture);

    void SurvivalController_JournalShown() { SetSwitchedOn(true); }
    void SurvivalController_JournalHide() { SetSwitchedOn(false); }
    void SurvivalController_ShowTheJournal() { SlideIn(ShowDuration); }
    void SurvivalController_ShowTheJournalTemp() { SlideIn(TempShowDuration); }
    void SurvivalController_HideTheJournal();
    void SurvivalController_HideTheJournalTemp();
    void SurvivalController_PageTurned() { StartRoutine(ScrollToTopDelayed(TurnPageScrollToTopDelay)); }
    void Control_MouseDown_ToShow();

    void SlideIn(float duration);
    void SlideOut(float duration, float x);
    float Scale() const;
    float ClampScale(float scale) const { return engine::Clamp(scale, MinScale, MaxScale); }

    engine::Routine MoveToX(float duration, float to) { return MoveAlong(0, duration, to); }
    engine::Routine MoveToY(float duration, float to) { return MoveAlong(1, duration, to); }
    engine::Routine MoveAlong(int axis, float duration, float to);
    engine::Routine ScaleTo(float duration, float from, float to);
    engine::Routine AllowFlicking(float delay);
    engine::Routine AllowMouseDownToShow(float duration);
    engine::Routine ScrollToTopDelayed(float delay);
    engine::Routine _hideHands(float duration);

    engine::Ref<zdControl> control;
    engine::Ref<zdPanGesture> _panGesture;
    /// The press on the page aside that brings it back; none while it is not waited for.
    engine::Subscription _showOnPress = engine::Subscription::None;
    bool isMouseDown = false;
    engine::Vec2 scrollMomentum{0};  // pixels a frame
    engine::Vec2 _journalVelocity{0};
    bool _hidingJournal = false;
    bool _isFlickingAllowed = true;
    float _storedScale = 1;  // to come back at
};
