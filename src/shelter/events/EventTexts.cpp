// The journal texts that the event manager picks, and the family's story.
#include <algorithm>
#include <charconv>

#include "data/Tags.h"
#include "data/session/GameSessionData.h"
#include "data/setups/GameSetup.h"
#include "data/text/Localization.h"
#include "data/text/TextCollection.h"
#include "engine/text/Format.h"
#include "shelter/TheShelter.h"
#include "shelter/events/EventManager.h"
#include "shelter/family/Character.h"
#include "shelter/family/CharacterManager.h"
#include "shelter/family/RationManager.h"
#include "shelter/journal/SurvivalGUI.h"

namespace {

// Text that is missing or does not start with a number gives 0, because from_chars leaves the
// number untouched when it fails.
int NumberIn(const TextEntry& entry, int param) {
    const std::string text = entry.GetParam(param).value_or("");
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

/// The parameters of a story entry: its place in the story, its day and its priority.
enum StoryParam { INDEX, DAY, PRIORITY };

}  // namespace

// A collection that is not set gives an empty text, so callers can append the result without a
// test of their own.
std::string EventManager::Pick(const Collection& collection, const Words& words, bool localized) const {
    return collection ? collection->GetParametrisedEntry(words, localized) : std::string();
}

std::string EventManager::GetIntroInfo(const Words& parameters, bool localized) const {
    return Pick(_introTexts, parameters, localized);
}

std::string EventManager::GetStatusInfo(const Words& parameters, bool localized) const {
    return Pick(_statusTexts, parameters, localized);
}

std::string EventManager::GetExpeditionEndInfo(const Words& parameters, bool localized) const {
    return Pick(_eventTexts, parameters, localized);
}

std::string EventManager::GetExpeditionInfo(const Words& parameters, bool localized) const {
    return Pick(_expeditionTexts, parameters, localized);
}

// Left untranslated because it is meant for the story, whose texts go through GetStoryRecordText
// when they are shown.
std::string EventManager::GetParametrisedShortStoryEntry(const Words& parameters) const {
    return Pick(_shortTexts, parameters, false);
}

std::string EventManager::GetExpeditionInfo(int day) const {
    // Raiders come first: a countdown that is up, with no protection left, hides the state of the
    // fallout. Otherwise the end day itself still counts as fallout: with _falloutEndDay at 8, day
    // 8 has the fallout text and day 9 the one without danger.
    const TextParams& danger = IsCountdownUp() && _eventProtection == 0 ? _raidersExpeditionParams
                               : _falloutEndDay < day                   ? _noDangerExpeditionParams
                                                                        : _falloutExpeditionParams;
    return GetExpeditionInfo(Words(danger.begin(), danger.end()), true);
}

std::string EventManager::GetExpeditionInfoCharacter(std::string_view characterName) const {
    const Character* member = TheShelter::Family().GetCharacter(characterName, false);
    if (!member) return {};
    Words words;
    member->GenerateStatusConfigurationExpedition(words);
    return GetExpeditionInfo(words, true);
}

void EventManager::GetCharacterExpeditionStatus(std::string_view charName, std::string_view icon,
                                                std::string& text) const {
    // Tested before the heading is written, so an unknown name adds nothing instead of a heading
    // with no text under it.
    if (!TheShelter::Family().GetCharacter(charName, false)) return;
    text += engine::Format(Tags::EXPEDITION_CHAR_HEAD, icon);
    text += Tags::BREAKLINE_STR;
    text += GetExpeditionInfoCharacter(charName);
    text += Tags::END_PARAGRAPH;
}

// Appends up to one line on food and one on water, then the lines about hunger.
void EventManager::GetRationInfo(std::string& text) const {
    const auto line = [this, &text](const Words& words) { text += Pick(_rationTexts, words, true) + "\n"; };
    const RationManager& rations = TheShelter::Rations();
    // The stores are fractions, so zero is tested with a small tolerance. A store of 0 gives the
    // line for none, 2.5 the one for little, and 3 or more gives no line.
    if (std::abs(rations.Food()) < 1e-5f) {
        line({"nofood"});
    } else if (rations.Food() < 3) {
        line({"lowfood"});
    }
    if (std::abs(rations.Water()) < 1e-5f) {
        line({"nowater"});
    } else if (rations.Water() < 3) {
        line({"lowwater"});
    }
    // Only those at the table: the dead and the absent are not waiting for a ladle.
    const auto hungry = [](std::string_view name) {
        const Character* member = TheShelter::Family().GetCharacter(name, false);
        return CharacterManager::IsCharAvailable(member) && member->IsVeryHungry();
    };
    const auto hungerLine = [&line](const TextParams& params) { line(Words(params.begin(), params.end())); };
    bool anyHungry = false;
    // The pairs hold pointers, so the lists of words are not copied. The son is left to the end
    // because his test also decides on the line below.
    for (const auto& [name, params] : {std::pair{"dad", &_dadHungryParams}, std::pair{"mom", &_momHungryParams},
                                       std::pair{"daughter", &_daughterHungryParams}}) {
        if (hungry(name)) {
            hungerLine(*params);
            anyHungry = true;
        }
    }
    if (hungry("son")) {
        hungerLine(_sonHungryParams);
    } else if (!anyHungry) {
        // Written only when none of the four is hungry. A hungry father with a fed son gives the
        // father's line and nothing more.
        line({Tags::PARAM_FULL});
    }
}

void EventManager::GetEventInfo(std::string& text) const {
    if (!_currentEvent) {
        text += Pick(_eventTexts, {Tags::PARAM_EXPEDITION}, true) + "\n";
    } else {
        text += _currentEvent->GetRandomDescription(true) + "\n";
    }
}

// The parameters must be given in the order of StoryParam, since they are read back by position.
// The index is the size before the entry is added, so entries are numbered from 0 in the order of
// recording. An empty text is not recorded and uses up no number.
void EventManager::RecordStory(const std::string& txt, int day, int priority) {
    if (txt.empty()) return;
    _recordedStory.emplace_back(txt, std::to_string(_recordedStory.size()), std::to_string(day),
                                std::to_string(priority));
}

// Works on a copy, so the recorded order stays as it is. The cut comes between the sorts: priority
// decides what is kept, chronology only how it is laid out. Take priorities 100, 5 and 1 in order
// of recording and a limit of 2: the sort puts 1 and 5 in front, the cut drops 100, and the last
// sort puts 5 before 1. A limit of 0 keeps the whole story.
std::vector<TextEntry> EventManager::GetRecordedStory(int entries, bool prioritySort, bool chronologySort) const {
    std::vector<TextEntry> story = _recordedStory;
    if (prioritySort) {
        std::ranges::stable_sort(story, {}, [](const TextEntry& e) { return NumberIn(e, PRIORITY); });
    }
    if (entries > 0 && entries < static_cast<int>(story.size())) story.resize(static_cast<size_t>(entries));
    // Compared as numbers, because as text "10" would come before "9".
    if (chronologySort) std::ranges::stable_sort(story, {}, [](const TextEntry& e) { return NumberIn(e, INDEX); });
    return story;
}

std::string EventManager::GetStoryRecordText(const TextEntry& entry) {
    return Localized(entry.Text());
}

std::string EventManager::GetStoryRecordDay(const TextEntry& entry) {
    return entry.GetParam(DAY).value_or("");
}

// Does more than collect words: it adds them to the session's conclusion, on top of those already
// there, and writes the matching outro text to the journal. Calling it twice would do both again.
EventManager::Words EventManager::OutroWords() {
    GameSessionData& session = TheShelter::Session();
    ConclusionData& conclusion = session.Conclusion();
    const auto add = [&conclusion](std::string_view word) { conclusion.AddParameter(word); };
    // With this flag set, the words already in the conclusion are returned unchanged, and no outro
    // text is written.
    if (_eventFlags.Bool("Absence")) return conclusion.Parameters();

    // Being late hides the question of who is still alive, so the two words are not added
    // together.
    if (!session.GotToBunker()) {
        add("late");
    } else if (TheShelter::Family().AreControlCharsDeadOrGone(true)) {
        add(Tags::PARAM_DEAD);
    }
    if (_goalAchieved) {
        add("goal");
        if (WasEventSuccessful(Tags::RESCUE_END_STR)) {
            add("army");
        } else if (WasEventSuccessful(Tags::REBUILD_END_STR)) {
            add("rebuild");
        }
    } else if (_goalFailed) {
        add("nogoal");
        if (_endCountdownActive && _endCountdownVal == 0) add(Tags::PARAM_COUNTDOWN);
    }
    const EGameType type = session.SetupOrBlank().GameType();
    if (type == EGameType::TUTORIAL) add("tutorial");
    if (type == EGameType::SCAVENGE) add("scavenge");

    // A copy, which the caller goes on using; it stays as it is when the conclusion's parameters
    // are cleared.
    const Words words = conclusion.Parameters();
    TheShelter::Gui().AddTextEntry(Pick(_outroTexts, words, true), EJournalTextEntryType::OUTRO_TEXT, 2, 0);
    return words;
}

// OutroWords runs before the test of the days, so its outro text is written even for a game of
// fewer than two days. Such a game gets no closing story entry and no printed story.
void EventManager::GenerateOutroInfo() {
    GameSessionData& session = TheShelter::Session();
    const Words words = OutroWords();
    const int days = session.DaysSurvived();
    if (days < 2) return;

    std::string last = Pick(_shortTexts, words, false);
    if (last.empty()) last = Localized(Tags::THE_END_STR);
    // Recorded before the story is printed, so that it carries the highest index and closes it.
    RecordStory(last, days, 100);
    session.Conclusion().ClearParameters();
    PrintStory();
}

void EventManager::PrintStory() const {
    SurvivalGUI& gui = TheShelter::Gui();
    const std::string heading = Pick(_outroTexts, {"dayssurvived"}, true);
    gui.AddTextEntry(engine::Format(heading, TheShelter::Session().DaysSurvived()), EJournalTextEntryType::STORY_RECORD,
                     2, 0);
    // No limit and no sorting by priority: the whole story is told in the order in which it was
    // recorded.
    for (const TextEntry& entry : GetRecordedStory(0, false, true)) {
        if (entry.Text().empty()) continue;
        const std::string line = engine::Format(Localized(Tags::DAY_VAL_STR), GetStoryRecordDay(entry)) +
                                 Localized(Tags::STORY_SEP_STR) + GetStoryRecordText(entry);
        gui.AddTextEntry(line, EJournalTextEntryType::STORY_RECORD, 1, 0);
    }
}
