/*
 * Maps a section and an entry name to a file path, and a section's files back to entry names. File
 * escapes the name and appends the extension; List strips the extension and unescapes, so that it
 * gives the names that were passed to File.
 */
#include "engine/services/CloudFolder.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/core.h>

#include "engine/core/Service.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// It keeps "" and ".." from naming a folder, and tells entries from half-written temporary files.
constexpr std::string_view EXTENSION = ".entry";

// The '%' is itself escaped, which keeps the mapping reversible: "a/b" becomes "a%2Fb", and "50%"
// becomes "50%25".
std::string Escape(std::string_view name) {
    std::string escaped;
    for (const unsigned char letter : name) {
        const bool isPlain = std::isalnum(letter) || letter == '_' || letter == '-' || letter == '.';
        escaped += isPlain ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
    }
    return escaped;
}

std::string Unescape(std::string_view escaped) {
    std::string name;
    for (size_t i = 0; i < escaped.size(); ++i) {
        unsigned char letter = escaped[i];
        // Two characters must follow: in "50%25" the '%' is at index 2 of 5, and 4 < 5 holds. A
        // '%' too near the end stays as it is.
        if (letter == '%' && i + 2 < escaped.size()) {
            std::from_chars(&escaped[i + 1], &escaped[i + 1] + 2, letter, 16);
            i += 2;
        }
        name += static_cast<char>(letter);
    }
    return name;
}

}  // namespace

CloudFolder::CloudFolder() : CloudFolder(Service<DataFolder>().File("cloud")) {}

std::filesystem::path CloudFolder::File(std::string_view section, std::string_view name) const {
    return _path / section / Escape(name).append(EXTENSION);
}

std::vector<std::string> CloudFolder::List(std::string_view section) const {
    std::vector<std::string> names;
    for (const std::string& file : FolderEntries(_path / section)) {
        if (file.ends_with(EXTENSION)) names.push_back(Unescape(file.substr(0, file.size() - EXTENSION.size())));
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace engine
