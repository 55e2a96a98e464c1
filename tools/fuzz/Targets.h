// The readers of what comes from outside the game, each fed bytes of any kind. The fuzzers call them with what they
// make up, and a test of the ordinary suite with the corpus and the cases that they have found.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "data/session/ISaveable.h"
#include "engine/core/Ref.h"

class Driver;
class SurvivalControl;
class zdLabel;
class zdLanguageManager;
class zdRichTextLabel;

/// The live shelter, whose events were read when its game began. A continued game has them read again, from the
/// game's own records, which took nearly all of each input's time and added a copy of every event each time; what a
/// save can say about them is only which folder of the records to read, and that is checked by the event manager's
/// own tests.
class ShelterWithItsEvents final : public ISavedShelter {
public:
    explicit ShelterWithItsEvents(SurvivalControl& shelter) : _shelter(shelter) {}

    void SaveGame(engine::NrbfWriter& file) const override;
    void LoadGame(engine::NrbfReader& file) override;
    void PrepareToLoad() override {}

private:
    SurvivalControl& _shelter;
};

/// The game as the readers meet it: booted and silent, in the shelter, with a rich and a plain label to be written on.
class FuzzGame {
public:
    FuzzGame();
    ~FuzzGame();

    /// The saved game, read as the menu's Continue reads it, into the live shelter.
    void Save(std::string_view bytes);
    /// The records that travel to and from the cloud; one that is read is written back alike.
    void Statistics(std::string_view bytes);
    /// The options file, read and applied.
    void Options(std::string_view bytes);
    /// The language table, in the language that the first byte picks.
    void Language(std::string_view bytes);
    /// Rich text on a label, laid out and meshed.
    void RichText(std::string_view bytes);
    /// A plain label's markup, tokenized and meshed.
    void LabelMarkup(std::string_view bytes);

private:
    void EnterTheShelter();

    std::unique_ptr<Driver> _driver;
    engine::Ref<SurvivalControl> _shelter;
    engine::Ref<zdLanguageManager> _table;
    engine::Ref<zdRichTextLabel> _rich;
    engine::Ref<zdLabel> _plain;
    int _savesLoaded = 0;
};

struct FuzzTarget {
    std::string_view name;
    void (FuzzGame::*run)(std::string_view bytes);
};

std::span<const FuzzTarget> FuzzTargets();
/// Null for a name that is not a target.
const FuzzTarget* FindFuzzTarget(std::string_view name);
