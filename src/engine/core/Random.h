// The one generator that the game's rules draw from. A seed gives the same numbers on every machine.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    /// A world starts with seed 0.
    static void Seed(std::uint32_t seed);

    /// From `low` up to but not including `high`. An empty range gives `low` and draws nothing.
    static int Int(int low, int high);

    /// From `low` to `high`, both included.
    static float Float(float low, float high);
};

}  // namespace engine
