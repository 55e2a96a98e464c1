// The readers of what comes from outside the game, each fed bytes of any kind. The fuzzers call them with what they
// make up, and a test of the ordinary suite with the corpus and the cases that they have found.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/core/Ref.h"

class Driver;
class SurvivalControl;
class zdLabel;
class zdLanguageManager;
class zdRichTextLabel;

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
