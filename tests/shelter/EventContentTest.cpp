// The game's own event records, read as the shelter reads them and checked for the mistakes that no error reveals.
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "app/Game.h"
#include "data/text/TextCollection.h"
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "shelter/events/SurvivalEvent.h"
#include "tests/support/WorldTest.h"

namespace {

namespace fs = std::filesystem;

using Records = std::vector<std::shared_ptr<SurvivalEvent>>;

// A fixture that reads the records from disk anew for each test, since the test library builds a
// fresh object for each one. Tests walk `databases` when a rule belongs to one folder, and
// `byName` when it holds for records of whatever folder.
class EventContentTest : public WorldTest {
protected:
    // The types are registered before the first record is loaded, and each record has
    // `PreInitialize` called on it before its name is read, so the tests see records in the state
    // that this call leaves them in.
    EventContentTest() {
        Game::RegisterTypes();
        for (const char* folder : {"Story", "Regular", "Peace", "PostExpeditions", "Absence", "Tutorial", "Custom"}) {
            for (auto& record : engine::Assets::LoadAll<SurvivalEvent>(std::string("Events/") + folder)) {
                record->PreInitialize();
                // The plain pointer is taken before the next line moves the shared one away and
                // leaves `record` null. If two records bear one name, the later one replaces the
                // earlier here, while `databases` keeps both.
                byName[record->Name()] = record.get();
                databases[folder].push_back(std::move(record));
            }
        }
    }

    // Gathers the five effect lists in a fixed order: before, success, failure, after, delayed.
    // The pointers lead into the record's own lists, so the result must not outlive the record or
    // a change to those lists.
    static std::vector<const EventEffect*> EffectsOf(const SurvivalEvent& e) {
        std::vector<const EventEffect*> effects;
        for (const auto* list :
             {&e.PreEffects(), &e.SuccessEffects(), &e.FailEffects(), &e.PostEffects(), &e.DelayedEffects()}) {
            for (const EventEffect& effect : *list) effects.push_back(&effect);
        }
        return effects;
    }

    /// The keys of the language table.
    static std::set<std::string> TextKeys() {
        // A key is whatever stands before the first comma of a line, so "srv_ok,Fine" gives
        // "srv_ok". A line without a comma goes in whole, because `find` then returns `npos` and
        // `substr` stops at the end of the line. Files are merged into one set, which does not
        // tell where a key came from.
        std::set<std::string> keys;
        for (const auto& entry :
             std::filesystem::directory_iterator(engine::Content::ProgramFolder() / "content/text")) {
            std::ifstream file(entry.path());
            std::string line;
            while (std::getline(file, line)) keys.insert(line.substr(0, line.find(',')));
        }
        return keys;
    }

    /// The survival names of the shelter's item templates, rations included.
    static std::set<std::string> ItemNames() {
        std::set<std::string> names;
        for (const std::string& path : engine::Content::List("templates/Shelter/Items", ".yaml")) {
            // A template that cannot be read counts as empty text, and is then passed over like
            // one that has no survival name.
            const std::string text = engine::Content::Read(path).value_or("");
            const auto start = text.find("_survivalName: ");
            if (start == std::string::npos) continue;
            // Skips the 15 characters of the label. In "{_survivalName: axe}" the label starts at
            // 1, the name at 16 and the closing brace stands at 19, so three characters are taken.
            const auto from = start + std::string_view("_survivalName: ").size();
            // A name ends at a comma, a brace, a space or a line break, which covers both the
            // inline and the block form of the file. If none follows, the length comes from `npos`
            // and `substr` cuts it to the end of the text.
            names.insert(text.substr(from, text.find_first_of(",} \n", from) - from));
        }
        return names;
    }

    // The records by folder, and their owner for as long as the fixture lives. Asking with `[]`
    // for a folder that the constructor does not load gives an empty list and no error, so a loop
    // over it would check nothing.
    std::map<std::string, Records> databases;
    // Pointers into the records that `databases` owns. Moving a shared pointer into its list does
    // not move the record, so they hold until the fixture goes. The map is sorted, which makes
    // failures come in the order of the names.
    std::map<std::string, const SurvivalEvent*> byName;
};

}  // namespace

