// One thing that happens when a place in the room is tapped, with its limits: so often a day, so often in all, and no
// sooner than a delay after the last time. The counts are not saved.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/scene/Component.h"

class AudioEntry;
class TextCollection;

/// The comments give the parameters. With any other number of them an action does nothing.
enum class ESurvivalInteractionType {
    PLAY_SOUND_GROUP,  // group
    PLAY_SOUND,        // sound
    SHOW_OBJECT,       // object, True or False
    REPORT_FOOD,       // title key, label key
    REPORT_WATER,      // title key, label key
    REPORT_CHARACTER,  // member
    FLICKER_LIGHTS,
    TOGGLE_FAN,
    MAP_MARK,
    PLAY_RADIO,  // the usual sound; then, for each hidden station: its sound, every how many days, on which tap
    KILL_FLY,
    GET_RANDOM_TEXT,
    CHANGE_HAT,  // member, and perhaps a sound
    NONE,
};

inline engine::EnumNames NamesOf(ESurvivalInteractionType) {
    return {"PLAY_SOUND_GROUP", "PLAY_SOUND",      "SHOW_OBJECT", "REPORT_FOOD", "REPORT_WATER",
            "REPORT_CHARACTER", "FLICKER_LIGHTS",  "TOGGLE_FAN",  "MAP_MARK",    "PLAY_RADIO",
            "KILL_FLY",         "GET_RANDOM_TEXT", "CHANGE_HAT",  "NONE"};
}

class SurvivalInteraction {
public:
    static constexpr char SUPPLY_REPORT_FORMAT_INTRO[] = "{0}:";
    static constexpr char SUPPLY_REPORT_FORMAT_OUTRO[] = "{1}: {0}";
    static constexpr char SUPPLY_REPORT_FORMAT_OUTRO_ARGS[] = "{0}\n";

    static void Describe(engine::TypeBuilder<SurvivalInteraction>& type);
    /// From `minCount` to `maxCount` parameters; with `nullParams`, none will do as well.
    static bool ValidateParameters(const std::vector<std::string>& parameters, bool nullParams, int minCount,
                                   int maxCount);

    bool CanRun(bool primaryInteraction) const;
    /// Appends what it has to say to the tooltip's two texts.
    void Run(std::string& title, std::string& description);

    const std::shared_ptr<TextCollection>& TextData() const { return _textData; }
    /// The last random text.
    const std::string& LastResult() const { return _lastResult; }
    int TimesRan() const { return _timesRan; }
    int TimesRanToday() const { return _timesRanToday; }
    /// True for a single tap, false for a double one.
    bool PrimaryInteraction() const { return _primaryInteraction; }
    /// Seconds. A sound replaces it with its own length.
    float Delay() const { return _delay; }
    void SetDelay(float value) { _delay = value; }

private:
    bool HasFittingParameters() const;
    void Act(std::string& title, std::string& description);
    /// The entry, or else the sound of that name, or else that of the first parameter.
    void Play(const std::shared_ptr<AudioEntry>& sound);
    void Play(const std::shared_ptr<AudioEntry>& sound, const std::string& name);
    void ReportSupply(float stock, std::string& title, std::string& description) const;
    void ReportCharacter(std::string& description) const;
    std::string TuneRadio() const;
    void Remark(std::string& description);
    void ChangeHat() const;

    ESurvivalInteractionType _interactionType = ESurvivalInteractionType::NONE;
    std::vector<std::string> _parameters;
    bool _standardProcessing = true;  // whether a random text is shown at once
    bool _active = true;
    bool _primaryInteraction = true;
    float _delay = 0;
    int _dayRunLimit = 0;  // 0 is no limit
    int _runLimit = 0;
    std::shared_ptr<TextCollection> _textData;

    std::string _lastResult;
    float _nextRunTime = 0;
    int _timesRan = 0;
    int _lastDayRan = 0;
    int _timesRanToday = 0;
};
