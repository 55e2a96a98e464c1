/*
 * Carries out one configured action and keeps count of its runs. CanRun is to be asked first,
 * because Run counts and acts without testing any limit. Run does its counting, lets
 * HasFittingParameters check the number of parameters, and only then calls Act, which picks the
 * action by _interactionType and reads _parameters by index. What an action has to say is appended
 * to the caller's two strings, so text already in them stays.
 */
#include "shelter/room/SurvivalInteraction.h"

#include <charconv>

#include "data/GlobalTools.h"
#include "data/Tags.h"
#include "data/profile/Profile.h"
#include "data/sound/AudioEntry.h"
#include "data/sound/SoundManager.h"
#include "data/text/Localization.h"
#include "data/text/TextCollection.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Scene.h"
#include "shelter/TheShelter.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/family/Character.h"
#include "shelter/family/CharacterManager.h"
#include "shelter/family/RationManager.h"
#include "shelter/journal/SurvivalGUI.h"
#include "shelter/room/Fly.h"

namespace {

using Type = ESurvivalInteractionType;

/// A radio's parameters: the usual broadcast, then for each hidden station a broadcast, a divisor and a tap.
constexpr std::size_t RADIO_STATION_SIZE = 3;
constexpr char STATE_LINE_FORMAT[] = "{0}\n";
constexpr char TRUE_TEXT[] = "True";
constexpr char FALSE_TEXT[] = "False";

// The whole text has to be a number. "12" gives 12, while "12a", " 12", an empty text and a number
// too large for an int give nothing.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string FormatNumber(float value) {
    return fmt::format("{}", value);
}

}  // namespace

void SurvivalInteraction::Describe(engine::TypeBuilder<SurvivalInteraction>& type) {
    using I = SurvivalInteraction;
    type.Field("_interactionType", &I::_interactionType)
        .Field("_parameters", &I::_parameters)
        .Field("_standardProcessing", &I::_standardProcessing)
        .Field("_active", &I::_active)
        .Field("_primaryInteraction", &I::_primaryInteraction)
        .Field("_delay", &I::_delay)
        .Field("_dayRunLimit", &I::_dayRunLimit)
        .Field("_runLimit", &I::_runLimit)
        .Field("_textData", &I::_textData)
        .Property("LastResult", &I::LastResult)
        .Property("TimesRan", &I::TimesRan)
        .Property("TimesRanToday", &I::TimesRanToday);
}

bool SurvivalInteraction::ValidateParameters(const std::vector<std::string>& parameters, bool nullParams, int minCount,
                                             int maxCount) {
    // Lets an empty list pass even below the minimum: with 2 to 3 asked for, none will do, but one
    // will not.
    if (nullParams && parameters.empty()) return true;
    const int count = static_cast<int>(parameters.size());
    return count >= minCount && count <= maxCount;
}

bool SurvivalInteraction::CanRun(bool primaryInteraction) const {
    if (_primaryInteraction != primaryInteraction) return false;
    // The day's count holds only for the day of the last run. With a limit of 2 and two runs on
    // day 4, a third is refused on day 4 but allowed on day 5, although the count still reads 2
    // until Run starts it anew.
    if (_dayRunLimit > 0 && _lastDayRan == TheShelter::Today() && _timesRanToday >= _dayRunLimit) return false;
    if ((_runLimit > 0 && _timesRan >= _runLimit) || !_active) return false;
    return engine::Clock::GameTime() >= _nextRunTime;
}

void SurvivalInteraction::Run(std::string& title, std::string& description) {
    _nextRunTime = engine::Clock::GameTime() + _delay;
    // Counted before the action, because TuneRadio compares the day's count with a tap: the first
    // run of a day is tap 1. A run whose parameters do not fit is counted too.
    ++_timesRan;
    const int today = TheShelter::Today();
    if (today == _lastDayRan) {
        ++_timesRanToday;
    } else {
        _lastDayRan = today;
        _timesRanToday = 1;
    }
    if (HasFittingParameters()) Act(title, description);
}