TEST_F(EventContentTest, EveryReservedRecordIsThereAndTheHooksRunEveryDay) {
    for (const char* name :
         {"Startup", "OnDayStart", "OnDayEnd", "FalloutEnd", "RescueRadio", "RebuildCall", "RescueTime", "RebuildEnd",
          "InvasionAssault", "CrazySabotageDad", "CrazySabotageMom", "CrazySabotageSon", "CrazySabotageDaughter",
          "PostExpedition", "Manhole", "BehindMap", "SecretRoom"}) {
        // An expectation rather than an assertion, so that one run lists each missing name instead
        // of stopping at the first.
        EXPECT_TRUE(byName.contains(name)) << name;
    }
    for (const char* hook : {"Startup", "OnDayStart", "OnDayEnd"}) {
        // This one has to stop the test: `[]` on a missing name would insert a null pointer, and
        // the next line would follow it.
        ASSERT_TRUE(byName.contains(hook));
        EXPECT_FALSE(byName[hook]->HasDelayedEffects()) << hook << "'s delayed effects would never run";
    }
    // A hook that is removed after its use would run on one day and no more. `Startup` is left out
    // of this check, so it may be removed.
    EXPECT_FALSE(byName["OnDayStart"]->RemoveAfterUse());
    EXPECT_FALSE(byName["OnDayEnd"]->RemoveAfterUse());
    // Scheduled steps of a story overlap; one that can expire is lost after a single day's wait.
    for (const char* scheduled : {"FalloutEnd", "RescueRadio", "RebuildCall", "InvasionAssault"}) {
        EXPECT_FALSE(byName[scheduled]->CanExpire()) << scheduled;
    }
}

// Holds three folders to the rule that their records ask for no items, and two of them to the rule
// that they put no question. The counting part guards the supply of events, and the last part how
// absences end a game.
TEST_F(EventContentTest, QuietDaysReturnsAndAbsencesAskForNothing) {
    for (const char* folder : {"Peace", "PostExpeditions", "Absence"}) {
        // Counted afresh for each folder, since each needs enough records of its own.
        int repeatable = 0;
        for (const auto& record : databases[folder]) {
            EXPECT_EQ(record->ItemCount(), 0) << record->Name();
            // Peace records are excepted from the ban on questions. The view makes this a
            // comparison of characters; two plain `const char*` would be compared by address.
            if (std::string_view(folder) != "Peace") {
                EXPECT_FALSE(record->YesAndNoDecision()) << record->Name();
            }
            // A record can come again if it is neither removed after use nor bound by a condition.
            // One with conditions is left out even if they would often hold, because nothing here
            // can promise that.
            if (!record->RemoveAfterUse() && record->Conditions().empty()) ++repeatable;
        }
        // The pick avoids the last four events, so a folder needs five that can always come again.
        if (std::string_view(folder) != "Absence") {
            EXPECT_GE(repeatable, 5) << folder;
        }
    }
    for (const auto& record : databases["Absence"]) {
        // An absence that ends the game does so from its success effects; each says what happened.
        const auto& success = record->SuccessEffects();
        // Action and target must match within one and the same effect. A `SET_FLAG` on another
        // flag beside some other effect that targets "Absence" does not count.
        const auto has = [&success](EEventEffectAction action, std::string_view target) {
            return std::ranges::any_of(
                success, [&](const EventEffect& e) { return e.Action() == action && e.Target() == target; });
        };
        // Comparing the two answers demands both effects or neither: the flag without the failed
        // goal is an error, and so is the failed goal without the flag. The goal counts if its
        // target is empty.
        EXPECT_EQ(has(EEventEffectAction::SET_FLAG, "Absence"), has(EEventEffectAction::FAIL_GOAL, ""))
            << record->Name();
        // One success effect with a description is enough; the others may be silent.
        EXPECT_TRUE(std::ranges::any_of(success, [](const EventEffect& e) { return !e.Description().empty(); }))
            << record->Name();
    }
}

// The two rules for Regular records: no more than four things asked for, and no yes or no question
// beside a request for things. The second keeps the kinds apart, so that a record with items is
// answered by handing one over or refusing.
TEST_F(EventContentTest, DecisionsAskForFewDistinctThingsAndNeverAskAQuestionOfThem) {
    for (const auto& record : databases["Regular"]) {
        EXPECT_LE(record->ItemCount(), 4) << record->Name();
        if (record->ItemCount() > 0) {
            EXPECT_FALSE(record->YesAndNoDecision()) << record->Name();
        }
    }
}

