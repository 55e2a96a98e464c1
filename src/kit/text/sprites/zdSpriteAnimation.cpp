/*
 * Plays a flip-book by turning elapsed real time into a frame index and writing that frame's name
 * into a bound component member. Play checks the binding, makes the target and starts the Playing
 * routine, which sets isRunning; Pause, Resume and Stop do nothing without that flag. A pause is
 * only a flag that the routine polls, while Stop and Reset end the routine through EndRun.
 * Handlers may start a new run from inside a notification, so state is settled before Notify is
 * called and isRunning is tested again after it.
 */
#include "kit/text/sprites/zdSpriteAnimation.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "kit/animation/zdObservableProperty.h"

namespace {

/// The names from the top of the scene down, as the errors give them.
std::string BackslashPath(const engine::Object& object) {
    std::string path = object.Path();
    std::ranges::replace(path, '/', '\\');
    return path;
}

}  // namespace

void zdAnimationClip::Describe(engine::TypeBuilder<zdAnimationClip>& type) {
    type.Field("atlas", &zdAnimationClip::atlas)
        .Field("sprites", &zdAnimationClip::sprites)
        .Property("Atlas", &zdAnimationClip::Atlas, &zdAnimationClip::SetAtlas)
        .Property("Sprites", &zdAnimationClip::Sprites);
}

// Property entries go through the setters, so a write to "Length" is held to SHORTEST_LENGTH;
// Field entries name the data members themselves.
void zdSpriteAnimation::Describe(engine::TypeBuilder<zdSpriteAnimation>& type) {
    using Self = zdSpriteAnimation;
    type.Base<zdTweenPlayableBase>()
        .Event("AnimationStarted", &Self::AnimationStarted)
        .Event("AnimationStopped", &Self::AnimationStopped)
        .Event("AnimationPaused", &Self::AnimationPaused)
        .Event("AnimationResumed", &Self::AnimationResumed)
        .Event("AnimationReset", &Self::AnimationReset)
        .Event("AnimationCompleted", &Self::AnimationCompleted)
        .Field("animationName", &Self::animationName)
        .Field("clip", &Self::clip)
        .Field("memberInfo", &Self::memberInfo)
        .Field("loopType", &Self::loopType)
        .Field("length", &Self::length)
        .Field("autoStart", &Self::autoStart)
        .Field("skipToEndOnStop", &Self::skipToEndOnStop)
        .Field("playDirection", &Self::playDirection)
        .Property("Clip", &Self::Clip, &Self::SetClip)
        .Property("Target", &Self::Target, &Self::SetTarget)
        .Property("AutoRun", &Self::AutoRun, &Self::SetAutoRun)
        .Property("LoopType", &Self::LoopType, &Self::SetLoopType)
        .Property("Length", &Self::Length, &Self::SetLength)
        .Property("Direction", &Self::Direction, &Self::SetDirection)
        .Property("IsPaused", &Self::IsPaused, &Self::SetIsPaused)
        .Method("Pause", &Self::Pause)
        .Method("Resume", &Self::Resume)
        .Method("PlayForward", &Self::PlayForward)
        .Method("PlayReverse", &Self::PlayReverse);
}

// Looks the member up by name in the target's reflected type. A null target, an unknown name and a
// member that holds no value each throw before anything is written.
void zdSpriteAnimation::SetProperty(engine::Component* target, std::string_view member, const engine::Value& value) {
    if (!target) throw std::invalid_argument("Target is null");
    const engine::Member* found = target->GetType().FindMember(member);
    if (!found) throw std::invalid_argument("Property not found: " + std::string(member));
    if (!found->IsValue()) {
        // The member's kind serves as the index, so these names must stay in the order of the enum
        // behind it.
        constexpr const char* KINDS[] = {"Field", "Property", "Method", "Event"};
        throw std::invalid_argument(std::string("Member type not supported: ") + KINDS[static_cast<int>(found->kind)]);
    }
    found->Set(engine::InstanceOf(*target), value);
}

// Playing reads the direction once, at its start, so a run under way has to begin again to take up
// the change.
void zdSpriteAnimation::SetDirection(zdPlayDirection value) {
    playDirection = value;
    if (isRunning) Play();
}

void zdSpriteAnimation::SetIsPaused(bool value) {
    if (!isRunning || value == isPaused) return;
    if (value) {
        Pause();
    } else {
        Resume();
    }
}

void zdSpriteAnimation::Pause() {
    if (!isRunning) return;
    isPaused = true;
    Notify("AnimationPaused", AnimationPaused);
}

// The start time is not moved, so the frames jump ahead. With 5 sprites and a length of 1 s, a run
// paused at 0.2 s (frame 1) and resumed at 0.7 s goes on at frame 3.
void zdSpriteAnimation::Resume() {
    if (!isRunning || !isPaused) return;
    isPaused = false;
    Notify("AnimationResumed", AnimationResumed);
}

