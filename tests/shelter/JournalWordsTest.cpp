// The journal's words read against the shelter in which they are chosen: a text that names a member of the family is
// written only while that member is at home and alive, and one that counts the stores only at that count. Both are
// promises that the content makes with its conditions, its words and its ranges; nothing at run time would notice
// a broken one.
#include <algorithm>
#include <array>
#include <map>
#include <regex>
#include <set>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "app/Game.h"
#include "data/text/Localization.h"
#include "data/text/TextCollection.h"
#include "engine/content/Assets.h"
#include "shelter/events/SurvivalEvent.h"
#include "shelter/family/RationManager.h"
#include "shelter/journal/SurvivalGUI.h"
#include "tests/data/support/ServicesTest.h"
#include "tests/shelter/support/ShelterGameTest.h"

namespace {

using Action = EEventEffectAction;
using Condition = EEventCondition;
using Members = std::set<std::string>;

/// The family by the names that the texts call them.
const std::map<std::string, std::string> NAMES = {
    {"dad", "Burrel"}, {"mom", "Veradine"}, {"daughter", "Odalie"}, {"son", "Wick"}};

/// What takes a member out of the shelter for the rest of the day.
constexpr Action TAKES_AWAY[] = {Action::SET_DEAD, Action::SET_GONE, Action::SEND_EXPEDITION};

/// An effect aimed at a member takes place, and so writes, only while the member is alive and not out on a trip.
bool ActsOnlyOnOneAtHome(const EventEffect& effect) {
    return !effect.CanBeRunOnExpeditionChars() && effect.Action() != Action::SET_ALIVE &&
           effect.Action() != Action::SHOW && effect.Action() != Action::HIDE && NAMES.contains(effect.Target());
}

/// The members of whom the conditions make sure that they are at home and alive, or that they are not, in which case
/// the text speaks of their absence.
Members Vouched(const std::vector<EventCondition>& conditions) {
    Members vouched;
    for (const EventCondition& condition : conditions) {
        const Condition type = condition.ConditionType();
        const bool present = type == Condition::IS_CHAR_AVAILABLE && !condition.Negate();
        const bool absent = (type == Condition::IS_CHAR_DEAD || type == Condition::IS_CHAR_GONE ||
                             type == Condition::IS_CHAR_ON_EXPEDITION) &&
                            !condition.Negate();
        if (condition.ExclusiveCondition() && (present || absent)) vouched.insert(condition.Target());
    }
    return vouched;
}

class JournalWordsTest : public ServicesTest {
protected:
    JournalWordsTest() {
        Game::RegisterTypes();
        StartServices();
    }

    static Members Named(const std::string& key) {
        const std::string text = Localized(key);
        Members named;
        for (const auto& [member, name] : NAMES) {
            if (std::regex_search(text, std::regex("\\b" + name + "\\b"))) named.insert(member);
        }
        return named;
    }

    /// A text that names somebody for whom nothing vouches.
    void Check(const std::string& where, const std::string& key, const Members& vouched) {
        if (key.empty()) return;
        for (const std::string& member : Named(key)) {
            ++namings;
            if (!vouched.contains(member)) faults.push_back(where + ": " + key + " names " + member);
        }
    }

    /// A list of effects runs in order on one day: what the day's record vouches for holds until an effect takes the
    /// member away, after which only an effect's own conditions do.
    void CheckEffects(const std::string& where, const SurvivalEvent::Effects& effects, Members vouched) {
        for (const EventEffect& effect : effects) {
            Members own = Vouched(effect.Conditions());
            own.insert(vouched.begin(), vouched.end());
            if (ActsOnlyOnOneAtHome(effect)) own.insert(effect.Target());
            Check(where, effect.Description(), own);
            Check(where, effect.ShortDescription(), own);
            if (std::ranges::find(TAKES_AWAY, effect.Action()) != std::end(TAKES_AWAY)) {
                if (effect.Target() == "ALL_CHARS_IN_SHELTER") vouched.clear();
                vouched.erase(effect.Target());
            }
        }
    }

    std::vector<std::string> faults;
    int namings = 0;
};

}  // namespace

