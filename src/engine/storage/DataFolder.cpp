#include "engine/storage/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* GAME_FOLDER = "brinkhold";

fs::path MakeScratchFolder() {
    std::string path = (fs::temp_directory_path() / "brinkhold-XXXXXX").string();
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + path);
    return path;
}

fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

DataFolder::DataFolder() : _path(MakeScratchFolder()), _isScratch(true) {}

DataFolder::DataFolder(fs::path path) : _path(std::move(path)) {}

DataFolder::~DataFolder() {
    std::error_code ignored;
    if (_isScratch) fs::remove_all(_path, ignored);
}

fs::path DataFolder::StandardPath() {
    const fs::path dataHome = PathFromEnvironment("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : PathFromEnvironment("HOME") / ".local/share") / GAME_FOLDER;
}

fs::path DataFolder::File(std::string_view name) const {
    return _path / fs::path(name).relative_path();
}

}  // namespace engine
