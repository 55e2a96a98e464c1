// Numbers in files, least significant byte first.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// The number whose bytes start at `at`, which the caller has made sure are all there.
template <class Number>
Number ReadLittleEndian(std::string_view bytes, std::size_t at) {
    Number number = 0;
    for (std::size_t i = sizeof(Number); i-- > 0;) {
        number = static_cast<Number>((number << 8) | static_cast<unsigned char>(bytes[at + i]));
    }
    return number;
}

}  // namespace engine