// Follows the names that records use for each other and for texts. A wrong one gives no error when
// the record is loaded, so it has to be looked up here.
TEST_F(EventContentTest, EveryNamedRecordExistsAndEveryTextIsInTheLanguageTable) {
    const std::set<std::string> keys = TextKeys();
    using A = EEventEffectAction;
    for (const auto& [name, record] : byName) {
        for (const std::string& text : record->Descriptions()) EXPECT_TRUE(keys.contains(text)) << name << ": " << text;
        for (const EventEffect* effect : EffectsOf(*record)) {
            // An effect without a description is a silent one and needs no key.
            if (!effect->Description().empty()) {
                EXPECT_TRUE(keys.contains(effect->Description())) << name << ": " << effect->Description();
            }
            const A action = effect->Action();
            // For these three actions the target is the name of an event. It may lie in another
            // folder than the record that names it, since `byName` spans them all.
            if (action == A::SCHEDULE_EVENT || action == A::EXECUTE_EVENT || action == A::DESCHEDULE_EVENT) {
                EXPECT_TRUE(byName.contains(effect->Target())) << name << " names " << effect->Target();
            }
            for (const EventCondition& condition : effect->Conditions()) {
                // The same lookup for conditions that ask about an event's past or its place in
                // the schedule. Targets of other condition types mean other things and are checked
                // in the tests below.
                const EEventCondition type = condition.ConditionType();
                if (type == EEventCondition::WAS_EVENT || type == EEventCondition::WAS_EVENT_SUCCESFUL ||
                    type == EEventCondition::WAS_EVENT_FAILED || type == EEventCondition::IS_EVENT_SCHEDULED) {
                    EXPECT_TRUE(byName.contains(condition.Target())) << name << " asks of " << condition.Target();
                }
            }
        }
    }
}

