/*
 * Loads the event records into six databases, looks them up by name or by tags, and keeps the
 * counters and flags that other systems query between days. Initialize must come first: it fills
 * the databases, sets a new game's chances and hooks the start and end of the day. Lookups hand
 * out plain pointers and may take the record out of its database, so finding an event can change
 * what later searches see. The smaller methods guard shared state: goals exclude each other, the
 * countdown schedules the assault, and absence trouble, protection and expeditions each test their
 * own conditions.
 */
#include "shelter/events/EventManager.h"

#include <algorithm>

#include "data/Tags.h"
#include "data/items/Item.h"
#include "data/session/GameSessionData.h"
#include "data/text/TextCollection.h"
#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reflection/Reflection.h"
#include "shelter/TheShelter.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/family/Character.h"

namespace {

/// Only folders inside the packaged records can be named, whatever a save file says.
bool IsSafeFolder(std::string_view folder) {
    // An empty name is refused too; Initialize tells that case apart, since it only means that no
    // custom events were asked for.
    if (folder.empty() || folder.front() == '/' || folder.front() == '\\') return false;
    // A colon would allow a drive prefix such as "C:", which makes a path absolute without a
    // leading slash.
    if (folder.find(':') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= folder.size()) {
        // The clamp to size() is what ends the loop: on the last part find_first_of gives npos,
        // and npos + 1 would wrap round to 0 and start over. With "Events", end is 6 and start
        // becomes 7, past the size.
        const size_t end = std::min(folder.find_first_of("/\\", start), folder.size());
        // Compares whole path parts, so "a..b" passes, while "Mods/../Story" is refused at its
        // second part, which starts at 5 and ends at 7.
        if (folder.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

// The strings are the names under which reflection knows the members, so they must stay put when a
// C++ member is renamed. The running expedition is exposed under two names. GoalAchieved is the
// one property with a setter, and that writes the flag without touching the resolution.
// CurrentEventName is empty on a day without an event.
void EventManager::Describe(engine::TypeBuilder<EventManager>& type) {
    type.Field("_dadHungryParams", &EventManager::_dadHungryParams)
        .Field("_momHungryParams", &EventManager::_momHungryParams)
        .Field("_sonHungryParams", &EventManager::_sonHungryParams)
        .Field("_daughterHungryParams", &EventManager::_daughterHungryParams)
        .Field("_raidersExpeditionParams", &EventManager::_raidersExpeditionParams)
        .Field("_noDangerExpeditionParams", &EventManager::_noDangerExpeditionParams)
        .Field("_falloutExpeditionParams", &EventManager::_falloutExpeditionParams)
        .Field("_daysWithoutExpeditions", &EventManager::_daysWithoutExpeditions)
        .Field("_daysWithoutDecisions", &EventManager::_daysWithoutDecisions)
        .Field("_eventChanceLow", &EventManager::_eventChanceLow)
        .Field("_eventChanceIncrease", &EventManager::_eventChanceIncrease)
        .Field("_reportedEventChanceIncrease", &EventManager::_reportedEventChanceIncrease)
        .Field("_minExpeditionTime", &EventManager::_minExpeditionTime)
        .Field("_maxExpeditionTime", &EventManager::_maxExpeditionTime)
        .Field("_expeditionEnergyDropMin", &EventManager::_expeditionEnergyDropMin)
        .Field("_expeditionEnergyDropMax", &EventManager::_expeditionEnergyDropMax)
        .Field("_minFalloutTime", &EventManager::_minFalloutTime)
        .Field("_maxFalloutTime", &EventManager::_maxFalloutTime)
        .Field("_absenceTroubleChanceIncrease", &EventManager::_absenceTroubleChanceIncrease)
        .Field("_absenceTroubleStartChance", &EventManager::_absenceTroubleStartChance)
        .Field("_chanceToGetSickOnFallout", &EventManager::_chanceToGetSickOnFallout)
        .Field("_chanceToGetSickAfterFallout", &EventManager::_chanceToGetSickAfterFallout)
        .Field("_chanceToBreakExpeditionInventory", &EventManager::_chanceToBreakExpeditionInventory)
        .Field("_endCountdownTimeMin", &EventManager::_endCountdownTimeMin)
        .Field("_endCountdownTimeMax", &EventManager::_endCountdownTimeMax)
        .Field("_endCountdownTimeDrop", &EventManager::_endCountdownTimeDrop)
        .Field("_endCountdownChanceIncrease", &EventManager::_endCountdownChanceIncrease)
        .Field("_earlyStorylineStart", &EventManager::_earlyStorylineStart)
        .Field("_lateStorylineStart", &EventManager::_lateStorylineStart)
        .Field("_expeditionBanditDodgeChance", &EventManager::_expeditionBanditDodgeChance)
        .Field("_expeditionChanceIncrease", &EventManager::_expeditionChanceIncrease)
        .Field("_expeditionChanceIncreasers", &EventManager::_expeditionChanceIncreasers)
        .Field("_introTexts", &EventManager::_introTexts)
        .Field("_outroTexts", &EventManager::_outroTexts)
        .Field("_rationTexts", &EventManager::_rationTexts)
        .Field("_statusTexts", &EventManager::_statusTexts)
        .Field("_shortTexts", &EventManager::_shortTexts)
        .Field("_eventTexts", &EventManager::_eventTexts)
        .Field("_expeditionTexts", &EventManager::_expeditionTexts)
        .Property("GoalAchieved", &EventManager::GoalAchieved, &EventManager::SetGoalAchieved)
        .Property("GoalFailed", &EventManager::GoalFailed)
        .Property("Resolution", &EventManager::Resolution)
        .Property("EndCountdownActive", &EventManager::EndCountdownActive)
        .Property("EndCountdown", &EventManager::EndCountdown)
        .Property("FalloutEndDay", &EventManager::FalloutEndDay)
        .Property("PastEventCount", &EventManager::PastEventCount)
        .Property("YesDecisions", &EventManager::YesDecisions)
        .Property("NoDecisions", &EventManager::NoDecisions)
        .Property("IsExpeditionRunning", &EventManager::IsExpeditionRunning)
        .Property("ExpeditionRunning", &EventManager::IsExpeditionRunning)
        .Property("IsExpeditionPlanned", &EventManager::IsExpeditionPlanned)
        .Property(
            "CurrentEventName",
            [](const EventManager& self) { return self._currentEvent ? self._currentEvent->Name() : std::string(); })
        .Method("GetScheduledEventsList", &EventManager::GetScheduledEventsList)
        .Method("GetStoryEventsList", &EventManager::GetStoryEventsList)
        .Method("GetDecisionEventsList", &EventManager::GetDecisionEventsList)
        .Method("GetPeaceEventsList", &EventManager::GetPeaceEventsList)
        .Method("WasEventRun", &EventManager::WasEventRun)
        .Method("WasEventSuccessful", &EventManager::WasEventSuccessful)
        .Method("IsEventScheduled", &EventManager::IsEventScheduled);
}

// Appends to the database rather than replacing it. The database gets plain pointers, while
// _records shares ownership and keeps each record alive after it leaves its database.
void EventManager::LoadDatabase(Events& database, std::string_view folder, bool countItems) {
    const size_t before = database.size();
    for (auto& record : engine::Assets::LoadAll<SurvivalEvent>(folder, engine::Sharing::Fresh)) {
        // The plain pointer has to be taken before the move on the next line, which leaves
        // `record` empty.
        database.push_back(record.get());
        _records.push_back(std::move(record));
    }
    // Only the records added by this call are pre-initialized. If the database held 3 and 5 were
    // loaded, `before` is 3 and the last five are passed on.
    if (countItems) PreInitializeEvents({database.begin() + static_cast<std::ptrdiff_t>(before), database.end()});
}

void EventManager::PreInitializeEvents(const Events& events) {
    for (SurvivalEvent* event : events) event->PreInitialize();
}

void EventManager::Initialize() {
    GameSessionData& session = TheShelter::Session();
    LoadDatabase(_storyEventDatabase, "Events/Story", true);
    LoadDatabase(_decisionEventDatabase, "Events/Regular", true);
    LoadExpeditionEvents();
    LoadDatabase(_peaceEventDatabase, "Events/Peace", false);
    LoadDatabase(_absenceEventDatabase, "Events/Absence", false);
    const std::string& custom = session.CustomEventsPath();
    // The two failures differ: a refused folder is logged, an empty one is passed over silently.
    // Either way the game goes on with its own events.
    if (IsSafeFolder(custom)) {
        LoadDatabase(_customEvents, custom, true);
    } else if (!custom.empty()) {
        engine::Log::Warning("The events of {} are not among the game's own, and are left out.", custom);
    }

    if (!session.ToLoad()) {
        // The scene may have set where the chance starts; a continued game reads where it had got to.
        _eventChance = _eventChanceLow;
        // The drawn day still counts as fallout, because IsFallout compares with <=.
        _falloutEndDay = engine::Random::Int(_minFalloutTime, _maxFalloutTime);
        const SDifficultyData& difficulty = session.GetCurrentDifficulty();
        // These four replace the values set in the fields, so in a new game the difficulty decides
        // them whatever the scene holds.
        _chanceToGetSickOnFallout = difficulty.ExpeditionSicknessFalloutChance().Value();
        _chanceToGetSickAfterFallout = difficulty.ExpeditionSicknessPostFalloutChance().Value();
        _endCountdownChanceIncrease = difficulty.ExpeditionRaidersFollowChance().Value();
        _chanceToBreakExpeditionInventory = difficulty.ExpeditionInventoryDmgChance().Value();
    }

    // The day's hooks run before anybody else hears of the day: the decision widgets show what they have changed.
    SurvivalControl& control = TheShelter::Control();
    control.OnDayStart.Add(
        this, [this] { RunHook(Tags::ONDAYSTART_EVENT_STR); }, engine::HandlerOrder::First);
    control.OnDayEnd.Add(
        this, [this] { RunHook(Tags::ONDAYEND_EVENT_STR); }, engine::HandlerOrder::First);
}

void EventManager::PostInitialize() {
    // Hands SetEvent the event that is already current, for the sake of the decision panel it
    // shows. The saved state must therefore have been restored before this runs.
    if (TheShelter::Session().ToLoad()) SetEvent(_currentEvent);
}

// Clears the answer directly instead of through SetLastDecisionYes, so the next answer counts as a
// first one and raises ShowNextButton again. The current event, the yes and no totals and the
// member who is away are left alone.
void EventManager::Reset() {
    _survivalEventType = ESurvivalEventType::NONE;
    _lastDecisionYes = EYesAndNoDecision::NONE;
    ForgetItemChoice();
    _lastExpeditionChar = nullptr;
}

void EventManager::ForgetItemChoice() {
    _lastItemUsed = nullptr;
    _lastItemUsedFood = false;
    _lastItemUsedWater = false;
}

// The order settles clashes: a custom event hides a story event of the same name. Pointers to the
// databases are returned, not copies, because the searches erase from them.
std::array<std::pair<EventManager::Events*, EEventDatabaseType>, 6> EventManager::DatabasesInSearchOrder() {
    return {{{&_customEvents, EEventDatabaseType::CUSTOM},
             {&_storyEventDatabase, EEventDatabaseType::STORY},
             {&_decisionEventDatabase, EEventDatabaseType::REGULAR},
             {&_peaceEventDatabase, EEventDatabaseType::PEACE},
             {&_postExpeditionEventDatabase, EEventDatabaseType::POST_EXPEDITIONS},
             {&_absenceEventDatabase, EEventDatabaseType::ABSENCE}}};
}

// Not a plain query: it stamps the event type on the record and may remove it. A second call for a
// record that is removed after use finds another of that name or nothing; use WasEventRun or
// IsEventScheduled just to ask.
SurvivalEvent* EventManager::FindEvent(std::string_view name) {
    for (auto [database, type] : DatabasesInSearchOrder()) {
        if (SurvivalEvent* event = FindEventInCollection(*database, type, name)) return event;
    }
    return nullptr;
}

SurvivalEvent* EventManager::FindEventInCollection(Events& events, EEventDatabaseType eventType,
                                                   std::string_view name) {
    const auto found = std::ranges::find_if(events, [name](const SurvivalEvent* e) { return e->Name() == name; });
    if (found == events.end()) return nullptr;
    SurvivalEvent* event = *found;
    event->SetEventType(eventType);
    // `found` is invalid after the erase, which is why the pointer was copied out first. The
    // record itself lives on in _records.
    if (event->RemoveAfterUse()) events.erase(found);
    return event;
}

SurvivalEvent* EventManager::FindEvent(std::string_view tag1, std::string_view tag2, std::string_view tag3) {
    // The first tag is required, while an empty second or third sets no condition. Without this
    // check, three empty tags would go on to the search with only the first one tested.
    if (tag1.empty()) return nullptr;
    const auto fits = [&](const SurvivalEvent* e) {
        return e->TestTag(tag1) && (tag2.empty() || e->TestTag(tag2)) && (tag3.empty() || e->TestTag(tag3));
    };
    for (auto [database, type] : DatabasesInSearchOrder()) {
        const auto found = std::ranges::find_if(*database, fits);
        if (found == database->end()) continue;
        SurvivalEvent* event = *found;
        event->SetEventType(type);
        // Erased without asking RemoveAfterUse, unlike the search by name, so repeated calls with
        // the same tags work through the matching records one by one.
        database->erase(found);
        return event;
    }
    return nullptr;
}

EventManager::Words EventManager::NamesOfEvents(const Events& events) {
    Words names;
    for (const SurvivalEvent* event : events) names.push_back(event->Name());
    return names;
}

// Entries without a record are skipped. The result points into _pastEvents, so it must not be kept
// across anything that adds to that list.
const EventManager::PastEvent* EventManager::FindFirstRun(std::string_view name) const {
    const auto found =
        std::ranges::find_if(_pastEvents, [name](const PastEvent& e) { return e.Event && e.Event->Name() == name; });
    return found == _pastEvents.end() ? nullptr : &*found;
}

// Also false for an event that never ran; WasEventRun tells the two cases apart. A failed first
// run followed by a successful second one still gives false.
bool EventManager::WasEventSuccessful(std::string_view name) const {
    const PastEvent* first = FindFirstRun(name);
    return first && first->Success;
}

Item* EventManager::LastItemUsed() const {
    return _lastItemUsed.Get();
}

void EventManager::SetLastItemUsed(Item* item) {
    _lastItemUsed = item;
}

void EventManager::SetLastDecisionYes(EYesAndNoDecision decision) {
    // Only the step from no answer to an answer raises the signal, so changing yes to no
    // afterwards does not raise it again. Without a SurvivalControl the decision is still stored.
    if (_lastDecisionYes == EYesAndNoDecision::NONE && decision != EYesAndNoDecision::NONE) {
        if (SurvivalControl* control = SurvivalControl::Find()) control->ShowNextButton.Raise();
    }
    _lastDecisionYes = decision;
}

void EventManager::AddAddedItem(Item* item) {
    if (item) _addedItems.emplace_back(item);
}

void EventManager::AddRemovedItem(Item* item) {
    if (item) _removedItems.emplace_back(item);
}

void EventManager::ResetAddedAndRemoved() {
    _addedItems.clear();
    _removedItems.clear();
    _foodChange = 0;
    _waterChange = 0;
}

bool EventManager::AchieveGoal(EGameResolution type) {
    // A failure, or a loss during absence, bars the goal for good. Achieving it again is allowed:
    // the call returns true and the newer resolution replaces the older.
    if (_goalFailed || _absenceFail) return false;
    _goalAchieved = true;
    _resolution = type;
    return true;
}

bool EventManager::FailGoal(EGameResolution type) {
    if (_absenceFail || _goalAchieved) return false;
    _goalFailed = true;
    _resolution = type;
    return true;
}

bool EventManager::TryToStartCountdown() {
    if (_endCountdownActive) {
        _endCountdownVal -= _endCountdownTimeDrop;
        return true;
    }
    // The chance starts at 0, so the first risky return only raises it. With an increase of 15,
    // three misses bring it to 45 for the fourth try.
    if (engine::Random::Int(0, 100) < _endCountdownChance) {
        StartCountdown();
        return true;
    }
    _endCountdownChance += _endCountdownChanceIncrease;
    return false;
}

void EventManager::StartCountdown() {
    StartCountdown(engine::Random::Int(_endCountdownTimeMin, _endCountdownTimeMax));
}

void EventManager::StartCountdown(int val) {
    _endCountdownActive = true;
    _endCountdownVal = val;
}

void EventManager::UpdateCountdown() {
    if (!_endCountdownActive || _endCountdownVal <= 0) return;
    // The assault is scheduled on the one step from 1 to 0, with -1 standing for today. The
    // countdown stays active at 0, so IsCountdownUp keeps reporting it, while the guard above
    // stops a second scheduling.
    if (--_endCountdownVal == 0) ScheduleEvent(Tags::INVASION_ASSAULT_EVENT_STR, -1);
}

bool EventManager::TryToRunAbsenceEvent(int daysOfAbsence, int daysSurvived) {
    const int draw = engine::Random::Int(0, 100);
    // The limit grows with the time away: at a start of 20 and 15 per day, two days give 50, and a
    // draw of 50 or less means trouble.
    if (draw > _absenceTroubleStartChance + daysOfAbsence * _absenceTroubleChanceIncrease) return false;
    // Checked after the draw, so the padlock is named as protector only when trouble was really
    // due. The result is false because no event ran, just as on a quiet day; IsProtectorItemActive
    // shows the difference.
    if (TheShelter::Session().IsAvailable(Tags::ITEM_PADLOCK, false)) {
        _currentProtectorItem = Tags::ITEM_PADLOCK;
        return false;
    }
    return ExecuteAbsenceEvent(daysSurvived);
}

bool EventManager::ExecuteAbsenceEvent(int daysSurvived, std::string_view forcedEventId) {
    SurvivalEvent* event = forcedEventId.empty() ? SelectNextEvent(_absenceEventDatabase, nullptr)
                                                 : SelectNextEventByName(_absenceEventDatabase, forcedEventId);
    // Reached when no record can be picked or none has the forced name; nothing has been run or
    // changed by this method then.
    if (!event) return false;
    ExecuteEvent(event, daysSurvived);
    return true;
}

void EventManager::ChangeProtection(int delta) {
    // Out-of-range changes are cut off, not refused: 98 plus 5 gives 99, and 1 minus 3 gives 0.
    _eventProtection = std::clamp(_eventProtection + delta, 0, 99);
}

bool EventManager::UseProtection(bool consume) {
    if (_eventProtection <= 0) return false;
    // With `consume` false this only asks, and the count stays as it is.
    if (consume) --_eventProtection;
    return true;
}

bool EventManager::CanRunExpedition() const {
    // The last condition matters late in a game: records can leave the post-expedition database,
    // and once it is empty no one may set out.
    return !IsExpeditionRunning() && TheShelter::Today() >= 2 && !_postExpeditionEventDatabase.empty();
}

bool EventManager::CanPlanExpedition() const {
    if (TheShelter::IsTutorial() || !CanRunExpedition()) return false;
    // With no event today, a plan already made blocks another. With an event, the plan is not
    // looked at, and the event's own two expedition settings decide below.
    if (_expeditionPlanned && !_currentEvent) return false;
    return !_currentEvent || (!_currentEvent->ForceExpedition() && !_currentEvent->PlansExpeditions());
}

bool EventManager::CanExpeditionDodgeBandits(int chanceBonus) const {
    // Draws anew on each call, so ask once per encounter and keep the answer. With the default 25
    // and a bonus of 10, draws below 35 succeed.
    return engine::Random::Int(0, 100) < chanceBonus + _expeditionBanditDodgeChance;
}
