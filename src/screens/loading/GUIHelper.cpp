/*
 * Runs the transitions as coroutines that update once a frame and share state through the
 * Transitions service. DoCircleFade finds the iris, drives its radius, then calls back and tidies
 * up; the obscurer's routine blends a colour in a similar loop. The frame samples outlive a single
 * fade, so what one fade measures limits the steps of the next.
 */
#include "screens/loading/GUIHelper.h"

#include <algorithm>

#include "data/screen/ResolutionHandler.h"
#include "engine/animation/Tween.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiImage.h"
#include "screens/loading/CircleFader.h"
#include "screens/loading/Obscurer.h"

using namespace engine;

namespace {

constexpr float FULL_CIRCLE_SCALE = 6.25f;

struct Transitions {
    Ref<Obscurer> obscurer;
    Ref<CircleFader> circleFader;
    double sampledSeconds = 0;
    int sampleCount = 0;
};

/// Holds CircleFader::IsActive until the fade is over, however it comes to be over.
class RunningFade {
public:
    RunningFade() { CircleFader::SetIsActive(true); }
    ~RunningFade() { CircleFader::SetIsActive(false); }
};

// Works on a reference to the cached entry, so whatever is found is kept for the next fade. The
// second search takes in inactive objects and wakes the one it finds; the result can still be
// null.
Ref<CircleFader> FindIris() {
    Ref<CircleFader>& iris = Service<Transitions>().circleFader;
    if (!iris) iris = Scene::Find<CircleFader>();
    if (iris) return iris;

    if (Object* named = Scene::Find("CircleFader", Search::IncludeInactive)) {
        named->SetActive(true);
        iris = named->Find<CircleFader>();
    }
    return iris;
}

/// A long frame, such as one spent loading, must not make the iris jump.
float NextFadeStep() {
    const float frame = Clock::FrameTime();
    // A frame without game time, as in a pause, is not sampled, or it would pull the mean down.
    if (frame <= 0) return 0;
    // The limit is the mean before this frame is added. After ten frames of 0.02 s, one of 0.5 s
    // advances the fade by 0.02 s, and the mean then rises to about 0.064 s.
    const float step = std::min(frame, GUIHelper::SmothTime());
    Service<Transitions>().sampledSeconds += frame;
    ++Service<Transitions>().sampleCount;
    return step;
}

void SetObscurerColor(Color32 color) {
    const Ref<Obscurer> obscurer = GUIHelper::GetObscurer();
    if (obscurer && obscurer->Image()) obscurer->Image()->SetColor(ToColor(color));
}

}  // namespace

Routine GUIHelper::DoCircleFade(CircleFade fade) {
    Ref<CircleFader> iris;
    {
        // This scope ends before the callbacks run, so they see no running transition, and a fade
        // started from one does not have its flag cleared by this one.
        const RunningFade running;
        if (!Near(fade.initalDelay, 0)) {
            co_await Seconds(fade.initalDelay);
        }
        iris = FindIris();
        if (!iris) {
            Log::Error("{} has no circle fader", Scene::Name());
            co_return;
        }

        iris->SetCircleFaderActive(true);
        const float end = fade.fadeIn ? 1 : 0;
        // The radius runs from 1 - end to end: a quarter of the way through, opening gives 0.25
        // and closing 0.75. The iris is tested again after each frame, since it may have been
        // destroyed meanwhile.
        for (float t = 0; fade.time > 0 && t <= fade.time && iris;) {
            // An iris that is created after its fade began has cleared this.
            CircleFader::SetIsActive(true);
            iris->SetRadius(Lerp(1 - end, end, t / fade.time));
            t += NextFadeStep();
            co_await NextFrame();
        }
        if (fade.time <= 0) {
            co_await NextFrame();
        }
        // The loop seldom lands exactly on the full time, so the end value is set here; it is also
        // the one step of a fade with no duration.
        if (iris) iris->SetRadius(end);
    }

    if (fade.onEnd) fade.onEnd();
    if (fade.concluder) fade.concluder(fade.concluderFlag);
    // An open iris has nothing left to cover. A closed one stays switched on, or the scene would
    // show again.
    if (iris && fade.fadeIn) iris->SetCircleFaderActive(false);
    if (iris && fade.destroyCircleFader) {
        iris->GetObject().Destroy();
        Service<Transitions>().circleFader = nullptr;
    }
}

float GUIHelper::SmothTime() {
    const Transitions& state = Service<Transitions>();
    return state.sampleCount > 0 ? static_cast<float>(state.sampledSeconds / state.sampleCount) : Clock::FrameTime();
}

Vec3 GUIHelper::GetCircleFadeSize(bool max) {
    const auto* resolution = Scene::Find<ResolutionHandler>();
    const float size = max ? FULL_CIRCLE_SCALE * (resolution ? resolution->ResizeRatio() : 1) : 0;
    return {size, size, 1};
}

Ref<Obscurer> GUIHelper::GetObscurer() {
    return Service<Transitions>().obscurer;
}

void GUIHelper::SetObscurer(Ref<Obscurer> obscurer) {
    Service<Transitions>().obscurer = obscurer;
}

void GUIHelper::MakeObscurerVisible(bool visible) {
    if (!GetObscurer()) SetObscurer(Scene::Find<Obscurer>(Search::IncludeInactive));
    if (GetObscurer()) GetObscurer()->GetObject().SetActive(visible);
}

// Uses the obscurer already set and does not search for one; without it the routine still takes
// its full time. A duration of 0 skips the loop, and with it the division, and goes straight to
// the end colour.
Routine GUIHelper::TweenObscurerColorCubic(Color32 start, Color32 end, float duration) {
    if (GetObscurer()) GetObscurer()->GetObject().SetActive(true);
    SetObscurerColor(start);
    for (float t = 0; t < 1 && duration > 0;) {
        t += Clock::FrameTime() / duration;
        // The cube holds the colour back at first: at half the time it has gone 0.125 of the way.
        SetObscurerColor(Lerp(start, end, t * t * t));
        co_await NextFrame();
    }
    SetObscurerColor(end);
}

void GUIHelper::ScaleObject(Object& object, float x, float y, float z, float time) {
    Tween::ScaleTo(object, {x, y, z}, {.seconds = time, .ease = Ease::Linear, .repeat = Repeat::Never});
}