namespace {

/// The names of the objects of a scene and of those of every template that it places, read from their files.
std::set<std::string> ObjectNames(const fs::path& content, const fs::path& file) {
    // The word boundary keeps keys such as `_name:` out, because an underscore counts as a letter
    // of a word. An opening quote is skipped, and the capture ends at the first character that is
    // not a letter, a digit or an underscore.
    static const std::regex name(R"re(\bname:\s*"?([A-Za-z0-9_]+))re");
    // The path of a placed template, which unlike a name may contain slashes. Both expressions are
    // static, so they are compiled once and not for each call.
    static const std::regex placed(R"re(\btemplate:\s+"?([A-Za-z0-9_/]+))re");
    std::set<std::string> names;
    // The files already read. A template placed many times is read once, and templates that place
    // each other cannot keep the loop going.
    std::set<fs::path> read;
    // The files still to be read, beginning with the scene. They are taken from the back, but the
    // order does not matter, as the result is a set.
    std::vector<fs::path> pending{file};
    while (!pending.empty()) {
        const fs::path next = pending.back();
        pending.pop_back();
        if (!read.insert(next).second) continue;
        // A file that cannot be opened leaves the text empty and adds no names, without an error.
        // The caller therefore asserts a few names that must be there.
        std::ifstream in(next);
        std::stringstream buffer;
        buffer << in.rdbuf();
        // The text needs a variable of its own: the iterators below point into it, and a temporary
        // would be gone after the first statement.
        const std::string text = buffer.str();
        for (std::sregex_iterator it(text.begin(), text.end(), name), end; it != end; ++it) names.insert((*it)[1]);
        for (std::sregex_iterator it(text.begin(), text.end(), placed), end; it != end; ++it) {
            // The reference is relative to the templates folder and has no ending, so
            // "Shelter/Lamp" becomes "templates/Shelter/Lamp.yaml" under the content folder.
            pending.push_back(content / "templates" / ((*it)[1].str() + ".yaml"));
        }
    }
    return names;
}

/// What the records name that is neither an object of the shelter, nor one of the words for whoever is at hand, nor
/// a text of the language table.
std::vector<std::string> UnknownNames(const std::vector<const SurvivalEvent*>& records,
                                      const std::set<std::string>& objects, const std::set<std::string>& keys) {
    using A = EEventEffectAction;
    using C = EEventCondition;
    // The actions whose target is taken for an object or a member. An action that is missing from
    // this set has its target passed over, so a new one of this kind must be added here to be
    // checked.
    const std::set<A> onObjects = {A::SHOW,          A::HIDE,          A::SET_TIRED,         A::SET_CRAZY,
                                   A::SET_DEAD,      A::SET_SICK,      A::SET_HURT,          A::SET_FATIGUED,
                                   A::SET_PROGRESS,  A::SET_SPECIAL,   A::CHANGE_ENERGY,     A::CHANGE_HEALTH,
                                   A::CHANGE_HUNGER, A::CHANGE_SANITY, A::SEND_EXPEDITION,   A::SET_ALIVE,
                                   A::SET_GONE,      A::REMOVE_THIRST, A::SET_ALIVE_SPECIAL, A::SET_DEAD_SPECIAL};
    // The actions whose target is a key of the language table.
    const std::set<A> withTexts = {A::SET_CUSTOM_EXPEDITION_QUESTION, A::SET_NEXT_EXPEDITION_RETURN_MSG,
                                   A::SET_NEXT_EXPEDITION_START_MSG, A::SET_CUSTOM_CONCLUSION_TEXT};
    // The condition types that ask about an object or a member; as with the actions, a type not
    // listed here goes unchecked.
    const std::set<C> ofObjects = {C::IS_CHAR_DEAD,
                                   C::IS_CHAR_SICK,
                                   C::IS_CHAR_TIRED,
                                   C::IS_CHAR_FATIGUED,
                                   C::IS_CHAR_CRAZY,
                                   C::IS_CHAR_HURT,
                                   C::IS_CHAR_HUNGRY,
                                   C::IS_CHAR_ON_EXPEDITION,
                                   C::WAS_CHAR_ON_EXPEDITION,
                                   C::WAS_CHAR_RESCUED,
                                   C::IS_SHOWN,
                                   C::IS_HIDDEN,
                                   C::IS_CHAR_THIRSTY,
                                   C::IS_CHAR_SPECIAL,
                                   C::CHAR_PROGRESS_ABOVE,
                                   C::CHAR_PROGRESS_BELOW,
                                   C::IS_CHAR_AVAILABLE,
                                   C::IS_CHAR_GONE,
                                   C::IS_CHAR_STARVING,
                                   C::IS_CHAR_DEHYDRATED,
                                   C::IS_SPECIAL_CHAR_AVAILABLE,
                                   C::WAS_CHAR_ON_PREV_EXPEDITION};
    // The words that stand for whoever is at hand, accepted although no object bears such a name.
    const std::set<std::string> anybody = {"CURRENT_EXPEDITION_CHAR", "ANY_CHAR_IN_SHELTER", "ALL_CHARS_IN_SHELTER"};
    // An empty target passes as well, since it names nothing that could be misspelled.
    const auto isObject = [&](const std::string& target) {
        return target.empty() || objects.contains(target) || anybody.contains(target);
    };
    std::vector<std::string> unknown;
    // Used for a record's own conditions and for those of each effect, with the record's name put
    // in front of the finding.
    const auto check = [&](const std::vector<EventCondition>& conditions, const std::string& where) {
        for (const EventCondition& condition : conditions) {
            if (ofObjects.contains(condition.ConditionType()) && !isObject(condition.Target())) {
                unknown.push_back(where + " asks of " + condition.Target());
            }
        }
    };
    // Findings come in a fixed order that the test below relies on: first the record's conditions,
    // then effect by effect through the five lists, each effect's own target before its
    // conditions.
    for (const SurvivalEvent* record : records) {
        const std::string& name = record->Name();
        check(record->Conditions(), name);
        for (const auto* list : {&record->PreEffects(), &record->SuccessEffects(), &record->FailEffects(),
                                 &record->PostEffects(), &record->DelayedEffects()}) {
            for (const EventEffect& effect : *list) {
                const std::string& target = effect.Target();
                if (onObjects.contains(effect.Action()) && !isObject(target)) {
                    unknown.push_back(name + " acts on " + target);
                }
                // "none" is accepted in place of a key. An empty target gets no such exception
                // here, unlike the target of an action on objects.
                if (withTexts.contains(effect.Action()) && target != "none" && !keys.contains(target)) {
                    unknown.push_back(name + " writes " + target);
                }
                check(effect.Conditions(), name);
            }
        }
    }
    return unknown;
}

}  // namespace

