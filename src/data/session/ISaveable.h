// Something that has a section in the save file: a fixed order of values, written and read back one by one.
// A read that meets anything unexpected throws, and the whole load is given up.
#pragma once

#include <string>
#include <vector>

namespace engine {
class NrbfReader;
class NrbfWriter;
}  // namespace engine

class ISaveable {
public:
    virtual void SaveGame(engine::NrbfWriter& file) const = 0;
    virtual void LoadGame(engine::NrbfReader& file) = 0;

protected:
    ~ISaveable() = default;
};

/// The shelter's block of the save file, as the session sees it.
class ISavedShelter : public ISaveable {
public:
    /// Sets up the event manager. The session's own values have been read by then, and the block comes next.
    virtual void PrepareToLoad() = 0;

protected:
    ~ISavedShelter() = default;
};

/// A list is its count and then its entries.
void SaveStrings(engine::NrbfWriter& file, const std::vector<std::string>& strings);
std::vector<std::string> LoadStrings(engine::NrbfReader& file);
