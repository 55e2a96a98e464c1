/*
 * Puts bytes, integers and length-prefixed texts at the end of a string, and takes the texts back.
 */
#include "engine/storage/Bytes.h"

namespace engine {

namespace {

constexpr std::uint8_t LENGTH_BITS = 0x7F;
constexpr std::uint8_t LENGTH_CONTINUES = 0x80;

}  // namespace

void PutByte(std::string& out, std::uint8_t value) {
    out += static_cast<char>(value);
}

void PutInt(std::string& out, int value) {
    for (int shift = 0; shift < 32; shift += 8) PutByte(out, static_cast<std::uint8_t>(value >> shift));
}

void PutText(std::string& out, std::string_view text) {
    std::size_t length = text.size();
    // The length goes out in groups of seven bits, lowest first, with the top bit set on all but
    // the last: 300 becomes 0xAC 0x02.
    for (; length > LENGTH_BITS; length >>= 7) PutByte(out, static_cast<std::uint8_t>(length | LENGTH_CONTINUES));
    PutByte(out, static_cast<std::uint8_t>(length));
    out += text;
}

void detail::ThrowCutOff() {
    throw DataError("the data is cut off");
}

std::string_view TakeText(std::string_view& in) {
    std::uint64_t length = 0;
    // Five bytes at most, which give up to 35 bits, hence the 64-bit length.
    for (int shift = 0; shift < 32; shift += 7) {
        const std::uint8_t byte = TakeByte(in);
        length |= static_cast<std::uint64_t>(byte & LENGTH_BITS) << shift;
        if (!(byte & LENGTH_CONTINUES)) return TakeBytes(in, length);
    }
    throw DataError("the length of a string has too many bytes");
}

}  // namespace engine