TEST_F(JournalWordsTest, ATextThatNamesAMemberIsChosenOnlyWhileTheMemberIsHomeAndAlive) {
    for (const char* folder : {"Story", "Regular", "Peace", "PostExpeditions", "Absence", "Tutorial", "Custom"}) {
        // A story's step may be run by name, which skips the record's conditions; its effects must see to it.
        const bool conditionsHold = folder != std::string_view("Story");
        for (const auto& record : engine::Assets::LoadAll<SurvivalEvent>(std::string("Events/") + folder)) {
            const Members vouched = conditionsHold ? Vouched(record->Conditions()) : Members{};
            const std::string& name = record->Name();
            for (const std::string& key : record->Descriptions()) Check(name, key, vouched);
            for (const auto* effects :
                 {&record->PreEffects(), &record->SuccessEffects(), &record->FailEffects(), &record->PostEffects()}) {
                CheckEffects(name, *effects, vouched);
            }
            // Days have passed by then.
            CheckEffects(name + " (delayed)", record->DelayedEffects(), {});
        }
    }

    // A report's line is chosen by the state of the member that its words name; the first day's, in the journal and
    // in the story, by who came down, and it speaks of those who did not.
    for (const auto& collection : engine::Assets::LoadAll<TextCollection>("Texts/Shelter")) {
        for (const TextEntry& entry : collection->Entries()) {
            Members chosenBy;
            for (int i = 0; i < entry.ParamCount(); ++i) chosenBy.insert(entry.GetParam(i).value_or(""));
            const bool firstDay =
                collection->Name() == "Intro" ||
                (collection->Name() == "Short" &&
                 std::ranges::all_of(chosenBy, [](const std::string& word) { return NAMES.contains(word); }));
            for (const std::string& member : Named(entry.Text())) {
                ++namings;
                if (!chosenBy.contains(member) && !firstDay) {
                    faults.push_back(collection->Name() + ": " + entry.Text() + " names " + member);
                }
            }
        }
    }
    EXPECT_GT(namings, 300);
    EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_F(JournalWordsTest, AThoughtIsShownOnlyOverOneWhoIsHomeAndAlive) {
    const std::regex thought(R"((dad|mom|daughter|son)_(hungry|thirsty|hungry_thirsty))");
    std::vector<std::string> faults;
    int shows = 0;
    for (const auto& record : engine::Assets::LoadAll<SurvivalEvent>("Events")) {
        for (const auto* effects : {&record->PreEffects(), &record->SuccessEffects(), &record->FailEffects(),
                                    &record->PostEffects(), &record->DelayedEffects()}) {
            for (const EventEffect& effect : *effects) {
                std::smatch member;
                if (effect.Action() != Action::SHOW || !std::regex_match(effect.Target(), member, thought)) continue;
                ++shows;
                const bool vouched = std::ranges::any_of(effect.Conditions(), [&member](const EventCondition& c) {
                    return c.ConditionType() == Condition::IS_CHAR_AVAILABLE && !c.Negate() &&
                           c.Target() == member[1].str();
                });
                if (!vouched) faults.push_back(record->Name() + " shows " + effect.Target());
            }
        }
    }
    EXPECT_GE(shows, 12);
    EXPECT_THAT(faults, testing::IsEmpty());
}

namespace {

/// "one thimble", "two cans", "three tins of soup", "a single bottle".
const std::regex COUNTED(R"(\b(one|two|three|four|five|six|single)\b(?: \w+)? (can|tin|bottle|thimble)s?\b)",
                         std::regex::icase);

int CountOf(const std::string& word) {
    static const std::map<std::string, int> numbers = {{"one", 1},  {"single", 1}, {"two", 2}, {"three", 3},
                                                       {"four", 4}, {"five", 5},   {"six", 6}};
    std::string lower = word;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return numbers.at(lower);
}

}  // namespace

TEST_F(JournalWordsTest, ATextForTheStoresHoldsAtEveryAmountItIsAskedAt) {
    // The morning's words for the stores, with the amounts at which the shelter asks for them: a text for a low stock
    // may be drawn at any of them, and so names no amount.
    const RationManager rations;
    const std::map<std::string, std::pair<float, float>> asked = {
        {"nofood", {0, 0}},
        {"nowater", {0, 0}},
        {"lowfood", {0, static_cast<float>(rations.LowFoodValue())}},
        {"lowwater", {0, static_cast<float>(rations.LowWaterValue())}}};
    std::vector<std::string> faults;
    int asks = 0;
    for (const auto& collection : engine::Assets::LoadAll<TextCollection>("Texts/Shelter")) {
        for (const TextEntry& entry : collection->Entries()) {
            const auto words = asked.find(entry.GetParam(0).value_or(""));
            if (entry.ParamCount() != 1 || words == asked.end()) continue;
            const std::string where = collection->Name() + ": " + entry.Text();
            const auto [low, high] = words->second;
            ++asks;
            if (low != high && std::regex_search(Localized(entry.Text()), COUNTED)) {
                faults.push_back(where + " counts the stores but may be chosen at any amount");
            }
        }
    }
    EXPECT_GE(asks, 12);

    // What a record gives or takes is listed beside its text, and the two agree.
    for (const auto& record : engine::Assets::LoadAll<SurvivalEvent>("Events")) {
        for (const auto* effects : {&record->PreEffects(), &record->SuccessEffects(), &record->FailEffects(),
                                    &record->PostEffects(), &record->DelayedEffects()}) {
            for (const EventEffect& effect : *effects) {
                const std::string text = Localized(effect.Description());
                for (auto m = std::sregex_iterator(text.begin(), text.end(), COUNTED); m != std::sregex_iterator();
                     ++m) {
                    const std::string thing = (*m)[2];
                    const bool soup = thing == "can" || thing == "tin";
                    const Action gain = soup ? Action::ADD_FOOD : Action::ADD_WATER;
                    const Action loss = soup ? Action::REMOVE_FOOD : Action::REMOVE_WATER;
                    std::set<int> listed;
                    for (const EventEffect& other : *effects) {
                        // A ration's effect of no value moves one.
                        if (other.Action() == gain || other.Action() == loss) listed.insert(std::max(1, other.Value()));
                    }
                    // Nothing listed: the text tells of a can that the player handed over.
                    if (!listed.empty() && !listed.contains(CountOf((*m)[1]))) {
                        faults.push_back(record->Name() + ": " + effect.Description() + " says " + m->str());
                    }
                }
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_F(JournalWordsTest, AnEffectsTextThatFollowsAnotherOfTheSameDayStartsAParagraphOfItsOwn) {
    // The texts of one list of effects are written one straight after another. One that runs whatever ran before it,
    // being neither one of the alternatives that conditions pick nor the last word when nothing else was said, may
    // follow another's sentence, and so begins with its own breaks.
    std::vector<std::string> faults;
    for (const auto& record : engine::Assets::LoadAll<SurvivalEvent>("Events")) {
        for (const auto* effects : {&record->PreEffects(), &record->SuccessEffects(), &record->FailEffects(),
                                    &record->PostEffects(), &record->DelayedEffects()}) {
            bool written = false;
            for (const EventEffect& effect : *effects) {
                if (effect.Description().empty()) continue;
                const bool follows = written && !effect.Exclusive() && effect.Conditions().empty();
                if (follows && !Localized(effect.Description()).starts_with("<br>")) {
                    faults.push_back(record->Name() + ": " + effect.Description());
                }
                written = true;
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

namespace {

class JournalLinesTest : public ShelterGameTest {};

}  // namespace

TEST_F(JournalLinesTest, EachLineIsDrawnFromAllThatFitItsWordsWhateverWasSaidBefore) {
    SetUpFamilyRun();
    EnterShelter();
    EventManager& events = Events();

    // Wick's quiet days have twelve lines; a draw from all twelve each day soon says one again within a week.
    std::map<std::string, int> saidOn;
    int soonAgain = 0;
    for (int day = 2; day < 122; ++day) {
        Session().SetDaysSurvived(day);
        const std::string line = events.GetStatusInfo({"son", "nochange"}, false);
        ASSERT_FALSE(line.empty());
        if (const auto said = saidOn.find(line); said != saidOn.end() && day - said->second < 7) ++soonAgain;
        saidOn[line] = day;
    }
    EXPECT_EQ(saidOn.size(), 12U);
    EXPECT_GT(soonAgain, 0);

    // Every low-water line may be drawn whenever the water is low.
    std::set<std::string> low;
    for (int draw = 0; draw < 100; ++draw) low.insert(events.GetStatusInfo({"lowwater"}, false));
    EXPECT_THAT(low, testing::Contains("srv_status_lowwater_5"));
    EXPECT_THAT(low, testing::Contains("srv_status_lowwater_6"));
    EXPECT_THAT(low, testing::Not(testing::Contains("")));
}

TEST_F(JournalLinesTest, HungerLingersAfterMealsStartAgainSoTheHungryAreToldStillHungry) {
    SetUpFamilyRun();
    EnterShelter();
    Character& member = Member("son");
    const auto night = [&member](bool fed) {
        member.SetDaysSinceFood(fed ? 0 : member.DaysSinceFood() + 1);  // as the ration page leaves it
        bool returnIsDue = false;
        member.Update(Session().DaysSurvived(), Family(), returnIsDue);
        Character::Words words;
        while (member.GenerateStatusConfiguration(words, false)) {
        }
        return std::ranges::count(words, "hungry") + std::ranges::count(words, "starvation") > 0;
    };

    // The first page's advice, a helping every three or four days, keeps one who came down fed from ever being
    // called hungry, whatever the member's own threshold.
    for (int level = 15; level < 50; ++level) {
        for (int every : {3, 4}) {
            member.SetHunger(100);
            member.SetHungerLevel(level);
            member.SetDaysSinceFood(0);
            member.ResetChanges();
            for (int day = 1; day <= 40; ++day) {
                ASSERT_FALSE(night(day % every == 0)) << "level " << level << ", fed every " << every << " days";
            }
        }
    }

    // One who went hungry is still called so after days of meals, so the words for hunger hold for one who ate.
    member.SetHunger(20);
    member.SetHungerLevel(40);
    int hungryAfterMeals = 0;
    for (int day = 1; day <= 7; ++day) hungryAfterMeals += night(true);
    EXPECT_GE(hungryAfterMeals, 3);
    std::vector<std::string> faults;
    for (const auto& collection : engine::Assets::LoadAll<TextCollection>("Texts/Shelter")) {
        if (!collection->Name().ends_with("Status")) continue;  // the morning's report, not the table's
        for (const TextEntry& entry : collection->Entries()) {
            const std::string word = entry.ParamCount() == 2 ? entry.GetParam(1).value_or("") : "";
            if (!NAMES.contains(entry.GetParam(0).value_or("")) || (word != "hungry" && word != "starvation")) continue;
            const std::string text = Localized(entry.Text());
            if (std::regex_search(text, std::regex("(not|n't) (eaten|had a bite)|already eaten|no food"))) {
                faults.push_back(entry.Text() + " says that the member has not eaten");
            }
            if (word == "hungry" && text.find("still") == std::string::npos) {
                faults.push_back(entry.Text() + " does not say that the hunger lingers");
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_F(JournalLinesTest, TheRationsPageTellsTheHungerOfThoseAtTheTableAlone) {
    SetUpFamilyRun();
    EnterShelter();
    for (const char* name : {"dad", "mom"}) Member(name).SetHunger(0);
    ASSERT_TRUE(Member("mom").SetDead(EDeathReason::HUNGER));

    std::string page;
    Events().GetRationInfo(page);
    EXPECT_THAT(page, testing::HasSubstr(Localized("srv_ration_dad_hungry")));
    EXPECT_THAT(page, testing::Not(testing::HasSubstr(Localized("srv_ration_mom_hungry"))));
}

TEST_F(JournalLinesTest, TheFirstPageWeighsEverythingTheRunBroughtInAndNotWhatWasFoundThere) {
    // Whoever and whatever came down counts, the family and the rations too: above 8 is some, above 15 is many. The
    // shelter's own finds, and what a suitcase held, are listed as found and do not count.
    WriteContent("resources/Test/Setups/Stocked.yaml",
                 "type: GameSetup\n_gameType: FULL\n_difficulties: {_easy: {_itemsCollected: 6, _suitcaseStock: 4}}\n");
    const std::vector<std::string> everything = {"mom",      "daughter", "son",   "food",     "food",  "food",
                                                 "water",    "water",    "water", "suitcase", "radio", "axe",
                                                 "firstaid", "gasmask",  "map",   "torch",    "spray", "cards"};
    const auto first = [&everything](int count) {
        return std::vector<std::string>(everything.begin(), everything.begin() + count);
    };
    const struct {
        std::vector<std::string> collected;
        bool stocked;
        const char* line;
    } cases[] = {
        {{}, false, "srv_intro_lowitems"},
        {first(8), false, "srv_intro_lowitems"},
        {first(9), false, "srv_intro_someitems"},
        {{"daughter", "mom", "son", "food", "food", "water", "water", "water", "food"}, false, "srv_intro_someitems"},
        {first(15), false, "srv_intro_someitems"},
        {first(16), false, "srv_intro_manyitems"},
        {everything, false, "srv_intro_manyitems"},
        {first(8), true, "srv_intro_lowitems"},
        {first(15), true, "srv_intro_someitems"},
    };
    for (const auto& game : cases) {
        Session().Reset();
        SetUpRun(game.collected);
        if (game.stocked) {
            Session().SetSetup(engine::Assets::Load<GameSetup>("Test/Setups/Stocked"));
            Session().SetDifficulty(EGameDifficulty::EASY);
        }
        EnterShelter();
        WaitForMorning();
        const std::string& page = Control().TheSurvivalGUI().StatusText();
        const std::string said =
            fmt::format("{} carried, stocked {}: {}", fmt::join(game.collected, " "), game.stocked, page);
        if (game.stocked) {
            ASSERT_FALSE(Session().ShelterStock().empty()) << said;
        }
        EXPECT_THAT(page, testing::HasSubstr(game.line)) << said;
    }
}

TEST_F(JournalLinesTest, ThoseLeftUpstairsAreMissedNotMournedAndTheStoryNamesEveryone) {
    SetUpRun({"daughter"});
    EnterShelter();
    WaitForMorning();

    // The story's first line, which the last page prints, names who came down and who did not.
    const std::vector<TextEntry> story = Events().GetRecordedStory(0, false, false);
    ASSERT_FALSE(story.empty());
    const std::string first = Localized(EventManager::GetStoryRecordText(story.front()));
    for (const char* name : {"Burrel", "Veradine", "Odalie", "Wick"}) EXPECT_THAT(first, testing::HasSubstr(name));

    // The trip page does not say that they have died, nobody knows: those upstairs and one who came down and died
    // have the one line of those who cannot go.
    EXPECT_EQ(Events().GetExpeditionInfoCharacter("mom"), Localized("srv_expedition_nobody"));
    EXPECT_EQ(Events().GetExpeditionInfoCharacter("son"), Localized("srv_expedition_nobody"));
    ASSERT_TRUE(Member("daughter").SetDead(EDeathReason::THIRST));
    EXPECT_EQ(Events().GetExpeditionInfoCharacter("daughter"), Localized("srv_expedition_nobody"));
}

TEST_F(JournalLinesTest, ADeathIsToldInWordsThatHoldWhenNoGrownUpIsLeftToWriteThem) {
    // A death may be the journal's last line, after the parents' own: its report and its line in the story must not
    // speak as the family, in any language.
    SetUpFamilyRun();
    EnterShelter();
    const std::regex english(R"(\b(we|us|our|ours|ourselves)\b)", std::regex::icase);
    const std::regex japanese("私たち|わたしたち|我々|うちの|わが");
    std::vector<std::pair<std::string, std::string>> told;  // the words, and a text that they chose
    const std::pair<EDeathReason, Character::Words> deaths[] = {
        {EDeathReason::HUNGER, {"hungry"}},
        {EDeathReason::THIRST, {"thirsty"}},
        {EDeathReason::SICKNESS, {"sick"}},
        {EDeathReason::INJURIES, {"hurt"}},
        {EDeathReason::KILLED, {"killed"}},
        {EDeathReason::KILLED_BY_PEOPLE, {"killed", "people"}},
        {EDeathReason::KILLED_BY_CREATURES, {"killed", "creatures"}},
        {EDeathReason::LOST_ON_EXPEDITION, {"expedition"}},
        {EDeathReason::CAPTURED_ON_EXPEDITION, {"expedition", "captured"}},
        {EDeathReason::INSANITY, {"crazy"}},
    };
    for (const auto& [reason, reasonWords] : deaths) {
        for (const char* name : {"dad", "mom", "daughter", "son"}) {
            // The night takes both parents, and whoever is told of here, at once.
            for (const char* parent : {"dad", "mom"}) ASSERT_TRUE(Member(parent).SetDead(EDeathReason::THIRST));
            for (const char* parent : {"dad", "mom"}) Member(parent).ResetChanges();
            ASSERT_TRUE(Member(name).SetDead(reason));
            Character::Words words{name};
            Member(name).GenerateStatusConfiguration(words, true);
            const std::string said = fmt::format("{}", fmt::join(words, " "));
            // The same words as on any other morning: the journal's keys do not change with who is left.
            Character::Words expected{name, "dead"};
            expected.insert(expected.end(), reasonWords.begin(), reasonWords.end());
            EXPECT_EQ(words, expected) << said;
            for (const std::string& text :
                 {Events().GetStatusInfo(words, false), Events().GetParametrisedShortStoryEntry(words)}) {
                EXPECT_FALSE(text.empty()) << said;
                told.emplace_back(said, text);
            }
        }
    }
    for (const auto& [words, text] : told) {
        EXPECT_FALSE(std::regex_search(Localized(text), english)) << words << ": " << Localized(text);
    }
    ASSERT_TRUE(Options().SelectLanguage("JA"));
    Options().UpdateSettings();
    for (const auto& [words, text] : told) {
        EXPECT_FALSE(std::regex_search(Localized(text), japanese)) << words << ": " << Localized(text);
    }
}

TEST_F(JournalLinesTest, AFindThatCanBeMadeAgainReadsAsAPlaceVisitedBeforeWhenItIsMadeAgain) {
    // Trips come home from the same places more than once; the second time, the journal must not tell of a discovery.
    SetUpFamilyRun();
    EnterShelter();
    const std::regex english(R"(\b(finally|at last|first time|has been located|sealed|never opened)\b)",
                             std::regex::icase);
    const std::regex japanese("ついに|やっと|初めて|見つかった");
    std::map<std::string, std::array<std::string, 2>> told;  // each find's words on its first visit and its second
    for (const auto& record : engine::Assets::LoadAll<SurvivalEvent>("Events/PostExpeditions")) {
        if (record->RemoveAfterUse()) continue;
        SurvivalEvent* find = Events().FindEvent(record->Name());
        ASSERT_NE(find, nullptr) << record->Name();
        for (std::string& words : told[record->Name()]) {
            SurvivalControl::Get().TheSurvivalGUI().ClearTextEntries();
            Events().ExecuteEvent(find, Session().DaysSurvived());
            SurvivalControl::Get().TheSurvivalGUI().OutputTextEntries(words);
            EXPECT_THAT(words, testing::HasSubstr("srv_found_")) << record->Name();
        }
    }
    EXPECT_GE(told.size(), 15U);
    EXPECT_THAT(told["FoundOurKitchen"][0], testing::HasSubstr("srv_found_our_kitchen_ok"));
    EXPECT_THAT(told["FoundFete"][0], testing::HasSubstr("srv_found_fete_ok"));
    for (const bool japaneseToo : {false, true}) {
        if (japaneseToo) {
            ASSERT_TRUE(Options().SelectLanguage("JA"));
            Options().UpdateSettings();
        }
        for (const auto& [name, visits] : told) {
            const std::string again = SurvivalGUI::LocalizeText(visits[1]);
            EXPECT_FALSE(std::regex_search(again, japaneseToo ? japanese : english)) << name << ": " << again;
        }
    }
}
