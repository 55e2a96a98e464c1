// All that an animator can do, read from content/animations/<path>.yaml: its clips, which are its states, and the
// transitions between them. docs/content.md describes the file.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Easing.h"
#include "engine/content/Asset.h"
#include "engine/core/Math.h"

namespace engine {

class Node;

class AnimationSet : public Asset {
public:
    /// One thing that some clip changes.
    struct Channel {
        enum class Kind { Move, Turn, Scale, Member };

        std::string object;
        Kind kind = Kind::Move;
        std::string component;  // of a member
        std::string member;

        friend bool operator==(const Channel&, const Channel&) = default;
    };

    struct Track {
        struct Key {
            float time;
            Vec4 value;
        };

        std::vector<Key> keys;  // in order of time
        Ease ease = Ease::InOutSine;

        Vec4 ValueAt(float time) const;
    };

    struct Call {
        float time;
        std::string method;
        std::optional<std::string> argument;
    };

    struct Clip {
        std::string name;
        float seconds = 1;
        bool loops = false;
        std::vector<Track> tracks;  // by channel; without keys where the clip leaves a channel at rest
        std::vector<Call> events;   // in order of time
    };

    struct Parameter {
        std::string name;
        bool isTrigger = false;
    };

    struct Transition {
        struct Condition {
            int parameter;
            bool wanted;
        };

        std::vector<int> from;  // any other clip when empty
        int to = 0;
        std::vector<Condition> conditions;
        bool waitsForEnd = false;
        float fadeSeconds = 0.12f;
    };

    static std::shared_ptr<AnimationSet> LoadFile(std::string_view path);
    /// Throws ContentError.
    explicit AnimationSet(const Node& file);

    std::optional<int> FindClip(std::string_view name) const;
    std::optional<int> FindParameter(std::string_view name) const;

    std::vector<Channel> channels;
    std::vector<Clip> clips;  // an animator starts in the first
    std::vector<Parameter> parameters;
    std::vector<Transition> transitions;  // the first that applies is taken

private:
    Clip ReadClip(const Node& entry);
    std::size_t AddChannel(const std::string& object, const Node& keys);
    Transition ReadTransition(const Node& entry) const;
    int RequireClip(const Node& name) const;
};

}  // namespace engine
