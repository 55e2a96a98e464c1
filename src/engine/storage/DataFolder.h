// The folder that holds what the player makes: the saved game, the options, the preferences.
// The app provides it as a service before anything runs. A world that was given none gets a scratch folder, which
// goes away with it, so only a program that asks for the player's real folder can touch it.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

class DataFolder {
public:
    DataFolder();
    /// The folder is made when the first file is written.
    explicit DataFolder(std::filesystem::path path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    /// The game's folder in the user's standard data directory.
    static std::filesystem::path StandardPath();

    const std::filesystem::path& Path() const { return _path; }

    /// The path of a file in the folder. A leading slash in `name` is ignored.
    std::filesystem::path File(std::string_view name) const;

private:
    std::filesystem::path _path;
    bool _isScratch = false;
};

}  // namespace engine