TEST_F(EventContentTest, EveryMemberAndObjectThatARecordNamesIsInTheShelterAndEveryTextItSetsIsInTheTable) {
    const fs::path content = engine::Content::ProgramFolder() / "content";
    const std::set<std::string> objects = ObjectNames(content, content / "scenes/level_survival.yaml");
    // Three names that must have been found before the result means anything. Had the scene or its
    // templates not been read, nearly each target would be reported as unknown, and the real cause
    // would be lost among them.
    ASSERT_TRUE(objects.contains("dad") && objects.contains("Grime") && objects.contains("cat"));
    std::vector<const SurvivalEvent*> records;
    for (const auto& [name, record] : byName) records.push_back(record);
    // Matching against an empty list prints the unknown names themselves when it fails, not merely
    // that there were some.
    EXPECT_THAT(UnknownNames(records, objects, TextKeys()), testing::IsEmpty());

    // The check above passes when nothing is found, which would also happen if `UnknownNames`
    // found nothing at all. This record has mistakes put in on purpose, mixed with targets that
    // must pass.
    WriteContent("resources/Test/Events/Slip.yaml", R"(type: SurvivalEvent
_name: Slip
_conditions: [{_type: IS_CHAR_SICK, _target: mum}]
_successEffects:
  - {_action: SHOW, _target: Telephone}
  - {_action: HIDE, _target: Telefone}
  - {_action: SET_SICK, _target: ANY_CHAR_IN_SHELTER}
  - {_action: CHANGE_SANITY, _target: grandad, _conditions: [{_type: IS_SHOWN, _target: Telephone}]}
  - {_action: SET_NEXT_EXPEDITION_RETURN_MSG, _target: none}
  - {_action: SET_CUSTOM_EXPEDITION_QUESTION, _target: srv_no_such_question}
)");
    std::vector<const SurvivalEvent*> slips;
    // Kept in a variable because it owns the records; `slips` holds plain pointers that must stay
    // valid until the last check.
    const auto loaded = engine::Assets::LoadAll<SurvivalEvent>("Test/Events");
    for (const auto& record : loaded) slips.push_back(record.get());
    // With "dad" and "Telephone" as the objects, "mum" is reported from the record's condition,
    // then "Telefone" and "grandad" from the effects. "Telephone", the word for anybody and "none"
    // pass, and so does the condition on the grandad effect. The missing question comes last,
    // which makes four findings in this order.
    EXPECT_THAT(UnknownNames(slips, {"dad", "Telephone"}, {"srv_ok"}),
                testing::ElementsAre("Slip asks of mum", "Slip acts on Telefone", "Slip acts on grandad",
                                     "Slip writes srv_no_such_question"));
}

TEST_F(EventContentTest, EveryItemThatARecordNamesIsOneOfTheShelters) {
    const std::set<std::string> items = ItemNames();
    // Without this, a set left empty by unreadable templates would blame each record in turn
    // instead of the reading.
    ASSERT_TRUE(items.contains("food"));
    using A = EEventEffectAction;
    using C = EEventCondition;
    // The actions and, below, the conditions whose target is the name of one item. Others that
    // concern items but name none, such as `REMOVE_RANDOM_ITEM`, have no place here.
    const std::set<A> itemActions = {A::DAMAGE_ITEM, A::USE_ITEM, A::ADD_ITEM, A::ADD_DAMAGED_ITEM,
                                     A::REMOVE_DAMAGED_ITEM};
    const std::set<C> itemConditions = {C::HAS_ITEM_INCLUDING_EXPLORER, C::HAS_ITEM_EXCLUDING_EXPLORER,
                                        C::IS_ITEM_DAMAGED, C::WAS_ITEM_USED, C::IS_ITEM_ON_EXPEDITION};
    for (const auto& [name, record] : byName) {
        for (int i = 0; i < record->ItemCount(); ++i) EXPECT_TRUE(items.contains(*record->GetItem(i))) << name;
        for (const EventInitializer& initializer : record->Initializers()) {
            const auto& parameters = initializer.Parameters();
            // The first two parameters of an initializer are not checked as items. With four
            // parameters, those at 2 and 3 are looked up; with two or fewer, none is.
            for (size_t i = 2; i < parameters.size(); ++i) EXPECT_TRUE(items.contains(parameters[i])) << name;
        }
        for (const EventEffect* effect : EffectsOf(*record)) {
            if (itemActions.contains(effect->Action())) {
                EXPECT_TRUE(items.contains(effect->Target())) << name << ": " << effect->Target();
            }
            for (const EventCondition& condition : effect->Conditions()) {
                if (itemConditions.contains(condition.ConditionType())) {
                    EXPECT_TRUE(items.contains(condition.Target())) << name << ": " << condition.Target();
                }
            }
        }
    }
}

