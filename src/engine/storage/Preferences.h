// Small named values that last from one run of the game to the next: records, unlocks, markers.
// A service, read from the data folder when first asked for. Writes stay in memory until Save, or until the game quits.
// A key holds one value of one type; asking for another type gives the fallback.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Service.h"
#include "engine/storage/Files.h"

namespace engine {

class Preferences : public System {
public:
    static constexpr std::string_view FILE_NAME = "preferences.txt";

    Preferences();
    /// A damaged file is renamed, so that it can be repaired by hand, and the lines that are sound are kept.
    explicit Preferences(std::filesystem::path file);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool Has(std::string_view key) const;
    void Delete(std::string_view key);
    void DeleteAll();

    /// Replaces the file when something has changed, without waiting for the disk. A failure is logged, once, and the
    /// next call tries again.
    void Save();

    void OnQuit() override;

private:
    using Entry = std::variant<int, float, std::string>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Entry value);

    void Load();
    bool LoadLine(std::string_view line);
    void SetDamagedFileAside();
    void Write(Durability durability);

    std::filesystem::path _file;
    std::map<std::string, Entry, std::less<>> _entries;
    bool _changed = false;
    bool _failureLogged = false;
};

}  // namespace engine
