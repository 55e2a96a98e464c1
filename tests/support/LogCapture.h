// Collects the log for as long as it lives, so that a test can expect errors instead of failing on them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

class LogCapture {
public:
    LogCapture() {
        _previous = engine::Log::Redirect([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
            if (level == engine::LogLevel::Message) messages.emplace_back(text);
        });
    }
    ~LogCapture() { engine::Log::Redirect(std::move(_previous)); }

    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::vector<std::string> messages;

private:
    engine::Log::Listener _previous;
};
