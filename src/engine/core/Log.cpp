/*
 * Counts each line under its level, then passes it to the one listener or, when none is set, to a
 * console logger on standard error. The static methods all work on one shared state, made on first
 * use.
 */
#include "engine/core/Log.h"

#include <array>
#include <utility>

#define SPDLOG_COMPILED_LIB
#define SPDLOG_FMT_EXTERNAL
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine {
namespace {

struct LogState {
    LogState() { console.set_pattern("[%l] %v"); }

    spdlog::logger console{"game", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    Log::Listener listener;
    std::array<int, 3> counts{};
    bool development = false;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    // Stands in the order of LogLevel, whose value indexes both this array and the counts.
    constexpr std::array LEVELS{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    const auto index = static_cast<size_t>(level);
    // Counted before delivery, so a redirected line counts too.
    ++State().counts[index];
    if (State().listener) {
        State().listener(level, text);
    } else {
        State().console.log(LEVELS[index], spdlog::string_view_t(text.data(), text.size()));
    }
}

int Log::Count(LogLevel level) {
    return State().counts[static_cast<size_t>(level)];
}

Log::Listener Log::Redirect(Listener listener) {
    return std::exchange(State().listener, std::move(listener));
}

bool Log::IsDevelopment() {
    return State().development;
}

void Log::SetDevelopment(bool on) {
    State().development = on;
}

}  // namespace engine
