// Plays the clips of an animation set on its object and the objects below it, on game time, and goes from one to the
// next as its parameters say. A clip's events call methods by name on its object's components, and none is skipped,
// however long the frame. Each time it is enabled it starts again from the first clip.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationSet.h"
#include "engine/scene/Component.h"

namespace engine {

struct Member;

class Animator final : public Component {
public:
    static void Describe(TypeBuilder<Animator>& type);

    /// False for a name that the set does not have; setting such a name does nothing.
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }

    /// Blends into a clip over `fraction` of the present clip's length.
    void CrossFade(std::string_view clip, float fraction);
    /// The clip that is playing or being blended into.
    std::string CurrentClip() const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class AnimatorSystem;

    /// A channel of the set, tied to what it changes.
    struct Binding {
        Ref<Component> target;
        const Member* member = nullptr;
        Vec4 neutral{0};  // its value in a clip that has no track for it
        Vec3 restVector{0};
        Quat restRotation;
        Vec4 value{0};
        Vec4 fadeFrom{0};
    };

    void Step();
    Binding Bind(const AnimationSet::Channel& channel) const;
    void AdvanceClip();
    bool Applies(const AnimationSet::Transition& transition) const;
    void TakeTransition();
    void Enter(int clip, float fadeSeconds);
    void Pose();
    static void Write(const Binding& binding, AnimationSet::Channel::Kind kind);

    std::shared_ptr<AnimationSet> _set;

    std::vector<bool> _parameters;
    std::vector<Binding> _bindings;
    int _clip = 0;
    float _time = 0;
    std::size_t _nextEvent = 0;
    bool _hasReachedEnd = false;
    float _fadeSeconds = 0;
    float _secondsInClip = 0;
};

}  // namespace engine
