#include "engine/storage/Files.h"

#include <cerrno>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/storage/DataFolder.h"
#include "engine/text/Format.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

/// Less the user's mask, as for any file that the game makes.
constexpr mode_t NEW_FILE_MODE = 0666;
constexpr int NEW_FILE_FLAGS = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
/// A log grows where it lies, and is never reached through a link.
constexpr int APPEND_FLAGS = O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC;
/// A fifo or a device must not keep the game waiting: it is refused once open.
constexpr int READ_FLAGS = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
constexpr int FOLDER_FLAGS = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
constexpr mode_t NEW_FOLDER_MODE = 0777;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// Closes the descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : _descriptor(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(_descriptor, other._descriptor);
        return *this;
    }
    ~Descriptor() {
        if (_descriptor >= 0) close(_descriptor);
    }

    int Get() const { return _descriptor; }
    /// For whoever closes it instead.
    void Release() { _descriptor = -1; }
    /// The error of closing it, which for a file just written can be the first word of a full disk.
    std::error_code Close() { return close(std::exchange(_descriptor, -1)) == 0 ? std::error_code() : LastError(); }

private:
    int _descriptor;
};

/// The path of `path` below the game's folder, when it lies there.
std::optional<fs::path> BelowTheGamesFolder(const fs::path& path, fs::path& gamesFolder) {
    const DataFolder* folder = FindService<DataFolder>();
    if (!folder) return std::nullopt;
    const fs::path below = path.lexically_normal().lexically_relative(folder->Path().lexically_normal());
    if (below.empty() || *below.begin() == "..") return std::nullopt;
    gamesFolder = folder->Path();
    return below;
}

/// Opens a folder, making what is missing of it with `make`. Where the game's folder lies is the player's choice, but
/// no folder in it is reached through a link, which someone could have planted to lead the player's files elsewhere.
/// Outside it the path is taken as it stands.
std::error_code OpenFolder(const fs::path& folder, bool make, Descriptor& opened) {
    fs::path gamesFolder;
    const std::optional<fs::path> below = BelowTheGamesFolder(folder, gamesFolder);
    std::error_code ignored;  // whatever could not be made fails to open
    const fs::path& start = below ? gamesFolder : folder;
    if (make) fs::create_directories(start, ignored);
    opened = Descriptor(open(start.empty() ? "." : start.c_str(), FOLDER_FLAGS));
    if (opened.Get() < 0) return LastError();
    if (!below) return {};

    for (const fs::path& part : *below) {
        if (part.empty() || part == ".") continue;
        if (make) mkdirat(opened.Get(), part.c_str(), NEW_FOLDER_MODE);
        Descriptor inner(openat(opened.Get(), part.c_str(), FOLDER_FLAGS | O_NOFOLLOW));
        if (inner.Get() < 0) return LastError();
        opened = std::move(inner);
    }
    return {};
}

/// The folder that holds `path`, open, and the name of `path` in it.
struct Place {
    Descriptor folder;
    std::string name;
};

std::error_code OpenPlace(const fs::path& path, bool make, Place& place) {
    place.name = path.filename().string();
    return OpenFolder(path.parent_path(), make, place.folder);
}

/// A file of our own at `name` in `folder`. Whatever stood there, such as one left by a write that was cut short or a
/// link planted to lead the bytes elsewhere, is unlinked, never followed; should something take its place again, this
/// fails.
Descriptor CreateAnew(const Descriptor& folder, const std::string& name) {
    int descriptor = openat(folder.Get(), name.c_str(), NEW_FILE_FLAGS, NEW_FILE_MODE);
    if (descriptor < 0 && errno == EEXIST && unlinkat(folder.Get(), name.c_str(), 0) == 0) {
        descriptor = openat(folder.Get(), name.c_str(), NEW_FILE_FLAGS, NEW_FILE_MODE);
    }
    return Descriptor(descriptor);
}

std::error_code WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return LastError();
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code WriteBytes(Descriptor& file, std::string_view bytes, Durability durability) {
    if (const std::error_code error = WriteAll(file.Get(), bytes)) return error;
    if (durability == Durability::Flushed && fsync(file.Get()) != 0) return LastError();
    return file.Close();
}

