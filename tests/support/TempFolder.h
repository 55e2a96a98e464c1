// A fresh folder that is removed, with all it holds, when the test is done with it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    /// Writes a file, making the folders on its way.
    void Write(std::string_view relativePath, std::string_view bytes) const;
    /// Empty when there is no such file.
    std::string Read(std::string_view relativePath) const;

private:
    std::filesystem::path _path;
};