TEST_F(EventContentTest, EveryDoodleOfARecordIsAPictureOfTheJournal) {
    const auto art = engine::Content::ProgramFolder() / "content/art/journal/doodles";
    for (const auto& [name, record] : byName) {
        for (const std::string& doodle : record->Doodles()) {
            // A record gives the doodle without its ending, so "cat" must be there as "cat.svg".
            EXPECT_TRUE(std::filesystem::exists(art / (doodle + ".svg"))) << name << ": " << doodle;
        }
    }
}

namespace {

/// Whether the effect writes into the journal when `item` was handed over (empty for a question's answer), leaving
/// chance and supplies aside.
bool WritesFor(const EventEffect& effect, std::string_view item) {
    // An effect without a description writes nothing, whatever its conditions.
    if (effect.Description().empty()) return false;
    // `WAS_ITEM_USED` is the one type that decides; others are taken as able to hold. An effect
    // bound to the axe writes for "axe", but not for "padlock" or for an empty item. One without
    // conditions writes for all of them, as `all_of` is true of an empty list.
    return std::ranges::all_of(effect.Conditions(), [item](const EventCondition& condition) {
        return condition.ConditionType() != EEventCondition::WAS_ITEM_USED || condition.Target() == item;
    });
}

}  // namespace

TEST_F(EventContentTest, ThereAreManyDecisionsOfEveryKind) {
    int questions = 0, requests = 0, trades = 0;
    for (const auto& record : databases["Regular"]) {
        // The order of the branches decides the kind: a record with initializers is a trade even
        // if it also asks a question or lists items. Each record is counted once at most, and one
        // that asks for nothing is not counted.
        if (!record->Initializers().empty()) {
            ++trades;
        } else if (record->YesAndNoDecision()) {
            ++questions;
        } else if (record->ItemCount() > 0) {
            ++requests;
        }
    }
    // The floors of the three kinds add up to 15 + 25 + 4 = 44, so at least 16 of the 60 records
    // may be of whatever kind.
    EXPECT_GE(databases["Regular"].size(), 60U);
    EXPECT_GE(questions, 15);
    EXPECT_GE(requests, 25);
    EXPECT_GE(trades, 4);
}

TEST_F(EventContentTest, EveryAnswerAndEveryThingHandedOverHasItsOwnText) {
    const auto writes = [](const SurvivalEvent::Effects& effects, std::string_view item) {
        return std::ranges::any_of(effects, [item](const EventEffect& e) { return WritesFor(e, item); });
    };
    for (const auto& record : databases["Regular"]) {
        // The same three signs by which the test above sorts its kinds; a record with none of them
        // leaves nothing to answer.
        const bool decides = record->YesAndNoDecision() || record->ItemCount() > 0 || !record->Initializers().empty();
        if (!decides) continue;
        // The empty item asks for a text that does not depend on something having been handed
        // over, as nothing is on a refusal.
        EXPECT_TRUE(writes(record->FailEffects(), "")) << record->Name() << " says nothing when refused";
        // Covers questions, and trades that list no items. Where items are listed, the loop below
        // asks for each of them instead.
        if (record->ItemCount() == 0) {
            EXPECT_TRUE(writes(record->SuccessEffects(), "")) << record->Name() << " says nothing when accepted";
        }
        for (int i = 0; i < record->ItemCount(); ++i) {
            const std::string item = *record->GetItem(i);
            // A success text without a `WAS_ITEM_USED` condition answers for each item of the
            // record. If the texts are bound to items, each item needs one.
            EXPECT_TRUE(writes(record->SuccessEffects(), item)) << record->Name() << " says nothing of " << item;
        }
    }
}

