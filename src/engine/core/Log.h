// The game's log. It goes to standard error unless a listener takes it.
// An error means that the code or the content is wrong; tests fail on any that they did not expect.
#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Message, Warning, Error };

class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Message(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Message, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    static void Write(LogLevel level, std::string_view text);

    /// How many lines of a level this process has written.
    static int Count(LogLevel level);

    /// Sends the log to `listener`, or back to standard error when it is empty. Returns the previous listener.
    static Listener Redirect(Listener listener);

    /// Whether the game should log its development chatter too. Off unless switched on.
    static bool IsDevelopment();
    static void SetDevelopment(bool on);
};

}  // namespace engine
