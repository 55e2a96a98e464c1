// Fetches the game's data package where a store delivers it apart from the program, as Service<ExpansionDownloader>().
// On the desktop all content comes with the program, so there is no downloader and nothing to fetch.
#pragma once

#include <optional>
#include <string>

namespace engine {

class ExpansionDownloader {
public:
    virtual ~ExpansionDownloader() = default;

    virtual bool IsAvailable() const { return false; }

    /// Empty when there is no storage for the files.
    virtual std::string FolderPath() const { return {}; }
    /// None when that file is not on the device.
    virtual std::optional<std::string> MainFilePath() const { return std::nullopt; }
    virtual std::optional<std::string> PatchFilePath() const { return std::nullopt; }

    /// Shows the downloader's own screen, which takes the focus away until it is done.
    virtual void RequestDownload() {}
};

}  // namespace engine
