// Going out, and coming back or not.
#include <algorithm>

#include "data/Tags.h"
#include "data/items/Item.h"
#include "data/profile/Profile.h"
#include "data/session/GameSessionData.h"
#include "engine/core/Random.h"
#include "shelter/TheShelter.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/events/EventManager.h"
#include "shelter/events/SupplyLines.h"
#include "shelter/family/Character.h"
#include "shelter/family/CharacterManager.h"
#include "shelter/family/ItemManager.h"
#include "shelter/journal/SurvivalGUI.h"
#include "shelter/journal/widgets/SurvivalInventoryItem.h"

namespace {

using Entry = EJournalTextEntryType;

constexpr int DOOR_SOUND_PRIORITY = 999;
constexpr int STORY_PRIORITY = 100;
// Beats every draw from 0 to 99 in IsComingBackFromExpedition, so only a negative bonus can make
// the roll fail in the tutorial.
constexpr int TUTORIAL_RETURN_CHANCE = 100;
/// What somebody who caught a sickness outside is left with at worst.
constexpr int SICK_RETURN_HEALTH = 15;
// Asks for silence, unlike an empty return message, which TellOfReturn replaces with a generated
// text.
constexpr char NONE_TEXT[] = "none";
constexpr char POST_EXPEDITION_EVENT[] = "PostExpedition";
constexpr char DOOR_CLOSE_SOUND[] = "BunkerDoorClose";
constexpr char DOOR_OPEN_SOUND[] = "BunkerDoorOpen";

// Gives null for anybody but these four, and GoOnExpedition then skips the personal record.
const char* RecordOfExpeditions(std::string_view member) {
    if (member == Tags::ITEM_DAD) return Tags::RECORD_DAD_EXPEDITION;
    if (member == Tags::ITEM_MOM) return Tags::RECORD_MOM_EXPEDITION;
    if (member == Tags::ITEM_SON) return Tags::RECORD_SON_EXPEDITION;
    if (member == Tags::ITEM_DAUGHTER) return Tags::RECORD_DAUGHTER_EXPEDITION;
    return nullptr;
}

bool SaysSomething(const std::optional<std::string>& text) {
    return text && !text->empty() && *text != NONE_TEXT;
}

std::string IconOf(std::string_view name) {
    const Item* item = TheShelter::Items().GetItemTemplate(name);
    return item ? item->IconName() : std::string(name);
}

}  // namespace

// Draws the length of the trip, announces it and packs what lies in the inventory slots. The three
// flags hold for this one trip: the return reads them to leave out the event, the dangers or the
// door sound.
void Character::GoOnExpedition(int minDays, int maxDays, bool ignoreExpeditionEvent, bool ignoreExpeditionRisks,
                               bool forcedExpedition) {
    TheShelter::Session().Conclusion().AddExpeditionCount(1);
    TheShelter::Player().AddRecord(Tags::RECORD_EXPEDITIONS_UNDERTAKEN, 1);
    if (!forcedExpedition) TheShelter::Control().SetEndDaySound(DOOR_CLOSE_SOUND, DOOR_SOUND_PRIORITY);
    EventManager& events = TheShelter::Events();
    events.SetCurrentExpeditionChar(this);

    _ignoreExpeditionEvent = ignoreExpeditionEvent;
    _ignoreExpeditionRisks = ignoreExpeditionRisks;
    _forcedExpedition = forcedExpedition;
    _awayOnExpedition = true;
    HideThoughts();
    ++_expeditionCount;
    // Int leaves out its upper bound, hence the + 1: 3 and 5 give 3, 4 or 5 days. A delay may
    // change _returnInDays later, while _expeditionTime keeps the drawn length for
    // PayForExpedition.
    _returnInDays = _expeditionTime = engine::Random::Int(minDays, maxDays + 1);

    if (SaysSomething(events.NextExpeditionStartMsg())) {
        TheShelter::Gui().InsertTextEntry(*events.NextExpeditionStartMsg(), Entry::EXPEDITION_START_MESSAGE, 2, 0,
                                          Entry::NONE, Entry::WILDCARD);
    }
    TakeEquipment();
    if (!_inventory.empty()) {
        _reportInventory = true;
        _reportReturnInventory = false;
    }
    if (const char* record = RecordOfExpeditions(_name)) TheShelter::Player().AddRecord(record, 1);
}

