#include "engine/core/Random.h"

#include <random>

#include "engine/core/Service.h"

namespace engine {
namespace {

/// The standard fixes this generator's output but not that of its distributions, so the ranges are made here.
struct Generator {
    std::mt19937 bits{0};
};

std::uint64_t Draw32Bits() {
    return Service<Generator>().bits();
}

}  // namespace

void Random::Seed(std::uint32_t seed) {
    Service<Generator>().bits.seed(seed);
}

int Random::Int(int low, int high) {
    if (high <= low) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Draw32Bits() * count >> 32));
}

float Random::Float(float low, float high) {
    const double fraction = static_cast<double>(Draw32Bits()) / std::mt19937::max();
    return static_cast<float>(low + (double{high} - low) * fraction);
}

}  // namespace engine
