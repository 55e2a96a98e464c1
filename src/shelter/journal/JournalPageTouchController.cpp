/*
 * Turns drags, pinches and flicks into movement, zoom and page turns of the journal, and slides it
 * in and out when the controller's events ask for it. Drags build up a momentum that OnFrame goes
 * on applying after the finger is lifted. A slide is made of several routines that run side by
 * side, for position, scale and the permission to flick. Drags, momentum and scrolling to the top
 * all go through MovePanel, which keeps the page within its bounds, while the slides write the
 * position themselves.
 */
#include "shelter/journal/JournalPageTouchController.h"

#include "data/base/PhysicalScreen.h"
#include "data/screen/ResolutionHandler.h"
#include "engine/core/Clock.h"
#include "engine/core/Color.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "kit/animation/gestures/zdFlickGesture.h"
#include "kit/animation/gestures/zdPanGesture.h"
#include "kit/animation/gestures/zdResizeGesture.h"
#include "kit/animation/zdEasingFunctions.h"
#include "kit/core/zdControl.h"
#include "kit/text/sprites/zdSprite.h"
#include "shelter/TheShelter.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/journal/SurvivalGUI.h"

namespace {

// Where the page stands, in pixels from its parent's centre, laid out for 1920 x 1080.
constexpr float OPEN_X = -960;
constexpr float CLOSED_X = 960;
constexpr float CLOSED_Y = 540;
constexpr float ASIDE_X = -2235;
constexpr float LAYOUT_HEIGHT = 1080;
constexpr float SMALL_SCREEN_INCHES = 6;
constexpr float MOMENTUM_SMOOTHING = 1.5f;  // seconds
constexpr float MOMENTUM_MAX_SPEED = 10;
constexpr float PINCH_FACTOR = 5;

// Gives the value of t one frame further on. With a duration of 0.3 seconds and a frame of 0.03 it
// grows by 0.1. The result may pass 1, so the callers cap it. A duration of zero or less gives 1
// at once, which also avoids the division.
float Progress(float t, float duration) {
    return duration > 0 ? t + engine::Clock::FrameTime() / duration : 1;
}

}  // namespace

void JournalPageTouchController::Describe(engine::TypeBuilder<JournalPageTouchController>& type) {
    using J = JournalPageTouchController;
    // The flick and resize handlers are registered by name, whereas the private pan handlers are
    // subscribed in OnFirstActivation.
    type.Field("SurvivalController", &J::SurvivalController)
        .Field("TurnPageThreshold", &J::TurnPageThreshold)
        .Field("MaxScale", &J::MaxScale)
        .Field("MinScale", &J::MinScale)
        .Field("PageHeightAdjust", &J::PageHeightAdjust)
        .Field("ScrollToTopForce", &J::ScrollToTopForce)
        .Field("TempHideDuration", &J::TempHideDuration)
        .Field("TempShowDuration", &J::TempShowDuration)
        .Field("HideDuration", &J::HideDuration)
        .Field("ShowDuration", &J::ShowDuration)
        .Field("SmoothToY0Duration", &J::SmoothToY0Duration)
        .Field("TurnPageScrollToTopDelay", &J::TurnPageScrollToTopDelay)
        .Field("SmallScreenDefaultZoom", &J::SmallScreenDefaultZoom)
        .Field("LargeScreenDefaultZoom", &J::LargeScreenDefaultZoom)
        .Field("Hands", &J::Hands)
        .Field("Background", &J::Background)
        .Field("HideHandsDuration", &J::HideHandsDuration)
        .Method("ScrollToTop", &J::ScrollToTop)
        .Method("HideHands", &J::HideHands)
        .Method("OnFlickGesture", &J::OnFlickGesture)
        .Method("OnResizeGestureStart", &J::OnResizeGestureStart)
        .Method("OnResizeGestureUpdate", &J::OnResizeGestureUpdate)
        .Method("OnResizeGestureEnd", &J::OnResizeGestureEnd);
}