// Takes each packed item out of the shelter's stock, which is why UnpackEquipment has to add it
// again. The slot is cleared last, after its name has been copied.
void Character::TakeEquipment() {
    for (const engine::Ref<SurvivalInventoryItem>& slot : TheShelter::Gui().InventoryItems()) {
        if (!slot || slot->ItemName().empty()) continue;
        const std::string name = slot->ItemName();
        _inventory.push_back(name);
        TheShelter::Session().UseAvailableItem(name, false);
        slot->Clear();
    }
}

// Adds a random base to the mean of health, energy and sanity. With a base of 10, values of 90, 60
// and 30 and a bonus of 5, the limit is 10 + 60 + 5 = 75, so draws from 0 to 74 succeed.
// Protection is asked for only after a failed draw.
bool Character::IsComingBackFromExpedition(int chanceBonus) const {
    int chance = TUTORIAL_RETURN_CHANCE;
    if (!TheShelter::IsTutorial()) {
        const CharacterManager& manager = TheShelter::Family();
        chance = engine::Random::Int(manager.ExpeditionChanceMin(), manager.ExpeditionChanceMax()) +
                 (_health + _energy + _sanity) / 3;
    }
    if (_special) return true;
    if (engine::Random::Int(0, 100) < chance + chanceBonus) return true;
    return TheShelter::Events().CanUseProtection();
}

// Changes only the day of return. The bool overload settles the outcome, so the type of the
// argument decides which of the two runs.
bool Character::ComeBackFromExpedition(int delay) {
    if (!_awayOnExpedition) return false;
    _returnInDays = delay;
    return true;
}

// Ends the trip without an outcome: no roll, no event, no cost and no day of return. The event
// manager's pointer is cleared only if it is this member, since it may point to somebody else.
void Character::TerminateExpedition() {
    if (!_awayOnExpedition) return;
    EventManager& events = TheShelter::Events();
    if (events.CurrentExpeditionChar() == this) events.SetCurrentExpeditionChar(nullptr);
    _awayOnExpedition = false;
    _forcedExpedition = false;
    _returnInDays = 0;
    _expeditionTime = 0;
}

void Character::ComeBackFromExpedition(bool autoFail) {
    if (!_awayOnExpedition) return;
    EventManager& events = TheShelter::Events();
    _returnInDays = 0;
    _lastExpeditionReturnDay = TheShelter::Today();
    events.SetPrevExpeditionChar(this);

    // Bonus and messages are taken and reset before the outcome is known, so they count for one
    // return only, even if the member is lost. An empty return message stands for the generated
    // text.
    int bonus = events.NextExpeditionReturnChanceBonus();
    events.SetNextExpeditionReturnChanceBonus(0);
    std::optional<std::string> message = events.NextExpeditionReturnMsg();
    events.SetNextExpeditionReturnMsg(std::string());
    events.SetNextExpeditionStartMsg(std::nullopt);
    // Read before ComeHome, because TellOfReturn may use up the protector item and the expedition
    // event still needs the earlier answer.
    const bool isProtected = events.CanUseProtection();
    for (const std::string& increaser : events.ExpeditionChanceIncreasers()) {
        if (HasInInventory(increaser)) bonus += events.ExpeditionChanceIncrease();
    }

    // If SetDead returns false, the capture does not count and the ordinary roll below decides.
    if (IsCaptured(bonus, isProtected) && SetDead(EDeathReason::CAPTURED_ON_EXPEDITION)) {
        // Nothing of the return happens.
    } else if (autoFail || (!IsComingBackFromExpedition(bonus) && !_ignoreExpeditionRisks)) {
        // Reached by autoFail even when risks are ignored; otherwise only a failed roll with the
        // risks in force leads here.
        SetDead(EDeathReason::LOST_ON_EXPEDITION);
        _awayOnExpedition = false;
    } else {
        ComeHome(message, isProtected);
    }

    // An event in ComeHome may have killed the member, so _dead is tested again. Update demands
    // the flag, but its answer is not used here.
    if (!_dead) {
        bool unused = false;
        Update(TheShelter::Today(), TheShelter::Family(), unused);
    }
    _ignoreExpeditionRisks = false;
    _forcedExpedition = false;
    events.SetCurrentExpeditionChar(nullptr);
}

