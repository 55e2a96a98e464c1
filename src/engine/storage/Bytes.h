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

std::string_view TakeBytes(std::string_view& in, std::uint64_t count);
std::uint8_t TakeByte(std::string_view& in);
int TakeInt(std::string_view& in);
std::string_view TakeText(std::string_view& in);

}  // namespace engine
