// The journal's morning report: on the first day what the family found, on later days how each member is doing.
#include <algorithm>

#include "data/Tags.h"
#include "data/items/Item.h"
#include "data/session/GameSessionData.h"
#include "data/setups/GameSetup.h"
#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/events/EventManager.h"
#include "shelter/family/Character.h"
#include "shelter/family/CharacterManager.h"
#include "shelter/family/ItemManager.h"
#include "shelter/family/RationManager.h"
#include "shelter/journal/SurvivalGUI.h"

namespace {

using Type = EJournalTextEntryType;

constexpr int SUPPLY_SPACES = 2;

// Supplies are fractions, and repeated subtraction may leave a tiny remainder where zero is meant.
// A rest of 0.000001 counts as nothing, while 0.25 does not.
bool IsNearlyZero(float value) {
    return std::abs(value) < 1e-5f;
}

std::string IconLine(std::string_view icon) {
    return engine::Format(Tags::SUPPLY_INFO_FORMAT, Tags::SUPPLY_INFO_ADD, 1, icon);
}

}  // namespace

// Takes one of three ways: nothing while the session is marked for loading, the intro on day one,
// and otherwise the family followed by any shortage of food or water.
void SurvivalControl::GenerateStatusInfo() {
    const GameSessionData& session = Data();
    if (session.ToLoad()) return;
    if (session.DaysSurvived() == 1) {
        GenerateIntro();
        return;
    }
    // Reports for the living are appended in this order; a death is inserted by
    // GenerateCharacterStatus instead and need not follow it.
    for (const char* name : {"daughter", "son", "mom", "dad"}) GenerateCharacterStatus(name, false, false, false);

    const float food = _rationManager->Food();
    // A supply exactly at the threshold already counts as low. Above it no line is written, so
    // silence tells the player that there is enough.
    if (food <= static_cast<float>(_rationManager->LowFoodValue())) {
        const char* key = IsNearlyZero(food) ? "nofood" : "lowfood";
        _survivalGUI->AddTextEntry(_eventManager->GetStatusInfo({key}, false), Type::FOOD_REPORT, 0, 0);
    }
    const float water = _rationManager->Water();
    if (water <= static_cast<float>(_rationManager->LowWaterValue())) {
        const char* key = IsNearlyZero(water) ? "nowater" : "lowwater";
        _survivalGUI->AddTextEntry(_eventManager->GetStatusInfo({key}, false), Type::WATER_REPORT, 0, 0);
    }
}

void SurvivalControl::GenerateIntro() {
    const GameSessionData& session = Data();
    SurvivalGUI& gui = *_survivalGUI;
    // The tutorial has one text of its own and skips family, stock and supplies.
    if (GameType() == EGameType::TUTORIAL) {
        gui.AddTextEntry(_eventManager->GetIntroInfo({"tutorial"}, false), Type::INTRO_TEXT, 0, 0);
        return;
    }

    Words family;
    for (const char* name : {"dad", "mom", "daughter", "son"}) {
        const Character* member = _characterManager->GetCharacter(name, false);
        // Only the living are named. The same list picks both the intro text and the short story,
        // so the two tell of the same people.
        if (member && !member->Dead()) family.emplace_back(name);
    }
    gui.AddTextEntry(_eventManager->GetIntroInfo(family, false), Type::INTRO_TEXT, 2, 0);
    _eventManager->RecordStory(_eventManager->GetParametrisedShortStoryEntry(family), 1, 100);

    // An empty stock is left out completely, since ReportStock writes its heading before it looks
    // at the contents.
    if (!session.ShelterStock().empty()) ReportStock("shelterstock", session.ShelterStock());
    if (!session.SuitcaseStock().empty()) ReportStock("suitcasestock", session.SuitcaseStock());

    const float food = _rationManager->Food();
    // Unlike the later reports, the intro has a line for plenty too. With a threshold of 3, an
    // amount of 0 gives nofood, 2 gives lowfood and 3 gives muchfood.
    const char* foodKey = IsNearlyZero(food)                                          ? "nofood"
                          : food < static_cast<float>(_rationManager->LowFoodValue()) ? "lowfood"
                                                                                      : "muchfood";
    gui.AddTextEntry(_eventManager->GetIntroInfo({foodKey}, false), Type::INTRO_TEXT, 2, 0);
    const float water = _rationManager->Water();
    const char* waterKey = IsNearlyZero(water)                                           ? "nowater"
                           : water < static_cast<float>(_rationManager->LowWaterValue()) ? "lowwater"
                                                                                         : "muchwater";
    gui.AddTextEntry(_eventManager->GetIntroInfo({waterKey}, false), Type::INTRO_TEXT, 2, 0);

    // Everything that the run brought in counts, the family among it; what the shelter held already does not.
    const int collected = session.TotalCollectedItems();
    // Both limits must be exceeded, not just reached. With limits of 10 and 5, a count of 11 is
    // many, 10 is some and 5 is low.
    const char* itemsKey = collected > _itemManager->ManyItemsValue()   ? Tags::PARAM_MANYITEMS
                           : collected > _itemManager->SomeItemsValue() ? Tags::PARAM_SOMEITEMS
                                                                        : Tags::PARAM_LOWITEMS;
    gui.AddTextEntry(_eventManager->GetIntroInfo({itemsKey}, false), Type::INTRO_TEXT, 2, 0);
}

