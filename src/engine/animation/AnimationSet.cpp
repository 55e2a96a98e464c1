/*
 * Reads an animation file into lists that refer to one another by index. Parameters and clips are
 * read before the transitions, which look up both by name. The channels are shared by all clips: a
 * clip's track number n belongs to channel n. Bad input is reported through Fail on the node at
 * fault, and the code after it relies on Fail not returning.
 */
#include "engine/animation/AnimationSet.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/content/Content.h"
#include "engine/content/Node.h"

namespace engine {
namespace {

constexpr std::string_view NEGATION = "not ";

// Of several with the same name the first is found.
template <class Named>
std::optional<int> IndexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? std::nullopt : std::optional(static_cast<int>(found - list.begin()));
}

/// The time that an entry stands under.
float TimeOf(const Node& entry) {
    // The key is wrapped as a scalar of the same file and line, so that it is parsed like any
    // number and an error still points to its entry.
    return Node{.kind = Node::Kind::Scalar, .text = entry.key, .file = entry.file, .line = entry.line}.AsFloat();
}

Vec4 ReadValue(const Node& node) {
    if (node.IsScalar() && node.text.starts_with('#')) {
        const Color color = node.AsColor();
        return {color.r, color.g, color.b, color.a};
    }
    if (node.IsScalar() || node.AsList().size() > 3) return node.AsVec4();
    // Three numbers get 1 as the fourth, so a colour given as [0.2, 0.4, 0.6] is opaque.
    return {node.AsVec3(), 1};
}

AnimationSet::Track ReadTrack(const Node& keys) {
    AnimationSet::Track track;
    for (const Node& key : keys.AsMap()) {
        // The curve holds for the whole track, wherever it stands among the keys.
        if (key.key == "ease") {
            const std::optional<Ease> ease = EaseNamed(key.AsText());
            if (!ease) key.Fail("there is no such easing curve");
            track.ease = *ease;
            continue;
        }
        // Equal times are refused as well: ValueAt searches the keys by time and divides by the
        // gap between two of them.
        if (!track.keys.empty() && TimeOf(key) <= track.keys.back().time) key.Fail("keys must be in order of time");
        track.keys.push_back({TimeOf(key), ReadValue(key)});
    }
    return track;
}

AnimationSet::Call ReadCall(const Node& event, float clipSeconds) {
    if (TimeOf(event) < 0 || TimeOf(event) > clipSeconds) event.Fail("this event lies outside its clip");
    const std::string& text = event.AsText();
    // Only the first space divides, so "Say good night" calls Say with "good night".
    const std::size_t space = text.find(' ');
    if (space == std::string::npos) return {TimeOf(event), text};
    return {TimeOf(event), text.substr(0, space), text.substr(space + 1)};
}

}  // namespace

// Needs at least one key. Before the first key and after the last their values hold. Between keys
// at 0 and 2 seconds, time 0.5 gives the curve 0.25, and the result blends the two values by what
// it returns.
Vec4 AnimationSet::Track::ValueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return glm::mix(last.value, next->value, Eased(ease, (time - last.time) / (next->time - last.time)));
}

std::shared_ptr<AnimationSet> AnimationSet::LoadFile(std::string_view path) {
    const std::string file = fmt::format("animations/{}.yaml", path);
    return Content::Find(file) ? std::make_shared<AnimationSet>(Node::Load(file)) : nullptr;
}

AnimationSet::AnimationSet(const Node& file) {
    file.AllowOnly({"bools", "triggers", "clips", "transitions"});
    // Bools and triggers share one list, bools first: with two bools the first trigger has index
    // 2.
    for (const bool isTrigger : {false, true}) {
        const Node* names = file.Find(isTrigger ? "triggers" : "bools");
        if (!names) continue;
        for (const Node& name : names->AsList()) parameters.push_back({name.AsText(), isTrigger});
    }

    for (const Node& entry : file["clips"].AsMap()) clips.push_back(ReadClip(entry));
    if (clips.empty()) file.Fail("there must be at least one clip");
    // A clip read early knows only the channels found so far. If the first clip uses two and the
    // second adds a third, the first gets an empty third track here.
    for (Clip& clip : clips) clip.tracks.resize(channels.size());

    if (const Node* entries = file.Find("transitions")) {
        for (const Node& entry : entries->AsList()) transitions.push_back(ReadTransition(entry));
    }
}

