#include "engine/storage/Files.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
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

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// Closes the descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_descriptor >= 0) close(_descriptor);
    }

    int Get() const { return _descriptor; }
    /// The error of closing it, which for a file just written can be the first word of a full disk.
    std::error_code Close() { return close(std::exchange(_descriptor, -1)) == 0 ? std::error_code() : LastError(); }

private:
    int _descriptor;
};

/// A file of our own at `path`. Whatever stood there, such as one left by a write that was cut short or a link planted
/// to lead the bytes elsewhere, is unlinked, never followed; should something take its place again, this fails.
Descriptor CreateAnew(const fs::path& path) {
    int descriptor = open(path.c_str(), NEW_FILE_FLAGS, NEW_FILE_MODE);
    if (descriptor < 0 && errno == EEXIST && unlink(path.c_str()) == 0) {
        descriptor = open(path.c_str(), NEW_FILE_FLAGS, NEW_FILE_MODE);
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
    const Descriptor file(open(path.c_str(), READ_FLAGS));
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
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    if (error) return error;

    const fs::path temporary = fs::path(path) += ".tmp";
    Descriptor file = CreateAnew(temporary);
    if (file.Get() < 0) return LastError();
    error = WriteBytes(file, bytes, durability);
    if (!error) fs::rename(temporary, path, error);
    if (error) RemoveFile(temporary);
    return error;
}

std::error_code AppendToFile(const fs::path& path, std::string_view bytes) {
    Descriptor file(open(path.c_str(), APPEND_FLAGS, NEW_FILE_MODE));
    if (file.Get() < 0) return LastError();
    if (const std::error_code error = WriteAll(file.Get(), bytes)) return error;
    return file.Close();
}

bool FileExists(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool RemoveFile(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    return !error;
}

SetAsideResult SetAside(const fs::path& path, std::string_view tag) {
    SetAsideResult aside{.path = fs::path(path) += fmt::format(".{}", tag)};
    for (int number = 2; fs::exists(fs::symlink_status(aside.path, aside.error)); ++number) {
        aside.path = fs::path(path) += fmt::format(".{}{}", tag, number);
    }
    fs::rename(path, aside.path, aside.error);
    return aside;
}

std::optional<std::chrono::system_clock::time_point> LastWriteTime(const fs::path& path) {
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(path, error);
    if (error) return std::nullopt;
    return std::chrono::file_clock::to_sys(time);
}

bool SetLastWriteTime(const fs::path& path, std::chrono::system_clock::time_point time) {
    std::error_code error;
    fs::last_write_time(path, std::chrono::file_clock::from_sys(time), error);
    return !error;
}

}  // namespace engine