void JournalPageTouchController::OnCreated() {
    const auto* resolution = engine::Scene::Find<ResolutionHandler>(engine::Search::IncludeInactive);
    // Only a selected ratio of 4:3 keeps the configured PageHeightAdjust. With another ratio, or
    // without a resolution handler, it becomes 1, so that MovePanel counts the background at its
    // plain height.
    if (!resolution || !ResolutionHandler::Is43(resolution->SelectedAspectRatio().AspectRatio())) PageHeightAdjust = 1;
    if (!SurvivalController) SurvivalController = SurvivalControl::Find();
    // These handlers only switch the component on and off. The slides that belong to the same four
    // events are subscribed in OnFirstActivation.
    if (SurvivalControl* controller = SurvivalController.Get()) {
        controller->HideTheJournalTemp.Add(this, [this] { SurvivalController_JournalHide(); });
        controller->HideTheJournal.Add(this, [this] { SurvivalController_JournalHide(); });
        controller->ShowTheJournalTemp.Add(this, [this] { SurvivalController_JournalShown(); });
        controller->ShowTheJournal.Add(this, [this] { SurvivalController_JournalShown(); });
    }
}

void JournalPageTouchController::OnFirstActivation() {
    control = GetObject().Find<zdControl>();
    _panGesture = GetObject().Find<zdPanGesture>();
    if (zdPanGesture* pan = _panGesture.Get()) {
        pan->PanGestureStart.Add(this, [this](zdPanGesture& g) { OnPanGestureStart(g); });
        pan->PanGestureMove.Add(this, [this](zdPanGesture& g) { OnPanGestureMove(g); });
        pan->PanGestureEnd.Add(this, [this](zdPanGesture&) { OnPanGestureMoveEnd(); });
    }
    const bool small = PhysicalScreen::DiagonalInches() < SMALL_SCREEN_INCHES;
    // Below 6 inches the page gets the zoom for small screens, 1.5 by default, and from 6 inches
    // on the one for large screens. The value is only stored here: the next SlideIn applies it,
    // unless a SlideOut comes first and overwrites it with the scale of that moment.
    _storedScale = ClampScale(small ? SmallScreenDefaultZoom : LargeScreenDefaultZoom);
    if (!SurvivalController) SurvivalController = SurvivalControl::Find();
    if (SurvivalControl* controller = SurvivalController.Get()) {
        controller->ShowTheJournal.Add(this, [this] { SurvivalController_ShowTheJournal(); });
        controller->HideTheJournal.Add(this, [this] { SurvivalController_HideTheJournal(); });
        controller->ShowTheJournalTemp.Add(this, [this] { SurvivalController_ShowTheJournalTemp(); });
        controller->HideTheJournalTemp.Add(this, [this] { SurvivalController_HideTheJournalTemp(); });
        controller->PageTurned.Add(this, [this] { SurvivalController_PageTurned(); });
    }
}

// Each write of the scale in this class uses one factor for all axes, so x can stand for the
// others.
float JournalPageTouchController::Scale() const {
    return GetTransform().LocalScale().x;
}

// Dragging

void JournalPageTouchController::MovePanel(engine::Vec2 delta) {
    if (!control) return;
    const engine::Vec3 current = control->RelativePosition();
    engine::Vec3 target = current + engine::Vec3(delta.x, delta.y, 0);
    const float screenHeight = static_cast<float>(engine::Screen::Height());
    const float background = Background ? Background->Size().y : 0;
    // The screen's height less the height of the scaled page, so it is negative when the page is
    // the taller one. With a screen of 1080 pixels, a background of 1620, and an adjustment and
    // scale of 1, it is 1080 - 1620 = -540, and the clamp below lets y run from -270 to 270.
    // Without a background it is the screen's height, and the page can't be dragged.
    const float limit = screenHeight + background * PageHeightAdjust * Scale() * screenHeight / -LAYOUT_HEIGHT;
    if (limit > 0) {
        // The page fits the screen: it glides back into place instead.
        engine::Vec3 velocity{0};
        // The delta is ignored here. Only y is drawn towards 0, while x and z keep their values,
        // so a sideways slide under way is left alone. One call makes one frame's step, so the
        // page arrives only through repeated calls.
        control->SetRelativePosition(engine::SmoothDamp(current, {current.x, 0, current.z}, velocity,
                                                        SmoothToY0Duration, engine::UNLIMITED,
                                                        engine::Clock::FrameTime()));
        return;
    }
    target.y = engine::Clamp(target.y, limit / 2, -limit / 2);
    control->SetRelativePosition(target);
}

void JournalPageTouchController::OnPanGestureStart(zdPanGesture& gesture) {
    isMouseDown = true;
    // Momentum left from an earlier scroll is dropped, so that a finger put down catches the page.
    scrollMomentum = {0, 0};
    OnPanGestureMove(gesture);
}

