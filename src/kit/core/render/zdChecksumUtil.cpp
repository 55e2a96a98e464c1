/*
 * Feeds a 32-bit value into a running CRC one byte at a time, through a table built at compile
 * time.
 */
#include "kit/core/render/zdChecksumUtil.h"

#include <array>

namespace {

constexpr std::uint32_t POLYNOMIAL = 0xEDB88320;

constexpr auto CRC_TABLE = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? POLYNOMIAL : 0);
        table[byte] = crc;
    }
    return table;
}();

}  // namespace

std::uint32_t zdChecksumUtil::Calculate(std::uint32_t checksum, std::uint32_t value) {
    // The lowest byte goes first, whatever the machine's byte order.
    for (int shift = 0; shift < 32; shift += 8) {
        checksum = CRC_TABLE[(checksum ^ (value >> shift)) & 0xFF] ^ (checksum >> 8);
    }
    return checksum;
}
