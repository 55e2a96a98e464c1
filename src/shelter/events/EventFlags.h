// The named values that events leave for each other. Each has the type with which it was last set.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/session/ISaveable.h"
#include "engine/storage/Nrbf.h"

class EventFlags final : public ISaveable {
public:
    void Set(std::string_view name, engine::NrbfValue value);

    // A flag that is absent or of another type reads as false, 0 or empty.
    bool Bool(std::string_view name) const;
    int Int(std::string_view name) const;
    std::string Text(std::string_view name) const;

    /// An absent flag counts from 0; one that is not a whole number stays as it is.
    void Add(std::string_view name, int amount);

    void SaveGame(engine::NrbfWriter& file) const override;
    void LoadGame(engine::NrbfReader& file) override;

private:
    const engine::NrbfValue* Find(std::string_view name) const;

    /// In the order in which they were first set, which is their order in the save file.
    std::vector<std::pair<std::string, engine::NrbfValue>> _flags;
};
