// Usage analytics. On the desktop nothing leaves the machine: each event is a line of JSON in the data folder's log.
// A full log becomes the older one, replacing the one before, so the two never take more than twice MAX_LOG_BYTES.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Analytics {
public:
    using Values = std::map<std::string, std::variant<int, float>>;

    static constexpr std::string_view LOG_FILE = "analytics.log";
    static constexpr std::string_view OLDER_LOG_FILE = "analytics.old.log";
    /// Some ten thousand events.
    static constexpr std::uintmax_t MAX_LOG_BYTES = 1 << 20;

    /// Throws std::runtime_error when the log cannot be written.
    static void Record(std::string_view event, const Values& values);
};

}  // namespace engine
