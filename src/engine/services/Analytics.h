// Usage analytics. On the desktop nothing leaves the machine: each event is a line of JSON in the data folder's log.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Analytics {
public:
    using Values = std::map<std::string, std::variant<int, float>>;

    static constexpr std::string_view LOG_FILE = "analytics.log";

    /// Throws std::runtime_error when the log cannot be written.
    static void Record(std::string_view event, const Values& values);
};

}  // namespace engine