bool Character::IsCaptured(int bonus, bool isProtected) const {
    if (_special || _ignoreExpeditionRisks || !TheShelter::Events().IsCountdownUp()) return false;
    const bool dodged = TheShelter::Events().CanExpeditionDodgeBandits(bonus);
    return !isProtected && !dodged;
}

// The order matters: the event may kill, and then nothing is paid, unpacked or counted as a
// success. PayForExpedition must see the gas mask before BreakEquipment can remove it, and broken
// items must leave _inventory before the rest is unpacked.
void Character::ComeHome(const std::optional<std::string>& message, bool isProtected) {
    TellOfReturn(message);
    RunExpeditionEvents(isProtected);
    if (_dead) return;
    if (!_forcedExpedition) TheShelter::Control().SetStartDaySound(DOOR_OPEN_SOUND, DOOR_SOUND_PRIORITY);
    if (!_ignoreExpeditionRisks) PayForExpedition();
    _daysSinceWater = 0;
    BreakEquipment();
    UnpackEquipment();
    _inventory.clear();
    TheShelter::Session().Conclusion().AddSuccessfulExpeditions(1);
}

void Character::TellOfReturn(const std::optional<std::string>& message) const {
    EventManager& events = TheShelter::Events();
    SurvivalGUI& gui = TheShelter::Gui();
    std::string text;
    // An empty message gets the generated text, "none" or no message stays silent, and anything
    // else is shown as it is.
    if (message && message->empty()) {
        text = events.GetStatusInfo(_expeditionReturnParams, false);
    } else if (message && *message != NONE_TEXT) {
        text = *message;
    }
    if (!text.empty()) gui.AddTextEntry(text, Entry::EXPEDITION_RETURN_MESSAGE, 2, 0);

    if (events.IsProtectorItemActive()) {
        if (const Item* padlock = TheShelter::Items().GetItemTemplate(events.CurrentProtectorItem())) {
            gui.AddTextEntry(events.GetExpeditionInfo(Words{"absence", "padlock"}, false), Entry::EXPEDITION_REPORT, 1,
                             0);
            if (TheShelter::Session().UseAvailableItem(padlock->SurvivalName(), false)) {
                gui.AddTextEntry(SupplyLines::Text(SupplyLines::Change::Loss, 1, padlock->IconName()),
                                 Entry::SUPPLY_INFO, 3, 0);
                events.ResetCurrentProtectorItem();
            }
        }
    }
    // The test order keeps a trip without risks from even trying to start the countdown.
    if (!_ignoreExpeditionRisks && events.TryToStartCountdown()) {
        gui.AddTextEntry(events.GetStatusInfo(_expeditionNoticedParams, false), Entry::EXPEDITION_REPORT, 2, 0);
        events.RecordStory(events.GetParametrisedShortStoryEntry(_expeditionNoticedParams), TheShelter::Today(),
                           STORY_PRIORITY);
    }
}

