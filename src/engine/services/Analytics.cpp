/*
 * Turns each event into one line of JSON and appends it to the log in the data folder. Before the
 * append it checks whether the line would push the log past its limit, and if so renames the log
 * over the older one, so that the append starts a new file.
 */
#include "engine/services/Analytics.h"

#include <stdexcept>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Service.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

bool WouldOverflow(const std::filesystem::path& log, std::size_t moreBytes) {
    std::error_code error;
    // A log that does not exist yet sets the error, which counts as no overflow.
    const std::uintmax_t bytes = std::filesystem::file_size(log, error);
    return !error && bytes + moreBytes > Analytics::MAX_LOG_BYTES;
}

}  // namespace

void Analytics::Record(std::string_view event, const Values& values) {
    const std::tm now = fmt::gmtime(std::chrono::system_clock::to_time_t(Clock::Now()));
    nlohmann::json line{{"event", event}, {"time", fmt::format("{:%FT%TZ}", now)}};
    for (const auto& entry : values) {
        std::visit([&](auto number) { line["values"][entry.first] = number; }, entry.second);
    }

    // dump() escapes line breaks inside strings, so an event cannot spread over several lines.
    const std::string text = line.dump() + '\n';
    const DataFolder& folder = Service<DataFolder>();
    std::filesystem::create_directories(folder.Path());
    const std::filesystem::path path = folder.File(LOG_FILE);
    if (WouldOverflow(path, text.size())) {
        std::error_code error;
        std::filesystem::rename(path, folder.File(OLDER_LOG_FILE), error);
        if (error) throw std::runtime_error("The full analytics log could not be set aside: " + error.message());
    }
    if (const std::error_code error = AppendToFile(path, text)) {
        throw std::runtime_error("The analytics log could not be written: " + error.message());
    }
}

}  // namespace engine