namespace {

using Words = std::vector<std::string>;

/// The word sets for which the collection has no text.
std::vector<std::string> Unanswered(const TextCollection& texts, const std::vector<Words>& asked) {
    std::vector<std::string> unanswered;
    for (const Words& words : asked) {
        // An empty entry is how the collection says that it has no text for these words.
        if (!texts.GetParametrisedEntry(words, false).empty()) continue;
        std::string line;
        // Joins the words with single spaces, and the brackets mark where a set ends: {"mom",
        // "hungry"} is reported as "[mom hungry]".
        for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
        unanswered.push_back("[" + line + "]");
    }
    return unanswered;
}

// The order matters to `Families`, which uses the index as the number of a bit. The first two must
// remain those in charge.
const Words MEMBERS = {"dad", "mom", "daughter", "son"};

/// Every family that may come down the ladder: somebody of those in charge, and any of the others.
std::vector<Words> Families() {
    std::vector<Words> families;
    // Each mask from 1 to 15 is one choice of members, with bit 0 for dad and bit 3 for son.
    for (int mask = 1; mask < 16; ++mask) {
        // The lowest two bits are dad and mom. Masks 4, 8 and 12 have neither and are dropped,
        // which leaves 12 families; mask 5 gives dad and daughter.
        if ((mask & 3) == 0) continue;
        Words family;
        for (int i = 0; i < 4; ++i) {
            if (mask & (1 << i)) family.push_back(MEMBERS[i]);
        }
        families.push_back(family);
    }
    return families;
}

/// How a member dies, as the morning report and the story put it after the member's name and "dead".
const std::vector<Words> DEATHS = {{},
                                   {"hungry"},
                                   {"thirsty"},
                                   {"sick"},
                                   {"hurt"},
                                   {"killed"},
                                   {"killed", "people"},
                                   {"killed", "creatures"},
                                   {"expedition"},
                                   {"expedition", "captured"},
                                   {"crazy"}};

// Puts the member and "dead" before each of the eleven reasons. The empty reason gives {"son",
// "dead"}, the text for a death without a cause, and another gives {"son", "dead", "killed",
// "people"}.
std::vector<Words> DeathsOf(const std::string& member) {
    std::vector<Words> deaths;
    for (const Words& reason : DEATHS) {
        Words words = {member, "dead"};
        words.insert(words.end(), reason.begin(), reason.end());
        deaths.push_back(words);
    }
    return deaths;
}

}  // namespace

