// The files that ship with the game. Paths are relative to the content folder and their case does not matter.
// They are looked up in a list of the files that are there, so no path can reach anything else and a miss is cheap.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Content {
public:
    /// The folder that holds the running program.
    static std::filesystem::path ProgramFolder();

    /// Lays a folder over those in use, which at first are `content` and `baked` beside the program or, once installed,
    /// in its share folder.
    static void AddFolder(const std::filesystem::path& folder);

    static std::optional<std::filesystem::path> Find(std::string_view path);
    /// A file's bytes.
    static std::optional<std::string> Read(std::string_view path);

    /// The paths of the files in a folder and its sub-folders that end in `extension` (".yaml"), sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);
};

}  // namespace engine
