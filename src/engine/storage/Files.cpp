#include "engine/storage/Files.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteBytes(const fs::path& path, std::string_view bytes, Durability durability) {
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) return LastError();
    if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) != 1) return LastError();
    if (std::fflush(file.get()) != 0) return LastError();
    if (durability == Durability::Flushed && fsync(fileno(file.get())) != 0) return LastError();
    return std::fclose(file.release()) == 0 ? std::error_code() : LastError();
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;

    std::string bytes(size, '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

std::error_code ReplaceFile(const fs::path& path, std::string_view bytes, Durability durability) {
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    if (error) return error;

    const fs::path temporary = fs::path(path) += ".tmp";
    error = WriteBytes(temporary, bytes, durability);
    if (!error) fs::rename(temporary, path, error);
    if (error && FileExists(temporary)) RemoveFile(temporary);
    return error;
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
