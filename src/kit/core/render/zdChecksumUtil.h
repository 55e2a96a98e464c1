// Chains the version numbers of a control and its ancestors into one value, so that a single comparison tells whether
// any of them has changed. It is the CRC-32 register, without the inversions at either end.
#pragma once

#include <cstdint>

namespace zdChecksumUtil {

constexpr std::uint32_t START_VALUE = 0xFFFFFFFF;

std::uint32_t Calculate(std::uint32_t checksum, std::uint32_t value);

}  // namespace zdChecksumUtil
