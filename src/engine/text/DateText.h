/*
 * Turns a DateTime into text, padding each field but the year to two digits: month 3 gives "03".
 */
#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/core/Clock.h"

namespace engine {

/// "2024-03-05 10:20:30"
inline std::string DateTimeText(const DateTime& time) {
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", time.year, time.month, time.day, time.hour, time.minute,
                       time.second);
}

}  // namespace engine
