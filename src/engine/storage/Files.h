// Whole files, read and written as strings of bytes. Nothing here throws.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

enum class Durability {
    /// Waits for the disk, so that the new bytes outlast a power cut.
    Flushed,
    /// Leaves the bytes to the system's cache: they outlast a crash of the game, and cost no wait.
    Cached,
};

/// None when `path` is not a readable regular file.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes a temporary file and renames it to `path`, making missing folders on the way. Whatever happens, `path`
/// holds either all the old bytes or all the new. Returns the error, which is false on success.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                                          Durability durability = Durability::Flushed);

bool FileExists(const std::filesystem::path& path);

/// True when the file is gone afterwards, also when there was none.
bool RemoveFile(const std::filesystem::path& path);

std::optional<std::chrono::system_clock::time_point> LastWriteTime(const std::filesystem::path& path);
bool SetLastWriteTime(const std::filesystem::path& path, std::chrono::system_clock::time_point time);

}  // namespace engine
