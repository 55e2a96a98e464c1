#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/storage/Files.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* GAME_FOLDER = "brinkhold";
/// Its lock, not its content, tells that a game is using the folder; the system drops the lock when the game ends,
/// however it ends.
constexpr const char* HOLD_FILE = ".in-use";
constexpr const char* TRIAL_FILE = ".can-write";

fs::path MakeScratchFolder() {
    std::string path = (fs::temp_directory_path() / "brinkhold-XXXXXX").string();
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + path);
    return path;
}

fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

/// The home folder that the user database gives the account; empty when it gives none.
fs::path AccountHome() {
    constexpr long FALLBACK_ENTRY_BYTES = 16384;
    const long entryBytes = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(entryBytes > 0 ? entryBytes : FALLBACK_ENTRY_BYTES));
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) return {};
    return found->pw_dir;
}

/// A relative HOME would put the player's files wherever the game happens to be started.
fs::path UserHome() {
    const fs::path home = PathFromEnvironment("HOME");
    if (home.is_absolute()) return home;
    const fs::path account = AccountHome();
    if (account.is_absolute()) return account;
    throw std::runtime_error(
        "The game has nowhere to keep its saved game, options and records: neither XDG_DATA_HOME nor HOME names a "
        "folder, and the account has no home folder. Set HOME, or give the game's folder with --data.");
}

}  // namespace

DataFolder::DataFolder() : _path(MakeScratchFolder()), _isScratch(true) {}

DataFolder::DataFolder(fs::path path) : _path(std::move(path)) {
    Hold();
    TryAWrite();
}

DataFolder::~DataFolder() {
    if (_hold >= 0) close(_hold);
    std::error_code ignored;
    if (_isScratch) fs::remove_all(_path, ignored);
}

void DataFolder::Hold() {
    std::error_code error;
    fs::create_directories(_path, error);
    const fs::path file = File(HOLD_FILE);
    // Opened for reading, so that a folder in which nothing can be written is held all the same; never through a link,
    // and never waiting on a fifo.
    _hold = open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (_hold < 0) {
        const int reason = errno;
        // With nothing in the way, the folder takes no file at all, and no other game can write in it either.
        if (!IsTaken(file)) {
            Log::Warning("The game's folder {} cannot be held: {}", _path.string(), std::strerror(reason));
            return;
        }
        RefuseToStart(std::strerror(reason));
    }
    struct stat status {};
    if (fstat(_hold, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(std::exchange(_hold, -1));
        RefuseToStart("it is not a plain file");
    }
    if (flock(_hold, LOCK_EX | LOCK_NB) == 0) return;
    const int reason = errno;
    close(std::exchange(_hold, -1));
    if (reason != EWOULDBLOCK) RefuseToStart(std::strerror(reason));
    throw FolderInUse(fmt::format(
        "Another Brinkhold! is already running with the game's folder {}. Close it, then start this one again.",
        _path.string()));
}

/// Without the lock a second game could run on the folder and undo this one's writes.
void DataFolder::RefuseToStart(std::string_view why) const {
    throw FolderInUse(
        fmt::format("The game's folder {} cannot be held for this game alone, for {} cannot be locked: "
                    "{}. Remove it, then start the game again.",
                    _path.string(), File(HOLD_FILE).string(), why));
}

void DataFolder::TryAWrite() {
    const fs::path trial = File(TRIAL_FILE);
    // The folder is not the world's yet.
    if (const std::error_code error = ReplaceFile(trial, "1", Durability::Cached)) {
        _writeFailure = error;
        return;
    }
    RemoveFile(trial);
}

void DataFolder::NoteWriteFailure(std::error_code error) {
    DataFolder* folder = FindService<DataFolder>();
    if (folder && error && !folder->_writeFailure) folder->_writeFailure = error;
}

fs::path DataFolder::StandardPath() {
    const fs::path dataHome = PathFromEnvironment("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : UserHome() / ".local/share") / GAME_FOLDER;
}

fs::path DataFolder::File(std::string_view name) const {
    return _path / fs::path(name).relative_path();
}

}  // namespace engine
