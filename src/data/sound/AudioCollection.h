// The music and the effects of one scene. Effects are found by their clip's name or drawn from a group.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/sound/AudioEntry.h"
#include "engine/content/Asset.h"

class AudioCollection : public engine::Asset {
public:
    using Entries = std::vector<std::shared_ptr<AudioEntry>>;

    static constexpr char MUSIC_GROUP_TAG[] = "Music";

    static void Describe(engine::TypeBuilder<AudioCollection>& type);

    /// Sorts the effects into their groups.
    void Initialize();

    const Entries& GetMusicGroup() const { return _musicEntries; }
    /// For an unknown name these give none, or an empty list.
    std::shared_ptr<AudioEntry> GetEntry(std::string_view name) const;
    std::shared_ptr<AudioEntry> GetRandomEntry(std::string_view group) const;
    Entries GetGroup(std::string_view group) const;

private:
    Entries _musicEntries;
    Entries _sfxEntries;
    std::map<std::string, Entries, std::less<>> _groupedEntries;
};
