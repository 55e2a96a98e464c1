#include "data/profile/Profile.h"

#include "data/Tags.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"

void Profile::TakeSnapshot(std::string_view filename) {
    TakeScreenshot(engine::Service<engine::DataFolder>().File(filename));
}

void Profile::TakeScreenshot(const std::filesystem::path& fullPath) {
    const std::optional<engine::Bitmap> picture = engine::Service<engine::Renderer>().Capture();
    if (!picture || !picture->WritePng(fullPath))
        engine::Log::Warning("Cannot capture the screen to {}", fullPath.string());
}

void Profile::TakeScreenshot(const std::filesystem::path& path, std::string_view format) {
    const engine::DateTime now = engine::Clock::LocalNow();
    TakeScreenshot(
        path / fmt::format("{}{}{}{}{}{}{}", now.year, now.month, now.day, now.hour, now.minute, now.second, format));
}

/// The pattern has no wildcard, so it matches only a file of exactly that name and leaves the player's own pictures.
void Profile::ClearSnapshots() {
    engine::RemoveFile(engine::Service<engine::DataFolder>().File(Tags::PIC_FORMAT));
}
