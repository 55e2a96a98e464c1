/*
 * Answers path lookups from an index of the content folders, which is filled one top-level name at
 * a time as paths are asked for. Find, Read and List all go through FilesNear, so they agree on
 * which folder's file wins. Faults met while reading are logged and passed to World as a request
 * to quit, worded with the outermost FaultContext alive at that moment.
 */
#include "engine/content/Content.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/World.h"
#include "engine/text/Format.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

class ContentIndex {
public:
    struct File {
        std::string path;
        fs::path location;
    };
    /// By path in lower case.
    using Files = std::map<std::string, File, std::less<>>;

    ContentIndex() {
        const fs::path installed = Content::ProgramFolder().parent_path() / "share/brinkhold";
        const fs::path home = fs::exists(Content::ProgramFolder() / "content") ? Content::ProgramFolder() : installed;
        // Content comes last, so a file there hides the baked one of the same path.
        _folders = {home / "baked", home / "content"};
    }

    void AddFolder(const fs::path& folder) {
        // Adding a folder again moves it to the top. Both lists are emptied together below, since
        // a top still marked as listed would not be read again.
        std::erase(_folders, folder);
        _folders.push_back(folder);
        _files.clear();
        _listedTops.clear();
    }

    /// Holds at least the files that share the first part of `lowerPath`; the other folders are listed when needed.
    const Files& FilesNear(const std::string& lowerPath) {
        // "sounds/door.ogg" gives "sounds"; a path without a slash is its own top.
        const std::string top = lowerPath.substr(0, lowerPath.find('/'));
        // A name that no folder has is marked too, so asking again does not touch the disk.
        if (_listedTops.insert(top).second) {
            for (const fs::path& folder : _folders) ListTop(folder, top);
        }
        return _files;
    }

private:
    void ListTop(const fs::path& folder, const std::string& top) {
        std::error_code unreadable;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, unreadable)) {
            const std::string name = entry.path().filename();
            if (AsciiLower(name) == top) Add(entry, name);
        }
    }

    void Add(const fs::directory_entry& entry, const std::string& path) {
        std::error_code unreadable;
        if (entry.is_regular_file(unreadable)) {
            // The key is in lower case and the path as spelt on disk; an earlier folder's entry is
            // overwritten.
            _files[AsciiLower(path)] = {path, entry.path()};
            return;
        }
        for (const fs::directory_entry& inner : fs::directory_iterator(entry.path(), unreadable)) {
            Add(inner, path + '/' + inner.path().filename().string());
        }
    }

    std::vector<fs::path> _folders;  // later ones win
    std::set<std::string> _listedTops;
    Files _files;
};

}  // namespace

fs::path Content::ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

void Content::AddFolder(const fs::path& folder) {
    Service<ContentIndex>().AddFolder(folder);
}

std::optional<fs::path> Content::Find(std::string_view path) {
    const std::string lower = AsciiLower(path);
    const ContentIndex::Files& files = Service<ContentIndex>().FilesNear(lower);
    const auto found = files.find(lower);
    return found == files.end() ? std::nullopt : std::optional(found->second.location);
}

std::optional<std::string> Content::Read(std::string_view path) {
    const std::optional<fs::path> location = Find(path);
    if (!location) return std::nullopt;
    const std::ifstream file(*location, std::ios::binary);
    if (!file) return std::nullopt;
    // An empty file gives an empty string, not none.
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) {
    // The slash keeps "items" from also matching "items_old".
    const std::string prefix = AsciiLower(folder) + (folder.ends_with('/') ? "" : "/");
    const ContentIndex::Files& files = Service<ContentIndex>().FilesNear(prefix);
    std::vector<std::string> paths;
    for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file) {
        // Matched against the lower-case key, so the extension must be given in lower case.
        if (file->first.ends_with(extension)) paths.push_back(file->second.path);
    }
    return paths;
}

namespace {

/// The outermost comes first.
struct FaultContexts {
    std::vector<std::string> wholes;
};

}  // namespace

void Content::ReportFault(std::string_view fault) {
    Log::Error("{}", fault);
    const std::vector<std::string>& wholes = Service<FaultContexts>().wholes;
    // The log gets the bare fault, while the message for stopping is led by the outermost whole,
    // such as the scene whose template failed.
    World::RequestQuitForFault(wholes.empty() ? std::string(fault) : fmt::format("{}: {}", wholes.front(), fault));
}

Content::FaultContext::FaultContext(std::string whole) {
    Service<FaultContexts>().wholes.push_back(std::move(whole));
}

Content::FaultContext::~FaultContext() {
    // Takes off the last one, so contexts must end in the reverse order of their making, as scopes
    // do.
    Service<FaultContexts>().wholes.pop_back();
}

}  // namespace engine