void JournalPageTouchController::OnPanGestureMove(zdPanGesture& gesture) {
    isMouseDown = true;
    // Gestures count screen pixels upwards; the page counts them downwards.
    const engine::Vec2 delta{0, -gesture.Delta().y};
    // The average halves the weight of older moves each time, so the speed at release follows the
    // latest ones. Two moves of 10 pixels from rest give 5 and then 7.5.
    scrollMomentum = (scrollMomentum + delta) * 0.5f;
    HideHands();
    MovePanel(delta);
}

void JournalPageTouchController::OnFrame() {
    // While the finger is down, only the gesture moves the page. Afterwards MovePanel is called in
    // each frame even when the momentum is zero, for that is what lets a page that fits the screen
    // finish its glide.
    if (isMouseDown) return;
    MovePanel(scrollMomentum);
    scrollMomentum = engine::SmoothDamp(scrollMomentum, engine::Vec2(0), _journalVelocity, MOMENTUM_SMOOTHING,
                                        MOMENTUM_MAX_SPEED, engine::Clock::FrameTime());
}

// Takes one step at once and leaves half of it as momentum for OnFrame. With a force of 200, a
// tall page moves by up to 200 pixels now and up to 100 in the next frame, and MovePanel's clamp
// stops it at the top.
void JournalPageTouchController::ScrollToTop() {
    scrollMomentum = engine::Vec2(0, ScrollToTopForce) * 0.5f;
    MovePanel({0, ScrollToTopForce});
}

engine::Routine JournalPageTouchController::ScrollToTopDelayed(float delay) {
    co_await engine::Seconds(delay);
    // Checked after the wait, because the journal may begin to hide during the delay; the scroll
    // is then dropped.
    if (!_hidingJournal) ScrollToTop();
}

// Flicks and pinches

void JournalPageTouchController::handleFlick(const zdFlickGesture& gesture) {
    if (!_isFlickingAllowed || !control) return;
    // A flick that is allowed puts the hint away even if it proves too short to turn the page.
    HideHands();
    // The threshold is in world units, hence the conversion from pixels. With a threshold of 5, a
    // distance of 6 calls PullState, -6 calls PushState, and exactly 5 does nothing.
    const float dx = (gesture.CurrentPosition() - gesture.StartPosition()).x * control->PixelsToUnits();
    if (!SurvivalController) return;
    if (dx > TurnPageThreshold) {
        SurvivalController->PullState();
    } else if (dx < -TurnPageThreshold) {
        SurvivalController->PushState();
    }
}

void JournalPageTouchController::OnResizeGestureUpdate(zdResizeGesture& gesture) {
    HideHands();
    // The change in the fingers' distance counts five times: spreading them by 10 widens the page
    // by 50 pixels.
    zoomToPoint({}, PINCH_FACTOR * gesture.SizeDelta());
}

void JournalPageTouchController::zoomToPoint(engine::Vec2, float delta) {
    if (!control) return;
    const float scale = Scale();
    const float width = control->Size().x * scale;
    // The width is the divisor below, so a control without one is left as it is.
    if (width <= 0) return;
    // Scales by the ratio of the wanted width to the present one. A page 1000 pixels wide at scale
    // 1 goes to 1.05 with a delta of 50. A strongly negative delta ends at MinScale, not below
    // zero.
    const float next = ClampScale(scale * (width + delta) / width);
    GetTransform().SetLocalScale(engine::Vec3(next));
}

// Sliding in and out

void JournalPageTouchController::SlideIn(float duration) {
    // Cleared so that page turns may scroll to the top again.
    _hidingJournal = false;
    _storedScale = ClampScale(_storedScale);
    StartRoutine(MoveToX(duration, OPEN_X));
    // No slide is started for y, because ScaleTo scrolls to the top at each step and so brings y
    // back into its range.
    StartRoutine(ScaleTo(duration, Scale(), _storedScale));
    StartRoutine(AllowFlicking(duration));
}

void JournalPageTouchController::SlideOut(float duration, float x) {
    // A flick on the departing page must not turn it; SlideIn gives the permission back once its
    // duration has passed.
    _isFlickingAllowed = false;
    _hidingJournal = true;
    // Stored before ScaleTo takes the page back to 1, so that the reader's zoom returns with
    // SlideIn: a page left at 1.4 comes back at 1.4.
    _storedScale = Scale();
    StartRoutine(MoveToX(duration, x));
    StartRoutine(MoveToY(duration, CLOSED_Y));
    StartRoutine(ScaleTo(duration, Scale(), 1));
}

void JournalPageTouchController::SurvivalController_HideTheJournal() {
    SlideOut(HideDuration, CLOSED_X);
}