TEST_F(EventContentTest, EveryWordSetThatTheShelterAsksForHasAText) {
    // The word sets by the collection that has to answer them. The key is also the file's name
    // under "Texts/Shelter/", so a misspelled one fails at the loading below.
    std::map<std::string, std::vector<Words>> asked;
    // These references outlast the entries added later, because a `std::map` does not move its
    // elements when it grows.
    auto& status = asked["Status"];
    auto& story = asked["Short"];
    // Each member brings 37 sets to "Status": 24 single words, the pair of lasting troubles, the
    // return from an expedition and eleven deaths.
    for (const std::string& m : MEMBERS) {
        // A change of the morning, the lack of one, and the ways of dying.
        for (const char* word : {"starvation", "hungry",      "nothungry",  "dehydration", "thirsty",   "notthirsty",
                                 "notsick",    "verysick",    "sick",       "notcrazy",    "verycrazy", "crazy",
                                 "fatigued",   "notfatigued", "nothurt",    "veryhurt",    "hurt",      "tired",
                                 "nottired",   "expedition",  "stillcrazy", "stillsick",   "stillhurt", "nochange"}) {
            status.push_back({m, word});
        }
        status.push_back({m, "stillcrazy", "stillsick"});
        status.push_back({"expedition", "return", m});
        for (const Words& death : DeathsOf(m)) {
            status.push_back(death);
            story.push_back(death);
        }
        story.push_back({m, "crazy"});
        for (const char* outlook : {"yes", "no", "maybe"}) asked["Expedition"].push_back({m, outlook});
        asked["Ration"].push_back({m, "hungry"});
    }
    for (const char* word : {"nofood", "lowfood", "nowater", "lowwater", "shelterstock", "suitcasestock"}) {
        status.push_back({word});
    }
    // What breaks on the way out; soup and water are not taken along.
    for (const std::string& item : ItemNames()) {
        // The list follows the item templates, so a new item demands a text for its breaking as
        // soon as its template is there.
        if (item != "food" && item != "water") status.push_back({"broken", item});
    }
    status.push_back({"countdown", "expedition"});
    story.push_back({"countdown", "expedition"});
    for (const char* word : {"nofood", "lowfood", "nowater", "lowwater", "full"}) asked["Ration"].push_back({word});
    for (const char* word : {"tutorial", "nofood", "lowfood", "muchfood", "nowater", "lowwater", "muchwater",
                             "lowitems", "someitems", "manyitems"}) {
        asked["Intro"].push_back({word});
    }
    for (const Words& family : Families()) {
        // Each of the 12 families is asked of both collections, once for the opening and once for
        // the story.
        asked["Intro"].push_back(family);
        story.push_back(family);
    }
    for (const char* danger : {"fallout", "nodanger", "raiders"}) asked["Expedition"].push_back({danger, "status"});
    asked["Expedition"].push_back({"null"});
    asked["Expedition"].push_back({"absence", "padlock"});
    asked["Event"] = {{"expedition"}, {"expedition", "end"}};

    // The endings: the words of the code, and those that the last step of a story or an absence adds.
    std::vector<Words> endings = {{"late"},
                                  {"late", "scavenge"},
                                  {"late", "tutorial"},
                                  {"dead"},
                                  {"dead", "nogoal"},
                                  {"dead", "nogoal", "countdown"},
                                  {"goal"},
                                  {"goal", "army"},
                                  {"goal", "rebuild"},
                                  {"goal", "tutorial"},
                                  {"nogoal"},
                                  {"nogoal", "countdown"},
                                  {"scavenge"},
                                  {"goal", "scavenge"}};
    std::vector<Words> absences;
    for (const auto& [name, record] : byName) {
        Words added;
        bool goal = false;
        for (const EventEffect* effect : EffectsOf(*record)) {
            if (effect->Action() == EEventEffectAction::SET_CONCLUSION_PARAM) added.push_back(effect->Target());
            if (effect->Action() == EEventEffectAction::ACHIEVE_GOAL) goal = true;
        }
        // A record that adds no words to the conclusion brings no ending of its own, even if it
        // achieves a goal; that case is in the fixed list above.
        if (added.empty()) continue;
        // Added after the record's own words. The place makes no difference, as the last check of
        // this test shows that word order is not minded.
        if (goal) added.push_back("goal");
        // An absence ends the game on its own words, and its page is its own text.
        (databases["Absence"].end() !=
                 std::ranges::find(databases["Absence"], record, [](const auto& r) { return r.get(); })
             ? absences
             : endings)
            .push_back(added);
    }
    for (const Words& ending : endings) {
        // The absences are not asked here, only of the story below, since they do not use this
        // collection's pages.
        asked["Outro"].push_back(ending);
        // A game of a single day, as a run alone is, tells no story.
        const bool oneDay =
            std::ranges::any_of(ending, [](const std::string& w) { return w == "late" || w == "scavenge"; });
        // {"goal", "scavenge"} and {"late", "tutorial"} are thus left out of the story, while
        // {"goal", "army"} is asked of it.
        if (!oneDay) story.push_back(ending);
    }
    for (const Words& absence : absences) story.push_back(absence);
    asked["Outro"].push_back({"dayssurvived"});

    for (const auto& [collection, sets] : asked) {
        const auto texts = engine::Assets::Load<TextCollection>("Texts/Shelter/" + collection);
        // Stops before the next line would follow a null pointer.
        ASSERT_TRUE(texts) << collection;
        EXPECT_THAT(Unanswered(*texts, sets), testing::IsEmpty()) << collection;
    }

    // A small collection with gaps, to show that `Unanswered` does report what is missing and that
    // the check above can fail.
    WriteContent("resources/Test/Texts.yaml", R"(type: TextCollection
_texts:
  - {_text: a, _params: [dad, hungry]}
  - {_text: b, _params: [dad, dead, killed, people]}
  - {_text: c, _params: [], _paramCount: 0}
)");
    // Words in another order still find their text, so "hungry dad" and "dad dead people killed"
    // are answered. "dad dead" is not, although the second text contains both words: a text that
    // asks for more than was given does not match. Nor does the text without parameters step in
    // for either gap.
    EXPECT_THAT(
        Unanswered(*engine::Assets::Load<TextCollection>("Test/Texts"),
                   {{"hungry", "dad"}, {"mom", "hungry"}, {"dad", "dead", "people", "killed"}, {"dad", "dead"}}),
        testing::ElementsAre("[mom hungry]", "[dad dead]"));
}