// A run under way is stopped first, so its AnimationStopped comes before anything of the new run,
// and it stays stopped if the binding then turns out bad and this throws. When IsLive is false the
// call ends quietly, before the binding is looked at.
void zdSpriteAnimation::Play() {
    if (isRunning) Stop();
    if (!IsLive()) return;
    if (!memberInfo.Component) throw std::invalid_argument("Animation target is NULL");
    if (!memberInfo.IsValid()) {
        throw std::logic_error(fmt::format("Invalid property binding configuration on {} - {}",
                                           BackslashPath(GetObject()), memberInfo.ToString()));
    }
    // Each run gets its own target. SetTarget changes only memberInfo, so a run under way keeps
    // writing to the member it began with.
    target = std::make_shared<zdObservableProperty>(memberInfo.GetProperty());
    routine = StartRoutine(Playing());
}

void zdSpriteAnimation::PlayForward() {
    // Set directly, because SetDirection would itself restart a running animation and Play would
    // then start it a second time.
    playDirection = zdPlayDirection::Forward;
    Play();
}

void zdSpriteAnimation::PlayReverse() {
    playDirection = zdPlayDirection::Reverse;
    Play();
}

void zdSpriteAnimation::Stop() {
    if (!isRunning) return;
    // Must come before the target is dropped, since ShowFrame writes through it. The end of the
    // list is meant whatever the direction: index 4 of 5 sprites.
    if (clip && skipToEndOnStop) ShowFrame(std::max(static_cast<int>(clip->Sprites().size()) - 1, 0));
    EndRun();
    Notify("AnimationStopped", AnimationStopped);
    // If isRunning is true again, a handler has begun a new run, and the target now belongs to
    // that one.
    if (!isRunning) target.reset();
}

void zdSpriteAnimation::Reset() {
    if (clip && !clip->Sprites().empty() && memberInfo.IsValid()) {
        // Written through memberInfo rather than ShowFrame, which needs a target, and there is
        // none before the first Play or after a Stop.
        SetProperty(memberInfo.Component.Get(), memberInfo.MemberName, clip->Sprites().front());
    }
    if (!isRunning) return;
    EndRun();
    Notify("AnimationReset", AnimationReset);
    if (!isRunning) target.reset();
}

// Ends the routine without notifying; the callers raise their own event afterwards. The stored id
// is emptied before StopRoutine runs.
void zdSpriteAnimation::EndRun() {
    StopRoutine(std::exchange(routine, {}));
    isRunning = isPaused = false;
}

void zdSpriteAnimation::OnLateFrame() {
    // The exchange stands last, so the one automatic start is used up only when autoStart is on
    // and nothing is playing. It is marked before Play, so a Play that throws is not tried again
    // on every frame.
    if (!autoStart || isRunning || std::exchange(autoRunStarted, true)) return;
    Play();
}

engine::Routine zdSpriteAnimation::Playing() {
    // Leaves before isRunning is set, so without frames no event is raised.
    if (!clip || clip->Sprites().empty()) co_return;
    isRunning = true;
    isPaused = false;
    Notify("AnimationStarted", AnimationStarted);
    // A handler may have stopped it, or played it again, which starts another routine.
    if (!isRunning) co_return;

    double startTime = engine::Clock::PreciseRealTime();
    int direction = playDirection == zdPlayDirection::Forward ? 1 : -1;
    // Worked out anew on each step, because the clip can be replaced or lost during a run. A lost
    // clip counts as one frame.
    const auto last = [this] { return static_cast<int>(clip ? clip->Sprites().size() : 1) - 1; };
    lastFrameShown = direction > 0 ? 0 : last();
    ShowFrame(lastFrameShown);
    co_await engine::NextFrame();

    while (true) {
        if (isRunning && isPaused) {
            co_await engine::NextFrame();
            continue;
        }
        const int frames = last();
        const double now = engine::Clock::PreciseRealTime();
        const auto elapsed = static_cast<float>(now - startTime);
        // Rounding gives the first and last frames half the time of the others. With 5 sprites and
        // a length of 1 s, frame 0 lasts until about 0.125 s, frame 1 until about 0.375 s, and
        // frame 4 begins at about 0.875 s.
        int index = engine::RoundToInt(engine::Clamp01(elapsed / length) * frames);
        if (elapsed >= length) {
            if (loopType == zdTweenLoopType::Once) {
                // Cleared before the event, so a handler finds the animation at rest and can play
                // it again.
                isRunning = false;
                Notify("AnimationCompleted", AnimationCompleted);
                co_return;
            }
            if (loopType == zdTweenLoopType::PingPong) direction = -direction;
            // The next pass counts from now, so any overshoot is dropped: a 1 s pass noticed at
            // 1.02 s is followed by one that starts at 0, not at 0.02.
            startTime = now;
            index = 0;
        }
        // Until here the index counts progress through the pass; a reverse pass mirrors it. When
        // PingPong turns round after 5 sprites, 0 becomes 4, the frame at which the forward pass
        // ends.
        if (direction < 0) index = frames - index;
        if (index != lastFrameShown) {
            lastFrameShown = index;
            ShowFrame(index);
        }
        co_await engine::NextFrame();
    }
}

void zdSpriteAnimation::ShowFrame(int index) {
    if (!clip || clip->Sprites().empty() || !target) return;
    const std::vector<std::string>& sprites = clip->Sprites();
    // The list is known to hold a name here, which std::clamp relies on: its upper bound must not
    // be below its lower.
    target->SetValue(sprites[std::clamp(index, 0, static_cast<int>(sprites.size()) - 1)]);
}