// Writes the heading, then a line for each item as it comes. Food and water are only noted on the
// way and get one line each at the end, so a stock that names food twice and one other item gives
// that item's line and a single food line.
void SurvivalControl::ReportStock(std::string_view heading, const Words& stock) {
    SurvivalGUI& gui = *_survivalGUI;
    gui.AddTextEntry(_eventManager->GetStatusInfo({std::string(heading)}, false), Type::INTRO_TEXT, 1, 0);
    bool food = false;
    bool water = false;
    for (const std::string& name : stock) {
        if (name == Tags::ITEM_FOOD) {
            food = true;
        } else if (name == Tags::ITEM_WATER) {
            water = true;
        } else if (const Item* item = _itemManager->GetItemTemplate(name)) {
            gui.AddTextEntry(IconLine(item->IconName()), Type::SUPPLY_INFO, 0, SUPPLY_SPACES);
        }
    }
    if (food) gui.AddTextEntry(IconLine(Tags::FOOD_ICON), Type::SUPPLY_INFO, 0, SUPPLY_SPACES);
    if (water) gui.AddTextEntry(IconLine(Tags::WATER_ICON), Type::SUPPLY_INFO, 0, SUPPLY_SPACES);
}

// Writes everything new about one member and returns whether a report was made. Each pass of the
// loop adds one entry, and GenerateStatusConfiguration fills in its keys and says whether another
// pass should follow.
bool SurvivalControl::GenerateCharacterStatus(std::string_view charName, bool onlyDeath, bool forceAppend,
                                              bool localized) {
    Character* member = _characterManager->GetCharacter(charName, false);
    // A dead member is reported only while the death is still news; after that the journal keeps
    // quiet about them.
    if (!member || (member->Dead() && !member->DeadChanged())) return false;
    if (member->IgnoreNextStatusUpdate()) {
        // The skip lasts for one report only, so the flag is cleared as soon as it has been used.
        member->SetIgnoreNextStatusUpdate(false);
        member->ResetChanges();
        return false;
    }

    SurvivalGUI& gui = *_survivalGUI;
    int reported = 0;
    for (bool more = true; more;) {
        Words keys{std::string(charName)};
        if (member->DeadChanged()) {
            ++reported;
        } else if (onlyDeath) {
            // When only deaths are wanted, a member without a new one leaves here, before status
            // keys are generated or text is added.
            return false;
        }
        more = member->GenerateStatusConfiguration(keys, true);
        if (more) {
            // Counts what there was to tell, so that the lasting conditions below are considered
            // only when nothing at all has changed.
            ++reported;
        } else if (reported == 0 && !member->Dead() && !member->Gone() && !member->AwayOnExpedition()) {
            bool stillCrazy = false;
            // Lasting conditions come up in about half of the reports, so that the journal does
            // not repeat itself each morning.
            if (member->Crazy() && engine::Random::Int(0, 100) < 50) {
                keys.emplace_back(Tags::PARAM_STILLCRAZY);
                stillCrazy = true;
            }
            // Madness and sickness can share an entry, but a wound or "no change" is written only
            // if neither was mentioned. For a mad and sick member, draws of 30 and 70 give just
            // the madness; draws of 70 and 70 go on to the wound, and without one to no change.
            if (member->Sick() && engine::Random::Int(0, 100) < 50) {
                keys.emplace_back(Tags::PARAM_STILLSICK);
            } else if (!stillCrazy) {
                const bool hurt = member->Hurt() && engine::Random::Int(0, 100) < 50;
                keys.emplace_back(hurt ? Tags::PARAM_STILLHURT : Tags::PARAM_NOCHANGE);
            }
        }
        const std::string text = _eventManager->GetStatusInfo(keys, localized);
        // The living are added at the end, whereas a death is inserted by entry type unless the
        // caller insists on appending.
        if (forceAppend || !member->Dead()) {
            gui.AddTextEntry(text, Type::CHAR_REPORT, 1, 0);
        } else {
            gui.InsertTextEntry(text, Type::CHAR_REPORT, 2, 0, Type::NONE, Type::WILDCARD);
        }
    }

    // Comes after the loop because the inventory lines are placed by reference to expedition
    // messages, which should be in the journal by then.
    if (member->ReportInventory()) ReportInventory(*member);
    gui.UpdateLastTextEntry(2);
    return true;
}