void Character::RunExpeditionEvents(bool isProtected) {
    // Cleared before the events run, so that they find the member at home and IsCharAvailable no
    // longer rejects them for being away.
    _awayOnExpedition = false;
    if (!_ignoreExpeditionEvent) {
        EventManager& events = TheShelter::Events();
        const int today = TheShelter::Today();
        const EventRunOptions options{
            .useDescriptionIfEffects = true, .protection = isProtected, .forceInitialize = false};
        SurvivalEvent* found = events.SelectNextExpeditionEvent();
        const int effects = found ? events.ExecuteEvent(found, today, options) : 0;
        if (SurvivalEvent* post = events.FindEvent(POST_EXPEDITION_EVENT)) events.ExecuteEvent(post, today, options);
        // Only the selected event counts here. If it had no effects, or none was found, the
        // closing text appears even when the follow-up event did something.
        if (effects == 0) {
            TheShelter::Gui().AddTextEntry(events.GetExpeditionEndInfo(_expeditionEndParams, false),
                                           Entry::EXPEDITION_REPORT, 2, 0);
        }
    }
    _ignoreExpeditionEvent = false;
}

void Character::PayForExpedition() {
    using engine::Random;
    const EventManager& events = TheShelter::Events();
    const CharacterManager& manager = TheShelter::Family();
    ChangeEnergy(Random::Int(events.ExpeditionEnergyDropMin(), events.ExpeditionEnergyDropMax()));

    // Looks at the day reached by counting back the drawn length: on day 20, after a trip of 5,
    // that is day 15.
    int sickChance = events.IsFallout(TheShelter::Today() - _expeditionTime) ? events.ChanceToGetSickOnFallout()
                                                                             : events.ChanceToGetSickAfterFallout();
    if (HasInInventory(Tags::ITEM_GASMASK)) sickChance = 0;
    if (TheShelter::Chance(sickChance) && !_sick) {
        // The settings are amounts to lose, so they are negated and sorted for Int: 5 and 15
        // become -15 and -5, which gives a change from -15 to -6.
        const int a = -manager.ExpeditionSickHealthDecreaseMax();
        const int b = -manager.ExpeditionSickHealthDecreaseMin();
        ChangeHealth(Random::Int(std::min(a, b), std::max(a, b)));
        if (_health == 0) _health = SICK_RETURN_HEALTH;
    }
    // The whole trip counts as days without food, whereas ComeHome sets the days without water to
    // 0.
    _daysSinceFood = _expeditionTime;
    _hunger = _hungerLevel;
}

void Character::BreakEquipment() {
    GameSessionData& session = TheShelter::Session();
    EventManager& events = TheShelter::Events();
    SurvivalGUI& gui = TheShelter::Gui();
    // Runs backwards, so that erasing an entry does not shift those still to be visited.
    for (int i = static_cast<int>(_inventory.size()) - 1; i >= 0; --i) {
        if (!TheShelter::Chance(events.ChanceToBreakExpeditionInventory())) continue;
        const std::string name = _inventory[i];
        const Item* item = TheShelter::Items().GetItemTemplate(name);
        // An item without a template, or one that the shelter has in stock again, is never broken.
        if (!item || session.IsAvailable(name, false)) continue;
        _inventory.erase(_inventory.begin() + i);
        if (session.CanBeDamaged(name)) session.AddDamagedItem(name, 1);
        gui.AddTextEntry(events.GetStatusInfo(Words{"broken", name}, false), Entry::EXPEDITION_DAMAGED_INVENTORY, 1, 0);
        gui.AddTextEntry(SupplyLines::Text(SupplyLines::Change::Loss, 1, item->IconName()), Entry::SUPPLY_INFO, 3, 0);
    }
}

// Adds back only what the stock lacks, so an item obtained in the meantime is neither doubled nor
// reported as a gain.
void Character::UnpackEquipment() {
    GameSessionData& session = TheShelter::Session();
    for (const std::string& name : _inventory) {
        if (session.IsAvailable(name, false)) continue;
        session.AddAvailableItem(name, 1, false);
        TheShelter::Gui().InsertTextEntry(SupplyLines::Text(SupplyLines::Change::Gain, 1, IconOf(name)),
                                          Entry::SUPPLY_INFO, 0, SupplyLines::TRAILING_SPACES,
                                          Entry::EXPEDITION_RETURN_MESSAGE, Entry::WILDCARD);
    }
}
