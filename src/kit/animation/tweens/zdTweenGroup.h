// Plays several tweens, sprite animations or other groups as one: all at once, or each after the other.
// It is playing only while a member is, so during its own start delay it can be neither stopped nor reset.
#pragma once

#include <vector>

#include "kit/animation/tweens/zdTweenPlayableBase.h"

class zdTweenGroup : public zdTweenPlayableBase {
public:
    enum class TweenGroupMode { Concurrent, Sequence };

    static void Describe(engine::TypeBuilder<zdTweenGroup>& type);

    TweenNotification TweenStarted, TweenStopped, TweenReset, TweenCompleted;

    std::vector<engine::Ref<zdTweenPlayableBase>> Tweens;
    TweenGroupMode Mode = TweenGroupMode::Concurrent;

    const std::string& TweenName() const override { return groupName; }
    void SetTweenName(const std::string& value) override { groupName = value; }
    float StartDelay() const { return delayBeforeStarting; }
    void SetStartDelay(float value) { delayBeforeStarting = value; }
    bool AutoStart() const { return autoStart; }
    void SetAutoStart(bool value) { autoStart = value; }

    bool IsPlaying() const override;
    void Play() override;
    void Stop() override;
    void Reset() override;

    /// The first member of that name, if there is one.
    void EnableTween(const std::string& name);
    void DisableTween(const std::string& name);

    void OnFirstActivation() override;

private:
    engine::Routine Run(TweenGroupMode mode);
    engine::Routine RunTogether();
    engine::Routine RunInSequence();
    void Halt(void (zdTweenPlayableBase::*halt)(), std::string_view message, const TweenNotification& event);
    zdTweenPlayableBase* FindTween(const std::string& name) const;

    std::string groupName;
    bool autoStart = false;
    float delayBeforeStarting = 0;  // seconds of real time
};

inline engine::EnumNames NamesOf(zdTweenGroup::TweenGroupMode) {
    return {"Concurrent", "Sequence"};
}
