// A flip-book: a clip of atlas item names, and the animation that writes them one after another into a member of a
// component, as a rule a sprite's SpriteName. It plays on real time, so it goes on while the game is paused, and it
// writes a name only when the frame changes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflection/Value.h"
#include "kit/animation/tweens/zdTweenPlayableBase.h"
#include "kit/animation/zdComponentMemberInfo.h"
#include "kit/text/sprites/zdAtlas.h"

class zdObservableProperty;

class zdAnimationClip : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<zdAnimationClip>& type);

    /// The atlas that the frames belong to; the animation does not read it.
    zdAtlas* Atlas() const { return atlas.Get(); }
    void SetAtlas(zdAtlas* value) { atlas = value; }
    /// The frames in order.
    const std::vector<std::string>& Sprites() const { return sprites; }

private:
    engine::Ref<zdAtlas> atlas;
    std::vector<std::string> sprites;
};

enum class zdPlayDirection { Forward, Reverse };

inline engine::EnumNames NamesOf(zdPlayDirection) {
    return {"Forward", "Reverse"};
}

class zdSpriteAnimation : public zdTweenPlayableBase {
public:
    static constexpr float SHORTEST_LENGTH = 0.03f;  // seconds

    static void Describe(engine::TypeBuilder<zdSpriteAnimation>& type);

    /// Writes a value into a field or a property of any kind of component, public or not.
    static void SetProperty(engine::Component* target, std::string_view member, const engine::Value& value);

    TweenNotification AnimationStarted, AnimationStopped, AnimationPaused, AnimationResumed, AnimationReset,
        AnimationCompleted;

    const std::string& TweenName() const override { return animationName; }
    void SetTweenName(const std::string& value) override { animationName = value; }

    zdAnimationClip* Clip() const { return clip.Get(); }
    void SetClip(zdAnimationClip* value) { clip = value; }
    const zdComponentMemberInfo& Target() const { return memberInfo; }
    void SetTarget(const zdComponentMemberInfo& value) { memberInfo = value; }
    bool AutoRun() const { return autoStart; }
    void SetAutoRun(bool value) { autoStart = value; }
    zdTweenLoopType LoopType() const { return loopType; }
    void SetLoopType(zdTweenLoopType value) { loopType = value; }

    /// Of one pass, in seconds.
    float Length() const { return length; }
    void SetLength(float value) { length = std::max(value, SHORTEST_LENGTH); }
    /// Of the first pass. A new one restarts an animation that is playing.
    zdPlayDirection Direction() const { return playDirection; }
    void SetDirection(zdPlayDirection value);

    bool IsPlaying() const override { return isRunning; }
    bool IsPaused() const { return isRunning && isPaused; }
    void SetIsPaused(bool value);
    /// A pause stops the frames, not the clock.
    void Pause();
    void Resume();

    /// From the first frame, also when it is playing. Throws without a member to write to.
    void Play() override;
    void PlayForward();
    void PlayReverse();
    /// Shows the last frame first when `skipToEndOnStop` is on.
    void Stop() override;
    /// Shows the first frame, also when it is not playing.
    void Reset() override;

    void OnLateFrame() override;
    /// The frames stop with the object, so the animation stops too.
    void OnDisabled() override { Stop(); }

private:
    engine::Routine Playing();
    void ShowFrame(int index);
    void EndRun();

    std::string animationName = "ANIMATION";
    engine::Ref<zdAnimationClip> clip;
    zdComponentMemberInfo memberInfo;
    zdTweenLoopType loopType = zdTweenLoopType::Loop;
    float length = 1;
    bool autoStart = false;
    bool skipToEndOnStop = false;
    zdPlayDirection playDirection = zdPlayDirection::Forward;
    bool autoRunStarted = false;
    bool isRunning = false;
    bool isPaused = false;
    std::shared_ptr<zdObservableProperty> target;  // while playing

    engine::RoutineId routine{};
    int lastFrameShown = -1;
};
