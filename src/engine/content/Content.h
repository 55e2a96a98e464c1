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

    /// A mistake met in a file, such as a missing scene or template or a line that says what cannot be: `fault` names
    /// the file and the line. It is logged, and the reading goes on so that the log shows every mistake at once; but a
    /// scene or a template that met one is not what was written, so the game then stops (World::Fault).
    static void ReportFault(std::string_view fault);

    /// While one lives, a fault that stops the game is told as a part of what was being read: "The scene \"x\" cannot
    /// be loaded: " and the fault.
    class FaultContext {
    public:
        explicit FaultContext(std::string whole);
        ~FaultContext();

        FaultContext(const FaultContext&) = delete;
        FaultContext& operator=(const FaultContext&) = delete;
    };
};

}  // namespace engine
