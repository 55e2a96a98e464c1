// The pieces of the binary files: 32-bit integers, lowest byte first, and texts that follow their length in bytes,
// which is written seven bits at a time. Put appends to a string; Take removes from the front of a view, or throws.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// The data is cut off, malformed, or not what was asked for.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void PutByte(std::string& out, std::uint8_t value);
void PutInt(std::string& out, int value);
void PutText(std::string& out, std::string_view text);

namespace detail {
[[noreturn]] void ThrowCutOff();
}  // namespace detail

// A save is tens of thousands of pieces, so each is checked against what is left once and read in place.

inline std::string_view TakeBytes(std::string_view& in, std::uint64_t count) {
    if (count > in.size()) detail::ThrowCutOff();
    const std::string_view taken(in.data(), count);
    in = std::string_view(in.data() + count, in.size() - count);
    return taken;
}

inline std::uint8_t TakeByte(std::string_view& in) {
    return static_cast<std::uint8_t>(*TakeBytes(in, 1).data());
}

inline int TakeInt(std::string_view& in) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(TakeBytes(in, sizeof(std::uint32_t)).data());
    return static_cast<int>(bytes[0] | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
                            std::uint32_t{bytes[3]} << 24);
}

std::string_view TakeText(std::string_view& in);

}  // namespace engine