// Act and its helpers index _parameters without a check of their own, so these counts must keep up
// with what they read. A type that is not listed here falls to the default and never acts.
bool SurvivalInteraction::HasFittingParameters() const {
    const std::size_t count = _parameters.size();
    switch (_interactionType) {
        case Type::PLAY_SOUND_GROUP:
        case Type::PLAY_SOUND:
        case Type::REPORT_CHARACTER: return count == 1;
        case Type::SHOW_OBJECT:
        case Type::REPORT_FOOD:
        case Type::REPORT_WATER: return count == 2;
        // At least one, because TuneRadio takes 1 from the unsigned size, which would wrap round
        // to a huge number for an empty list.
        case Type::PLAY_RADIO: return count >= 1 && count <= 9999;
        case Type::CHANGE_HAT: return count == 1 || count == 2;
        case Type::FLICKER_LIGHTS:
        case Type::TOGGLE_FAN:
        case Type::MAP_MARK:
        case Type::KILL_FLY:
        case Type::GET_RANDOM_TEXT: return count == 0;
        default: return false;
    }
}

void SurvivalInteraction::Act(std::string& title, std::string& description) {
    SurvivalControl& control = TheShelter::Control();
    switch (_interactionType) {
        case Type::PLAY_SOUND_GROUP:
            // A group that the room lacks plays nothing, not a sound of the same name.
            if (const auto manager = SoundManager::Instance()) {
                if (const auto sound = manager->LoadFromGroup(_parameters[0])) Play(sound);
            }
            break;
        case Type::PLAY_SOUND: Play(nullptr); break;
        case Type::SHOW_OBJECT:
            // Anything but the two words leaves the object as it is.
            if (_parameters[1] == TRUE_TEXT || _parameters[1] == FALSE_TEXT) {
                control.ShowItem(_parameters[0], _parameters[1] == TRUE_TEXT);
            }
            break;
        case Type::REPORT_FOOD:
            ReportSupply(control.TheRationManager().FoodWithConsumption(), title, description);
            break;
        case Type::REPORT_WATER:
            ReportSupply(control.TheRationManager().WaterWithConsumption(), title, description);
            break;
        case Type::REPORT_CHARACTER: ReportCharacter(description); break;
        case Type::FLICKER_LIGHTS: control.FlickerLightsGo(); break;
        case Type::TOGGLE_FAN: control.ToggleFan(); break;
        case Type::MAP_MARK: control.TheSurvivalGUI().MakeMapMark(); break;
        case Type::PLAY_RADIO: {
            const std::string broadcast = TuneRadio();
            if (!broadcast.empty()) Play(nullptr, broadcast);
            break;
        }
        case Type::KILL_FLY:
            // The search takes in inactive objects, since a fly may switch its own object off
            // after a flight while the buzz is still going. Only the sound is stopped; a flight
            // under way goes on.
            if (Fly* fly = engine::Scene::Find<Fly>(engine::Search::IncludeInactive)) fly->StopSound();
            break;
        case Type::GET_RANDOM_TEXT: Remark(description); break;
        case Type::CHANGE_HAT: ChangeHat(); break;
        default: break;
    }
}

void SurvivalInteraction::Play(const std::shared_ptr<AudioEntry>& sound) {
    Play(sound, sound ? std::string() : _parameters[0]);
}

void SurvivalInteraction::Play(const std::shared_ptr<AudioEntry>& sound, const std::string& name) {
    const engine::Ref<engine::AudioSource> source =
        sound ? GlobalTools::PlaySound(sound) : GlobalTools::PlaySound(name);
    // The next run waits for this one's sound to end.
    if (source && source->Clip()) _delay = source->Clip()->Length();
}

void SurvivalInteraction::ReportSupply(float stock, std::string& title, std::string& description) const {
    title += fmt::format(SUPPLY_REPORT_FORMAT_INTRO, Localized(_parameters[0]));
    // The format places its arguments by number and puts the second one first. A stock of 2.5 with
    // the label Soup reads "Soup: 2.5", so the order of the arguments here has to stay.
    description += fmt::format(SUPPLY_REPORT_FORMAT_OUTRO, FormatNumber(stock), Localized(_parameters[1]));
}

