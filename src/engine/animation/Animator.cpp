/*
 * Plays clips as rows of numbers, one slot per channel, and writes those that change to transforms
 * and members. Enabled animators that have a set are listed in a shared system, which steps them
 * each frame. A step binds channels, advances the clip and sends its events, takes at most one
 * transition and then poses; in that order, a transition sees parameters set by this frame's
 * events. Bindings, tracks and the set's channels share one index.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Message.h"

namespace engine {

class AnimatorSystem : public System {
public:
    void OnAnimate() override {
        // An event may enable or disable animators.
        _stepping = animators;
        for (const Ref<Animator>& animator : _stepping) {
            // An event of an animator earlier in the copy may have ended or disabled this one. One
            // enabled during the pass is not in the copy and first steps on the next frame.
            if (animator && animator->IsLive()) Guarded(*animator, [&](Component&) { animator->Step(); });
        }
    }

    std::vector<Ref<Animator>> animators;

private:
    std::vector<Ref<Animator>> _stepping;
};

namespace {

using Kind = AnimationSet::Channel::Kind;

// Tries the whole path below `top` first, then below each child in turn, depth first. A match deep
// under the first child therefore wins over a shallower one under the second.
Object* FindAtAnyDepth(Object& top, std::string_view path) {
    if (path == ".") return &top;
    if (Object* found = top.FindChild(path)) return found;
    for (Object* child : top.Children()) {
        if (Object* found = FindAtAnyDepth(*child, path)) return found;
    }
    return nullptr;
}

Vec4 ToNumbers(const Value& value) {
    if (const Vec2* vector = value.If<Vec2>()) return {*vector, 0, 1};
    if (const Vec3* vector = value.If<Vec3>()) return {*vector, 1};
    if (const Color* color = value.If<Color>()) return {color->r, color->g, color->b, color->a};
    return Vec4{value.ToFloat()};
}

// Undoes ToNumbers. Any other kind takes `x`, as ToNumbers spreads a single number over all four.
Value FromNumbers(Vec4 numbers, TypeKind kind) {
    switch (kind) {
        case TypeKind::Vec2: return Vec2{numbers};
        case TypeKind::Vec3: return Vec3{numbers};
        case TypeKind::Color: return Color{numbers.r, numbers.g, numbers.b, numbers.a};
        default: return numbers.x;
    }
}

}  // namespace

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("set", &Animator::_set)
        .Property("CurrentClip", &Animator::CurrentClip)
        .Method("GetBool", &Animator::GetBool)
        .Method("SetBool", &Animator::SetBool)
        .Method("SetTrigger", &Animator::SetTrigger);
}

bool Animator::GetBool(std::string_view name) const {
    if (_parameters.empty()) return false;
    const std::optional<int> parameter = _set->FindParameter(name);
    return parameter && _parameters[*parameter];
}

void Animator::SetBool(std::string_view name, bool value) {
    if (!_set) return;
    // Lets a parameter be set before the first enabling. Existing values are kept here and in
    // OnEnabled, so they outlast a spell of being disabled.
    _parameters.resize(_set->parameters.size());
    if (const std::optional<int> parameter = _set->FindParameter(name)) _parameters[*parameter] = value;
}

void Animator::CrossFade(std::string_view clip, float fraction) {
    const std::optional<int> found = _set ? _set->FindClip(clip) : std::nullopt;
    if (!found) return Log::Error("{} has no clip \"{}\"", Whereabouts(*this), clip);
    Enter(*found, fraction * _set->clips[_clip].seconds);
}

std::string Animator::CurrentClip() const {
    return _set ? _set->clips[_clip].name : "";
}

void Animator::OnEnabled() {
    if (!_set) return;
    _parameters.resize(_set->parameters.size());
    Enter(0, 0);
    Service<AnimatorSystem>().animators.emplace_back(this);
}

void Animator::OnDisabled() {
    std::erase(Service<AnimatorSystem>().animators, this);
}

void Animator::Step() {
    // Not before now, because a model's joints come into being with its renderer.
    while (_bindings.size() < _set->channels.size()) _bindings.push_back(Bind(_set->channels[_bindings.size()]));
    if (Clock::FrameTime() == 0) return;
    AdvanceClip();
    TakeTransition();
    Pose();
}

// Move and turn are neutral at 0 and scale at 1, as they are applied on top of the rest pose; a
// member is neutral at the value it holds now. A channel that finds nothing still gets a binding,
// without a target, which keeps the indices aligned and logs the error once.
Animator::Binding Animator::Bind(const AnimationSet::Channel& channel) const {
    Binding binding;
    Object* object = FindAtAnyDepth(GetObject(), channel.object);
    if (object && channel.kind != Kind::Member) {
        Transform& transform = object->GetTransform();
        binding.target = &transform;
        binding.neutral = Vec4{channel.kind == Kind::Scale ? 1.0f : 0.0f};
        binding.restVector = channel.kind == Kind::Scale ? transform.LocalScale() : transform.LocalPosition();
        binding.restRotation = transform.LocalRotation();
    } else if (object) {
        for (const auto& component : object->Components()) {
            const Member* member = component->GetType().FindMember(channel.member);
            if (component->GetType().name != channel.component || !member || !member->CanWrite()) continue;
            binding = {component.get(), member, ToNumbers(member->Get(InstanceOf(*component)))};
        }
    }
    if (!binding.target) {
        Log::Error("{}: animations/{} finds no {} {} {}", Whereabouts(*this), _set->Name(), channel.object,
                   channel.component, channel.member);
    }
    binding.value = binding.fadeFrom = binding.neutral;
    return binding;
}

void Animator::AdvanceClip() {
    _time += Clock::FrameTime();
    _secondsInClip += Clock::FrameTime();
    while (true) {
        // Looked up afresh each time round, because an event may change the clip.
        const AnimationSet::Clip& clip = _set->clips[_clip];
        // `_secondsInClip` is 0 right after Enter, so a clip entered by an event holds back its
        // own events at time 0 until the next frame. Otherwise two clips whose first events enter
        // each other would spin here for ever.
        if (_nextEvent < clip.events.size() && clip.events[_nextEvent].time <= _time && _secondsInClip > 0) {
            const AnimationSet::Call& call = clip.events[_nextEvent++];
            call.argument ? Send(GetObject(), call.method, *call.argument) : Send(GetObject(), call.method);
            continue;
        }
        if (_time < clip.seconds) return;
        _hasReachedEnd = true;
        if (!clip.loops) return;
        // Keeps the overshoot: at 0.9 in a loop of 1 second, a frame of 0.3 sends the remaining
        // events, leaves 0.2 and then sends those up to 0.2.
        _time -= clip.seconds;
        _nextEvent = 0;
    }
}

bool Animator::Applies(const AnimationSet::Transition& transition) const {
    // Without a `from` list the target clip itself is excluded, or the transition would restart it
    // each frame while its conditions hold.
    const bool isFromHere =
        transition.from.empty() ? transition.to != _clip : std::ranges::count(transition.from, _clip) > 0;
    const auto holds = [this](const auto& condition) { return _parameters[condition.parameter] == condition.wanted; };
    return isFromHere && (_hasReachedEnd || !transition.waitsForEnd) &&
           std::ranges::all_of(transition.conditions, holds);
}

void Animator::TakeTransition() {
    for (const AnimationSet::Transition& transition : _set->transitions) {
        if (!Applies(transition)) continue;
        for (const auto& condition : transition.conditions) {
            if (_set->parameters[condition.parameter].isTrigger) _parameters[condition.parameter] = false;
        }
        return Enter(transition.to, transition.fadeSeconds);
    }
}

void Animator::Enter(int clip, float fadeSeconds) {
    _clip = clip;
    _time = _secondsInClip = 0;
    _nextEvent = 0;
    _hasReachedEnd = false;
    _fadeSeconds = fadeSeconds;
    // Starts from the last posed value, so a fade that interrupts another does not jump.
    for (Binding& binding : _bindings) binding.fadeFrom = binding.value;
}

void Animator::Pose() {
    // Measured in `_secondsInClip`, which does not wrap with a loop as `_time` does. With a fade
    // of 0.12, 0.03 seconds in gives 0.25.
    const float weight = _fadeSeconds > 0 ? Clamp01(_secondsInClip / _fadeSeconds) : 1;
    for (std::size_t channel = 0; channel < _bindings.size(); ++channel) {
        Binding& binding = _bindings[channel];
        const AnimationSet::Track& track = _set->clips[_clip].tracks[channel];
        const Vec4 value =
            glm::mix(binding.fadeFrom, track.keys.empty() ? binding.neutral : track.ValueAt(_time), weight);
        // A channel that holds still is not written, which leaves other code free to change its
        // target meanwhile.
        if (std::exchange(binding.value, value) != value && binding.target)
            Write(binding, _set->channels[channel].kind);
    }
}

void Animator::Write(const Binding& binding, Kind kind) {
    Transform& transform = binding.target->GetTransform();
    const Vec3 vector{binding.value};
    switch (kind) {
        case Kind::Move: return transform.SetLocalPosition(binding.restVector + vector);
        case Kind::Turn: return transform.SetLocalRotation(binding.restRotation * FromEuler(vector));
        case Kind::Scale: return transform.SetLocalScale(binding.restVector * vector);
        case Kind::Member:
            return binding.member->Set(InstanceOf(*binding.target),
                                       FromNumbers(binding.value, binding.member->valueType().kind));
    }
}

}  // namespace engine
