// Where the games service keeps what would be on its servers, as the service Service<CloudFolder>().
// Two data folders that share a cloud folder are two devices of one player.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CloudFolder {
public:
    /// "cloud" in the data folder.
    CloudFolder();
    explicit CloudFolder(std::filesystem::path path) : _path(std::move(path)) {}

    const std::filesystem::path& Path() const { return _path; }

    /// The file for an entry of a section. Any name is safe: it is escaped, and cannot lead out of the section.
    std::filesystem::path File(std::string_view section, std::string_view name) const;
    /// The names of a section's entries, sorted.
    std::vector<std::string> List(std::string_view section) const;

private:
    std::filesystem::path _path;
};

}  // namespace engine