void JournalPageTouchController::SurvivalController_HideTheJournalTemp() {
    SlideOut(TempHideDuration, ASIDE_X);
    // Presses are listened for only after the time of the slide, so one made during the move isn't
    // taken as a wish to bring the page back.
    StartRoutine(AllowMouseDownToShow(TempHideDuration));
}

engine::Routine JournalPageTouchController::AllowFlicking(float delay) {
    co_await engine::Seconds(delay);
    _isFlickingAllowed = true;
}

engine::Routine JournalPageTouchController::AllowMouseDownToShow(float duration) {
    co_await engine::Seconds(duration);
    // A subscription that still waits for its press is kept, so hiding the page twice doesn't add
    // a second handler.
    if (!control || _showOnPress != engine::Subscription::None) co_return;
    _showOnPress = control->MouseDown.Add(this, [this](zdControl&, zdMouseEventArgs&) { Control_MouseDown_ToShow(); });
}

void JournalPageTouchController::Control_MouseDown_ToShow() {
    if (!SurvivalController) return;
    SurvivalController->ShowJournalTemp();
    // The journal refuses while it is still on its way aside; then the next press tries again.
    if (SurvivalController->TheSurvivalGUI().JournalHiddenTemp() || !control) return;
    // The exchange empties the field while handing over the old subscription, so that
    // AllowMouseDownToShow can subscribe again after the next hiding.
    control->MouseDown.Remove(std::exchange(_showOnPress, engine::Subscription::None));
}

engine::Routine JournalPageTouchController::MoveAlong(int axis, float duration, float to) {
    if (!control) co_return;
    // Slides count from the parent's middle, y up; drags count from its corner, y down.
    const float from = control->Position()[axis];
    // The first step is made before any wait, so a duration of zero lands on the target at once.
    // The cap at 1 makes the last step end there exactly. Halfway through a slide from -960 to
    // 960, the eased value is 0.
    for (float t = 0; t < 1;) {
        t = std::min(Progress(t, duration), 1.0f);
        // The position is read anew at each step and only one axis is changed, so the slides along
        // x and y can run together without undoing each other.
        engine::Vec3 position = control->Position();
        position[axis] = zdEasingFunctions::easeInOutQuint(from, to, t);
        control->SetPosition(position);
        if (t >= 1) break;
        co_await engine::NextFrame();
    }
}

engine::Routine JournalPageTouchController::ScaleTo(float duration, float from, float to) {
    scrollMomentum = {0, 0};
    to = ClampScale(to);
    for (float t = 0; t < 1;) {
        t = std::min(Progress(t, duration), 1.0f);
        GetTransform().SetLocalScale(engine::Vec3(ClampScale(zdEasingFunctions::easeInOutQuint(from, to, t))));
        // The scale just set has changed the limits in MovePanel, so the page is brought back
        // within them at each step.
        ScrollToTop();
        if (t >= 1) break;
        co_await engine::NextFrame();
    }
}

// The hint

void JournalPageTouchController::HideHands() {
    // Gestures call this again and again, and the flag lets the fade start only once. It stays
    // unset while the hint is inactive, so a hint that appears later can still be faded.
    if (HandsHidden || !Hands || !Hands->IsActiveInScene()) return;
    HandsHidden = true;
    StartRoutine(_hideHands(HideHandsDuration));
}

engine::Routine JournalPageTouchController::_hideHands(float duration) {
    co_await engine::NextFrame();
    if (!Hands) co_return;
    zdControl* panel = Hands->Find<zdControl>();
    const std::vector<zdSprite*> sprites = Hands->FindAllBelow<zdSprite>(engine::Search::IncludeInactive);
    for (float t = 0; t < 1;) {
        t = std::min(Progress(t, duration), 1.0f);
        // The cube keeps the hint clear at first and drops it quickly at the end: 0.875 at half
        // the time, about 0.49 at four fifths.
        const float opacity = 1 - t * t * t;
        if (panel) panel->SetOpacity(opacity);
        // The sprites darken from white to black in step with the opacity. The panel may be among
        // them and is passed over, since its opacity is already set.
        for (zdSprite* sprite : sprites) {
            if (sprite != panel)
                sprite->SetColor(engine::Lerp(engine::WHITE32, engine::Color32{0, 0, 0, 255}, 1 - opacity));
        }
        if (t >= 1) break;
        co_await engine::NextFrame();
    }
    if (panel) panel->SetOpacity(0);
    // The hint spends a frame at zero opacity before it is switched off. It is looked at again
    // afterwards, as it may be gone after the wait.
    co_await engine::NextFrame();
    if (Hands) Hands->SetActive(false);
}
