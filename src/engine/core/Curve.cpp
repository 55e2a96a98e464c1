/*
 * Reads a curve's keys in order of time and evaluates between them with a cubic that meets each
 * key at its given slope.
 */
#include "engine/core/Curve.h"

#include <algorithm>

#include "engine/content/Node.h"

namespace engine {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly later than `time`. Keys may share a time, making a step where
    // the last of them counts, and `span` is still above 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rise = next->value - from.value;
    // Both bends are 0 when the slopes match the straight line. With slopes of 0 and a rise of 1,
    // t = 0.25 gives 0.15625.
    const float bendAtStart = from.slopeOut * span - rise;
    const float bendAtEnd = rise - next->slopeIn * span;
    return from.value + rise * t + t * (1 - t) * ((1 - t) * bendAtStart + t * bendAtEnd);
}

void Curve::Read(const Node& node, ContentReader&) {
    keys.clear();
    for (const Node& key : node.AsList()) {
        const std::vector<Node>& parts = key.AsList();
        if (parts.size() != 2 && parts.size() != 4) key.Fail("expected [time, value] or [time, value, in, out]");
        Key read{parts[0].AsFloat(), parts[1].AsFloat()};
        if (parts.size() == 4) read = {read.time, read.value, parts[2].AsFloat(), parts[3].AsFloat()};
        if (!keys.empty() && read.time < keys.back().time) key.Fail("expected keys in order of time");
        keys.push_back(read);
    }
}

}  // namespace engine
