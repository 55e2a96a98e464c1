// Whole files, read and written as strings of bytes. Nothing here throws.
// Inside the game's folder (DataFolder), no folder on the way to a file is followed through a link: one planted there
// would lead the player's files elsewhere, or bring someone else's in. A link in the game's folder's own path, which
// the player chose, is followed as usual.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

enum class Durability {
    /// Waits for the disk, so that the new bytes outlast a power cut.
    Flushed,
    /// Leaves the bytes to the system's cache: they outlast a crash of the game, and cost no wait.
    Cached,
};

/// A mebibyte, for the bounds on what a kind of file may hold.
constexpr std::uintmax_t MEBIBYTE = 1024 * 1024;

/// None when `path` is not a readable regular file, or when it holds more than `mostBytes`: far more than any real
/// file of its kind, so that reading it would only take the memory and the time. That is logged.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::uintmax_t mostBytes);

/// Writes a temporary file beside `path` and renames it to `path`, making missing folders on the way. The temporary
/// file is always made anew, never through a link or into a file that stood there. Whatever happens, `path` holds
/// either all the old bytes or all the new. Returns the error, which is false on success.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                                          Durability durability = Durability::Flushed);

/// Adds the bytes at the end of the file, which it makes when there is none; a link at `path` is never followed.
/// Returns the error, which is false on success.
[[nodiscard]] std::error_code AppendToFile(const std::filesystem::path& path, std::string_view bytes);

/// Makes the folder and what is missing on the way to it. Returns the error, which is false on success.
[[nodiscard]] std::error_code MakeFolder(const std::filesystem::path& path);

/// The names in a folder, in no order; none when it cannot be read.
std::vector<std::string> FolderEntries(const std::filesystem::path& path);

bool FileExists(const std::filesystem::path& path);

/// Whether anything stands at `path`: a file, a folder, or a link even where it leads nowhere.
bool IsTaken(const std::filesystem::path& path);

/// True when the file is gone afterwards, also when there was none.
bool RemoveFile(const std::filesystem::path& path);

/// Where a file was set aside, or why it could not be.
struct SetAsideResult {
    std::filesystem::path path;
    std::error_code error;
};

/// Renames the file to its name followed by "." and `tag`, and by a number from 2 on when that name is taken by
/// anything at all, so that nothing written later at `path` takes its bytes.
SetAsideResult SetAside(const std::filesystem::path& path, std::string_view tag);

std::optional<std::chrono::system_clock::time_point> LastWriteTime(const std::filesystem::path& path);
bool SetLastWriteTime(const std::filesystem::path& path, std::chrono::system_clock::time_point time);

}  // namespace engine
