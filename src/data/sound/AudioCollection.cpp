/*
 * Looks up a scene's effects by clip name or by group. GetEntry searches the plain list, while the
 * two group lookups depend on the map that Initialize fills, so they find nothing before it has
 * run.
 */
#include "data/sound/AudioCollection.h"

#include "data/Lists.h"
#include "engine/reflection/Reflection.h"

void AudioCollection::Describe(engine::TypeBuilder<AudioCollection>& type) {
    type.Field("_musicEntries", &AudioCollection::_musicEntries).Field("_sfxEntries", &AudioCollection::_sfxEntries);
}

void AudioCollection::Initialize() {
    for (const auto& entry : _sfxEntries) {
        if (entry) _groupedEntries[entry->Group()].push_back(entry);
    }
}

// With several clips of the same name, the first in the list wins.
std::shared_ptr<AudioEntry> AudioCollection::GetEntry(std::string_view name) const {
    for (const auto& entry : _sfxEntries) {
        if (entry && entry->Name() == name) return entry;
    }
    return nullptr;
}

// A group comes into being only when an effect is added to it, so a group that is found has at
// least one entry to draw.
std::shared_ptr<AudioEntry> AudioCollection::GetRandomEntry(std::string_view group) const {
    const auto found = _groupedEntries.find(group);
    return found == _groupedEntries.end() ? nullptr : Lists::Pick(found->second);
}

AudioCollection::Entries AudioCollection::GetGroup(std::string_view group) const {
    const auto found = _groupedEntries.find(group);
    return found == _groupedEntries.end() ? Entries() : found->second;
}
