// An authored function of one number: a smooth line through keys, level before the first and after the last.
// In content it is a list of keys, each [time, value] or [time, value, slope in, slope out].
#pragma once

#include <vector>

namespace engine {

class ContentReader;
class Node;

struct Curve {
    struct Key {
        float time = 0, value = 0;
        float slopeIn = 0, slopeOut = 0;

        friend bool operator==(const Key&, const Key&) = default;
    };

    /// In order of time. The default is the straight line from (0, 0) to (1, 1); with no keys the curve is 0.
    std::vector<Key> keys{{0, 0, 1, 1}, {1, 1, 1, 1}};

    float Evaluate(float time) const;

    void Read(const Node& node, ContentReader& reader);

    friend bool operator==(const Curve&, const Curve&) = default;
};

}  // namespace engine
