// Stands in for the shelter's block of the save file.
#pragma once

#include <stdexcept>
#include <string>

#include "data/session/ISaveable.h"
#include "engine/storage/Nrbf.h"

class FakeShelter final : public ISavedShelter {
public:
    explicit FakeShelter(std::string journal = {}) : journal(std::move(journal)) {}

    void PrepareToLoad() override { prepared = true; }

    void SaveGame(engine::NrbfWriter& file) const override {
        // The journal goes out before the throw, so a failed save leaves a half-written block
        // behind.
        file.WriteString(journal);
        if (failsToSave) throw std::runtime_error("out of ink");
    }

    void LoadGame(engine::NrbfReader& file) override {
        // Loading demands an earlier PrepareToLoad. The flag is never cleared, so one call also
        // covers later loads.
        if (!prepared) throw std::logic_error("not prepared");
        journal = file.ReadString();
    }

    std::string journal;
    bool prepared = false;
    bool failsToSave = false;
};