void SurvivalInteraction::ReportCharacter(std::string& description) const {
    const SurvivalControl* control = SurvivalControl::Find();
    const Character* member = control ? control->TheCharacterManager().GetCharacter(_parameters[0], false) : nullptr;
    // A member who is unknown or dead adds no text, and neither does a room without its control.
    if (!member || member->Dead()) return;
    auto line = [&description](const char* key) { description += fmt::format(STATE_LINE_FORMAT, Localized(key)); };
    // In each pair the graver state is asked first and hides the milder one. Thirst, hunger,
    // sickness, wounds and madness give at most one line each; tired and fatigued do not exclude
    // each other, so there can be seven lines in all.
    if (member->IsDehydrated()) {
        line("srv_info_dehydration");
    } else if (member->IsThirsty()) {
        line("srv_info_thirsty");
    }
    if (member->IsStarving()) {
        line("srv_info_starvation");
    } else if (member->IsHungry()) {
        line("srv_info_hungry");
    }
    if (member->IsVerySick()) {
        line("srv_info_verysick");
    } else if (member->Sick()) {
        line("srv_info_sick");
    }
    if (member->IsVeryHurt()) {
        line("srv_info_veryhurt");
    } else if (member->Hurt()) {
        line("srv_info_hurt");
    }
    if (member->IsVeryCrazy()) {
        line("srv_info_verycrazy");
    } else if (member->Crazy()) {
        line("srv_info_crazy");
    }
    if (member->Tired()) line("srv_info_tired");
    if (member->Fatigued()) line("srv_info_fatigued");
}

std::string SurvivalInteraction::TuneRadio() const {
    std::string chosen = _parameters[0];
    const int today = TheShelter::Today();
    // The first parameter is the usual broadcast, and a station that is not complete is left out:
    // seven parameters give (7 - 1) / 3 = 2 stations, six give only 1.
    const int stations = static_cast<int>((_parameters.size() - 1) / RADIO_STATION_SIZE);
    for (int k = 0; k < stations; ++k) {
        // Station 0 starts at index 1 and station 1 at index 4, with its divisor at 5 and its tap
        // at 6.
        const std::size_t first = 1 + static_cast<std::size_t>(k) * RADIO_STATION_SIZE;
        const std::optional<int> divisor = ParseInt(_parameters[first + 1]);
        const std::optional<int> tap = ParseInt(_parameters[first + 2]);
        // A divisor of 3 with tap 2 is heard on the second run of days 3, 6 and 9. The divisor is
        // tested before the remainder is taken, as zero would divide by zero. A tap that is no
        // number equals no count, so its station is passed over.
        if (!divisor || *divisor <= 0 || today % *divisor != 0 || tap != _timesRanToday) continue;
        chosen = _parameters[first];
        Profile& player = TheShelter::Player();
        // A station found earlier is still heard; only the record and the achievement are skipped.
        // The first station that fits ends the search, so an earlier one in the list wins over a
        // later one.
        if (player.TestRecordBitfield(Tags::RECORD_ZORUDIDI, k)) break;
        player.AddRecordBitfield(Tags::RECORD_ZORUDIDI, k);
        // Every station found, one digit each.
        int allFound = 0;
        // Seven parameters make two rounds, and the value goes from 0 to 1 to 11.
        for (int i = 0; i < static_cast<int>(_parameters.size() / RADIO_STATION_SIZE); ++i)
            allFound = allFound * 10 + 1;
        if (player.TestRecordBitfieldValue(Tags::RECORD_ZORUDIDI, allFound)) {
            player.UnlockAchievement(Tags::ACH_PAN_KROWA);
        }
        break;
    }
    return chosen;
}

void SurvivalInteraction::Remark(std::string& description) {
    if (!_textData || _textData->Entries().empty()) return;
    // Another text than last time, if there is one to choose.
    std::vector<std::string> others;
    for (const TextEntry& entry : _textData->Entries()) {
        std::string text = Localized(entry.Text());
        // The translated texts are compared, not their keys, so another entry that reads the same
        // as the last one is left out too.
        if (text != _lastResult) others.push_back(std::move(text));
    }
    // Happens, for example, from the second run on when the collection has a single text, which is
    // then repeated.
    if (others.empty()) {
        if (_standardProcessing) description += _lastResult;
        return;
    }
    // Kept even when it is not shown at once, so that LastResult can give it and the next run can
    // avoid it.
    _lastResult = others[engine::Random::Int(0, static_cast<int>(others.size()))];
    if (_standardProcessing) description += _lastResult;
}

void SurvivalInteraction::ChangeHat() const {
    const SurvivalControl* control = SurvivalControl::Find();
    Character* member = control ? control->TheCharacterManager().FindCharacter(_parameters[0]) : nullptr;
    // The hat is changed before the number of parameters is looked at, so it changes without a
    // sound parameter too. The sound is played only if ChangeHat reports success.
    if (member && member->ChangeHat({}) && _parameters.size() > 1) GlobalTools::PlaySound(_parameters[1]);
}