std::optional<int> AnimationSet::FindClip(std::string_view name) const {
    return IndexOf(clips, name);
}

std::optional<int> AnimationSet::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name);
}

AnimationSet::Clip AnimationSet::ReadClip(const Node& entry) {
    entry.AllowOnly({"seconds", "loop", "tracks", "events"});
    Clip clip{.name = entry.key, .seconds = entry["seconds"].AsFloat()};
    // Written as a negation so that a NaN is refused too.
    if (!(clip.seconds > 0)) entry["seconds"].Fail("a clip must take some time");
    if (const Node* loop = entry.Find("loop")) clip.loops = loop->AsBool();

    if (const Node* tracks = entry.Find("tracks")) {
        for (const Node& object : tracks->AsMap()) {
            for (const Node& keys : object.AsMap()) {
                const std::size_t channel = AddChannel(object.key, keys);
                // AddChannel may just have lengthened the list, so the tracks must grow before the
                // index is used.
                clip.tracks.resize(channels.size());
                clip.tracks[channel] = ReadTrack(keys);
            }
        }
    }
    if (const Node* events = entry.Find("events")) {
        for (const Node& event : events->AsMap()) clip.events.push_back(ReadCall(event, clip.seconds));
        // Events may stand in any order in the file; those at the same time keep theirs.
        std::ranges::stable_sort(clip.events, {}, &Call::time);
    }
    return clip;
}

// Returns the index of an equal channel if an earlier clip or key has made one, so that clips
// which move the same thing share it. "Image.color" is split at its first dot into component and
// member.
std::size_t AnimationSet::AddChannel(const std::string& object, const Node& keys) {
    Channel channel{object};
    if (const std::size_t dot = keys.key.find('.'); dot != std::string::npos) {
        channel = {object, Channel::Kind::Member, keys.key.substr(0, dot), keys.key.substr(dot + 1)};
    } else if (keys.key == "turn") {
        channel.kind = Channel::Kind::Turn;
    } else if (keys.key == "scale") {
        channel.kind = Channel::Kind::Scale;
    } else if (keys.key != "move") {
        keys.Fail("expected move, turn, scale or Component.Member");
    }
    const auto index = static_cast<std::size_t>(std::ranges::find(channels, channel) - channels.begin());
    if (index == channels.size()) channels.push_back(channel);
    return index;
}

AnimationSet::Transition AnimationSet::ReadTransition(const Node& entry) const {
    entry.AllowOnly({"from", "to", "when", "atEnd", "fade"});
    Transition transition{.to = RequireClip(entry["to"])};
    if (const Node* from = entry.Find("from")) {
        for (const Node& name : from->AsList()) transition.from.push_back(RequireClip(name));
    }
    if (const Node* when = entry.Find("when")) {
        for (const Node& condition : when->AsList()) {
            // The space belongs to the prefix, so a parameter named "nothing" stays whole, while
            // "not sick" asks for sick to be false.
            const bool isNegated = condition.AsText().starts_with(NEGATION);
            const auto parameter = FindParameter(condition.AsText().substr(isNegated ? NEGATION.size() : 0));
            if (!parameter) condition.Fail("there is no such bool or trigger");
            transition.conditions.push_back({*parameter, !isNegated});
        }
    }
    if (const Node* atEnd = entry.Find("atEnd")) transition.waitsForEnd = atEnd->AsBool();
    if (const Node* fade = entry.Find("fade")) transition.fadeSeconds = fade->AsFloat();
    return transition;
}

// Works only once all clips are read; a transition may then name any of them, whatever their order
// in the file.
int AnimationSet::RequireClip(const Node& name) const {
    const std::optional<int> clip = FindClip(name.AsText());
    if (!clip) name.Fail("there is no such clip");
    return *clip;
}

}  // namespace engine
