#include "engine/services/Analytics.h"

#include <fstream>
#include <stdexcept>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Service.h"
#include "engine/storage/DataFolder.h"

namespace engine {

void Analytics::Record(std::string_view event, const Values& values) {
    const std::tm now = fmt::gmtime(std::chrono::system_clock::to_time_t(Clock::Now()));
    nlohmann::json line{{"event", event}, {"time", fmt::format("{:%FT%TZ}", now)}};
    for (const auto& entry : values) {
        std::visit([&](auto number) { line["values"][entry.first] = number; }, entry.second);
    }

    const DataFolder& folder = Service<DataFolder>();
    std::filesystem::create_directories(folder.Path());
    std::ofstream log(folder.File(LOG_FILE), std::ios::app);
    log << line << std::endl;
    if (!log) throw std::runtime_error("The analytics log could not be written.");
}

}  // namespace engine
