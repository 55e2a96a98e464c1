// The small files of tests/fixtures, read whole, such as the hostile ones that the game must survive.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/content/Content.h"
#include "engine/storage/Files.h"

/// `path` is within tests/fixtures. Throws when there is no such file.
inline std::string ReadFixture(std::string_view path) {
    const std::filesystem::path file = engine::Content::ProgramFolder() / "fixtures" / path;
    std::optional<std::string> bytes = engine::ReadFile(file, engine::MEBIBYTE);
    if (!bytes) throw std::runtime_error("no fixture " + file.string());
    return std::move(*bytes);
}
