// The folder that holds what the player makes: the saved game, the options, the preferences.
// The app provides it as a service before anything runs. A world that was given none gets a scratch folder, which
// goes away with it, so only a program that asks for the player's real folder can touch it.
// A game holds its folder for as long as it runs, so that a second game on the same folder cannot undo its writes.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace engine {

class DataFolder {
public:
    DataFolder();
    /// Makes the folder and holds it. Throws FolderInUse when another game holds it, or when its lock cannot be
    /// taken, as where something else stands at the lock's name; a folder that cannot be made, or that takes no
    /// files, is not held, and its writes fail as they come.
    explicit DataFolder(std::filesystem::path path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    /// The game's folder in the user's standard data directory. Without HOME it is found from the account's home
    /// folder; throws std::runtime_error when there is none.
    static std::filesystem::path StandardPath();

    const std::filesystem::path& Path() const { return _path; }

    /// The path of a file in the folder. A leading slash in `name` is ignored.
    std::filesystem::path File(std::string_view name) const;

    /// Why the game's files could not be written, from the first failure in this run: the trial write when the
    /// folder was held, or a write of the save, the options or the records since. None while every one went through.
    const std::optional<std::error_code>& WriteFailure() const { return _writeFailure; }
    /// Tells the world's folder, when there is one, that a write of the player's files failed.
    static void NoteWriteFailure(std::error_code error);

private:
    void Hold();
    /// Writes a byte, as a save would write its file, to learn at once whether the game's writes can go through.
    void TryAWrite();
    [[noreturn]] void RefuseToStart(std::string_view why) const;

    std::filesystem::path _path;
    bool _isScratch = false;
    int _hold = -1;  // a file in the folder, locked while it is open
    std::optional<std::error_code> _writeFailure;
};

class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