void SurvivalControl::ReportInventory(Character& member) {
    SurvivalGUI& gui = *_survivalGUI;
    // Read once and kept, as it decides the heading, the form of the lines and whether the
    // inventory is emptied at the end.
    const bool returning = member.ReportReturnInventory();
    if (!returning) {
        // The heading has to go in before the items, since their lines are inserted with its entry
        // type as the reference.
        gui.InsertTextEntry(Tags::EXPEDITION_EQUIPMENT_STR, Type::EXPEDITION_EQUIPPED_INVENTORY, 1, 0,
                            Type::EXPEDITION_START_MESSAGE, Type::WILDCARD);
    }
    for (const std::string& name : member.Inventory()) {
        const Item* item = _itemManager->GetItemTemplate(name);
        if (!item) continue;
        if (returning) {
            gui.InsertTextEntry(IconLine(item->IconName()), Type::SUPPLY_INFO, 0, SUPPLY_SPACES,
                                Type::EXPEDITION_RETURN_MESSAGE, Type::WILDCARD);
        } else {
            gui.InsertTextEntry(engine::Format(Tags::SUPPLY_INFO_FORMAT_SIMPLE, item->IconName()), Type::SUPPLY_INFO, 0,
                                SUPPLY_SPACES, Type::EXPEDITION_EQUIPPED_INVENTORY, Type::WILDCARD);
        }
    }
    // Emptied only on return, and only after the loop has read it. A member who is setting out
    // keeps the items for the journey.
    if (returning) member.ClearInventory();
    // GenerateCharacterStatus looks at this flag on every report, so without clearing it the same
    // list would be written again.
    member.SetReportInventory(false);
}

// The text is written straight into the string held by the GUI, and the caller gets a reference to
// that string, not a copy. Without a current event no doodle is shown, but the text is still
// requested.
const std::string& SurvivalControl::GetEventInfo() {
    if (const SurvivalEvent* event = _eventManager->CurrentEvent()) {
        _survivalGUI->ShowEventDoodle(event->GetRandomDoodle());
    }
    std::string& text = _survivalGUI->EventText();
    _eventManager->GetEventInfo(text);
    return text;
}

void SurvivalControl::GenerateEndInfo() {
    _eventManager->GenerateOutroInfo();
}

void SurvivalControl::UpdateExpeditionInfo() {
    std::string& general = _survivalGUI->ExpeditionText();
    // The reference leads to the GUI's own text, so the day's information is added behind whatever
    // it already holds.
    general += _eventManager->GetExpeditionInfo(Data().DaysSurvived());
    _survivalGUI->SetExpeditionText(
        general, _eventManager->GetExpeditionInfoCharacter("dad"), _eventManager->GetExpeditionInfoCharacter("mom"),
        _eventManager->GetExpeditionInfoCharacter("daughter"), _eventManager->GetExpeditionInfoCharacter("son"));
}