std::error_code ReadAll(int descriptor, std::string& bytes) {
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t read = ::read(descriptor, bytes.data() + filled, bytes.size() - filled);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return LastError();
        if (read == 0) break;
        filled += static_cast<std::size_t>(read);
    }
    bytes.resize(filled);
    return {};
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path, std::uintmax_t mostBytes) {
    Place place;
    if (OpenPlace(path, false, place)) return std::nullopt;
    const Descriptor file(openat(place.folder.Get(), place.name.c_str(), READ_FLAGS));
    struct stat status {};
    if (file.Get() < 0 || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > mostBytes) {
        Log::Warning("{} holds {} bytes, far more than such a file can need ({} at most), and is taken for damaged",
                     path.string(), size, mostBytes);
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    if (ReadAll(file.Get(), bytes)) return std::nullopt;
    return bytes;
}

std::error_code ReplaceFile(const fs::path& path, std::string_view bytes, Durability durability) {
    Place place;
    if (const std::error_code error = OpenPlace(path, true, place)) return error;

    const std::string temporary = place.name + ".tmp";
    Descriptor file = CreateAnew(place.folder, temporary);
    if (file.Get() < 0) return LastError();
    std::error_code error = WriteBytes(file, bytes, durability);
    if (!error && renameat(place.folder.Get(), temporary.c_str(), place.folder.Get(), place.name.c_str()) != 0) {
        error = LastError();
    }
    if (error) unlinkat(place.folder.Get(), temporary.c_str(), 0);
    return error;
}

std::error_code AppendToFile(const fs::path& path, std::string_view bytes) {
    Place place;
    if (const std::error_code error = OpenPlace(path, false, place)) return error;
    Descriptor file(openat(place.folder.Get(), place.name.c_str(), APPEND_FLAGS, NEW_FILE_MODE));
    if (file.Get() < 0) return LastError();
    if (const std::error_code error = WriteAll(file.Get(), bytes)) return error;
    return file.Close();
}

std::error_code MakeFolder(const fs::path& path) {
    Descriptor folder;
    return OpenFolder(path, true, folder);
}

std::vector<std::string> FolderEntries(const fs::path& path) {
    std::vector<std::string> names;
    Descriptor folder;
    if (OpenFolder(path, false, folder)) return names;
    DIR* entries = fdopendir(folder.Get());
    if (!entries) return names;
    folder.Release();  // the listing closes it
    while (const dirent* entry = readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    closedir(entries);
    return names;
}

bool FileExists(const fs::path& path) {
    Place place;
    struct stat status {};
    return !OpenPlace(path, false, place) && fstatat(place.folder.Get(), place.name.c_str(), &status, 0) == 0 &&
           S_ISREG(status.st_mode);
}

bool IsTaken(const fs::path& path) {
    Place place;
    struct stat status {};
    return !OpenPlace(path, false, place) &&
           fstatat(place.folder.Get(), place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

bool RemoveFile(const fs::path& path) {
    Place place;
    if (const std::error_code error = OpenPlace(path, false, place)) {
        // No folder, no file.
        return error == std::errc::no_such_file_or_directory;
    }
    if (unlinkat(place.folder.Get(), place.name.c_str(), 0) == 0 || errno == ENOENT) return true;
    return errno == EISDIR && unlinkat(place.folder.Get(), place.name.c_str(), AT_REMOVEDIR) == 0;
}

SetAsideResult SetAside(const fs::path& path, std::string_view tag) {
    SetAsideResult aside;
    Place place;
    if ((aside.error = OpenPlace(path, false, place))) return aside;
    struct stat status {};
    std::string name = fmt::format("{}.{}", place.name, tag);
    for (int number = 2; fstatat(place.folder.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0; ++number) {
        name = fmt::format("{}.{}{}", place.name, tag, number);
    }
    aside.path = path.parent_path() / name;
    if (renameat(place.folder.Get(), place.name.c_str(), place.folder.Get(), name.c_str()) != 0)
        aside.error = LastError();
    return aside;
}

std::optional<std::chrono::system_clock::time_point> LastWriteTime(const fs::path& path) {
    Place place;
    struct stat status {};
    if (OpenPlace(path, false, place) || fstatat(place.folder.Get(), place.name.c_str(), &status, 0) != 0) {
        return std::nullopt;
    }
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec)));
}

bool SetLastWriteTime(const fs::path& path, std::chrono::system_clock::time_point time) {
    Place place;
    if (OpenPlace(path, false, place)) return false;
    const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch());
    const auto seconds = std::chrono::floor<std::chrono::seconds>(since);
    const timespec times[2] = {{.tv_sec = 0, .tv_nsec = UTIME_OMIT},
                               {.tv_sec = seconds.count(), .tv_nsec = (since - seconds).count()}};
    return utimensat(place.folder.Get(), place.name.c_str(), times, 0) == 0;
}

}  // namespace engine
