// How the event manager picks each day's event, and keeps the schedule.
#include <algorithm>

#include "data/Tags.h"
#include "data/items/Item.h"
#include "data/session/GameSessionData.h"
#include "engine/core/Random.h"
#include "shelter/TheShelter.h"
#include "shelter/events/EventManager.h"
#include "shelter/family/ItemManager.h"
#include "shelter/journal/SurvivalGUI.h"

namespace {

/// How many of the newest past events, beyond the newest itself, a random pick stays clear of.
constexpr int PREVIOUS_EVENTS_TESTED = 3;

}  // namespace

// A planned expedition takes the whole day: the expedition panel is asked for, and neither the
// custom events, the schedule nor the random draw is touched.
void EventManager::SelectEventWithExpeditionPlanning(bool skipDecisions, int day, bool preRun) {
    if (_expeditionPlanned) {
        SetEvent(nullptr);
        return;
    }
    // The sources are tried in order and the first that yields an event ends the search. On a day
    // with a custom event the schedule is therefore not looked at, and nothing in it recurs or
    // expires that day.
    if (!TakeCustomEvent() && !TakeScheduledEvent(day)) TakeRandomEvent(skipDecisions, false);
    if (_currentEvent && preRun) _currentEvent->PreExecute();
}

void EventManager::SelectEvent(bool skipDecisions, bool skipExpeditions, int day, bool preRun) {
    // Only the random draw uses this, to decide what a day without a decision becomes. With
    // _daysWithoutExpeditions at 5, day 6 is the first that can offer an expedition.
    const bool quietDayIsExpedition = !skipExpeditions && day > _daysWithoutExpeditions && CanRunExpedition();
    if (!TakeCustomEvent() && !TakeScheduledEvent(day)) TakeRandomEvent(skipDecisions, quietDayIsExpedition);
    if (_currentEvent && preRun) _currentEvent->PreExecute();
}

// The head is served first. One that is not removed after use stays at the front, so it is taken
// again on the next call and those behind it wait.
bool EventManager::TakeCustomEvent() {
    if (_customEvents.empty()) return false;
    SurvivalEvent* head = _customEvents.front();
    if (head->RemoveAfterUse()) _customEvents.erase(_customEvents.begin());
    SetEvent(head);
    return true;
}

bool EventManager::TakeScheduledEvent(int day) {
    // Highest priority first. The sort is stable, so events of equal priority keep the order they
    // already had in the list.
    std::ranges::stable_sort(_scheduledEvents, std::ranges::greater(), &SurvivalEvent::RecordPriority);

    SurvivalEvent* chosen = nullptr;
    // The index moves on only when nothing was erased at it. Say A (once), B (recurring) and C
    // (once) all pass, in that order: A becomes the day's event and leaves the list, B is put off
    // to its next turn, and C stays as it is and can be chosen another day.
    for (size_t i = 0; i < _scheduledEvents.size();) {
        SurvivalEvent* event = _scheduledEvents[i];
        if (!event->Test(day)) {
            ++i;
            continue;
        }
        if (!chosen) {
            chosen = event;
            SetEvent(event);
            if (!event->IsRecurring()) {
                _scheduledEvents.erase(_scheduledEvents.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
        }
        // A later one loses its turn; one that recurs waits for its next.
        if (event->IsRecurring()) event->ScheduleRecurrence(day);
        ++i;
    }

    // Runs after the choice, so an event still gets its chance on this day before it is dropped.
    // Going from the back keeps the indexes still to be visited valid after an erase.
    for (size_t i = _scheduledEvents.size(); i-- > 0;) {
        const SurvivalEvent* event = _scheduledEvents[i];
        if (event->CanExpire() && event->HasExpired(day)) {
            _scheduledEvents.erase(_scheduledEvents.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return chosen != nullptr;
}

void EventManager::TakeRandomEvent(bool skipDecisions, bool quietDayIsExpedition) {
    // The upper bound is exclusive, so the draw is 0 to 99 and a chance of 30 wins on 30 of the
    // 100 values. It is drawn before the tests, so the generator moves on by one step here even
    // when decisions are skipped.
    const int draw = engine::Random::Int(0, 100);
    if (skipDecisions || TheShelter::Today() <= _daysWithoutDecisions || draw >= _eventChance) {
        if (quietDayIsExpedition) {
            SetEvent(nullptr);
        } else {
            TakePeaceEvent();
        }
        // Each day without a decision raises the chance for the next, and it falls back to
        // _eventChanceLow once a draw succeeds.
        _eventChance += _eventChanceIncrease;
        return;
    }

    _eventChance = _eventChanceLow;
    // The chance is already reset at this point, so the draw counts as spent even if no decision
    // event fits and a peace event takes the day.
    SurvivalEvent* pick = SelectNextDecisionEvent(DrawReportedItem());
    if (pick) {
        SetEvent(pick);
    } else {
        TakePeaceEvent();
    }
}

void EventManager::TakePeaceEvent() {
    SurvivalEvent* pick = SelectNextPeaceEvent();
    // Set before SetEvent, which reads it: a peace event that lists items must not open the item
    // panel.
    _survivalEventType = ESurvivalEventType::PEACE_EVENT;
    SetEvent(pick);
}

// Picks the item that the day's decision event should be about, or null for no such demand. The
// chance grows with each miss and drops to 0 on a hit. At 0 no draw can succeed, so at least one
// miss follows each hit. The oldest report is used up on a hit, whether or not an event for it is
// found afterwards.
const Item* EventManager::DrawReportedItem() {
    std::vector<std::string>& reported = TheShelter::Session().ReportedItems();
    if (reported.empty()) return nullptr;
    if (engine::Random::Int(0, 100) >= _reportedEventChance) {
        _reportedEventChance += _reportedEventChanceIncrease;
        return nullptr;
    }
    _reportedEventChance = 0;
    const Item* item = TheShelter::Items().GetItemTemplate(reported.front());
    reported.erase(reported.begin());
    return item;
}

// Prepares the event, works out its type and opens the matching panel. Null asks for an
// expedition, as does a record that forces one. Initialize comes first because it fills in the
// items that are counted below.
void EventManager::SetEvent(SurvivalEvent* event) {
    if (event) event->Initialize();
    SurvivalGUI& gui = TheShelter::Gui();

    if (!event || event->ForceExpedition()) {
        _survivalEventType = ESurvivalEventType::EXPEDITION_EVENT;
        if (event) _currentEvent = event;
        // Nobody more can leave while somebody is away.
        if (!IsExpeditionRunning()) gui.ShowEventExpeditionPanel(true, false, nullptr);
        return;
    }
    _currentEvent = event;
    // A yes or no question wins over a list of items, so an event that has both shows the yes and
    // no panel.
    if (event->YesAndNoDecision()) {
        _survivalEventType = ESurvivalEventType::YES_NO_EVENT;
        gui.ShowEventYesNoDecisionPanel(true);
    } else if (_survivalEventType != ESurvivalEventType::PEACE_EVENT && event->ItemCount() > 0) {
        _survivalEventType = ESurvivalEventType::ITEM_EVENT;
        gui.PopulateEventItemPanel(event);
        gui.ShowEventItemDecisionPanel(true, false, nullptr, false, false);
    } else {
        _survivalEventType = ESurvivalEventType::PEACE_EVENT;
    }
}

SurvivalEvent* EventManager::SelectNextDecisionEvent(const Item* itemRequired) {
    return SelectNextEvent(_decisionEventDatabase, itemRequired);
}

SurvivalEvent* EventManager::SelectNextExpeditionEvent() {
    return SelectNextEvent(_postExpeditionEventDatabase, nullptr);
}

SurvivalEvent* EventManager::SelectNextPeaceEvent() {
    return SelectNextEvent(_peaceEventDatabase, nullptr);
}

// Starts at a random place and goes once round the list, so each candidate is looked at no more
// than once: with 5 events and a start of 3 the order is 3, 4, 0, 1, 2. Null means that the list
// is empty or nothing in it fits today.
SurvivalEvent* EventManager::SelectNextEvent(Events& events, const Item* itemRequired) {
    if (events.empty()) return nullptr;
    const int day = TheShelter::Today();
    const bool anyPast = !_pastEvents.empty();
    const int count = static_cast<int>(events.size());
    const int start = engine::Random::Int(0, count);

    for (int step = 0; step < count; ++step) {
        const auto index = static_cast<size_t>((start + step) % count);
        SurvivalEvent* candidate = events[index];
        // Without a required item each candidate matches at once and the loop below does not run.
        bool itemMatch = !itemRequired;
        for (int i = 0; !itemMatch && i < candidate->ItemCount(); ++i) {
            itemMatch = candidate->GetItem(i) == itemRequired->SurvivalName();
        }
        if (anyPast && !TestPreviousEvents(*candidate)) continue;
        if (!itemMatch || !candidate->Test(day) || !candidate->CanBeRandomlyChosen()) continue;
        // Erasing makes the count and the index stale, which is harmless only because the function
        // returns straight away. The candidate itself is held by pointer and stays usable.
        if (candidate->RemoveAfterUse()) events.erase(events.begin() + static_cast<std::ptrdiff_t>(index));
        return candidate;
    }
    return nullptr;
}

SurvivalEvent* EventManager::SelectNextEventByName(const Events& events, std::string_view eventId) {
    const auto found = std::ranges::find_if(events, [eventId](const SurvivalEvent* e) { return e->Name() == eventId; });
    return found == events.end() ? nullptr : *found;
}

// Compares names with the newest four entries, or with all of them if there are fewer. With 10
// past events these are indexes 9, 8, 7 and 6. Entries without a record use up a place in the
// window but block nothing.
bool EventManager::TestPreviousEvents(const SurvivalEvent& event) const {
    const size_t window = std::min(_pastEvents.size(), static_cast<size_t>(PREVIOUS_EVENTS_TESTED + 1));
    for (size_t i = 0; i < window; ++i) {
        const PastEvent& past = _pastEvents[_pastEvents.size() - 1 - i];
        if (past.Event && past.Event->Name() == event.Name()) return false;
    }
    return true;
}

// A negative day means "work it out": today plus the recurrence, or today itself for an event that
// does not recur. On day 12 a recurrence of 5 gives 17. The day is kept on the record, so
// scheduling the same event again also moves its earlier entry.
bool EventManager::ScheduleEvent(SurvivalEvent* event, int day) {
    if (!event) return false;
    _scheduledEvents.push_back(event);
    if (day < 0) day = TheShelter::Today() + (event->IsRecurring() ? event->Recurrence() : 0);
    event->SetNextOcurrenceDay(day);
    return true;
}

bool EventManager::ScheduleEvent(std::string_view name, int day, std::optional<int> priority) {
    if (name.empty()) return false;
    SurvivalEvent* event = FindEvent(name);
    if (!event) return false;
    // The priority is written to the record itself and stays there after this scheduling; without
    // a value the record keeps its own.
    if (priority) event->SetPriority(*priority);
    return ScheduleEvent(event, day);
}

// Takes out the first entry with the name only; an event scheduled twice keeps its other entry.
bool EventManager::DescheduleEvent(std::string_view name) {
    const auto found =
        std::ranges::find_if(_scheduledEvents, [name](const SurvivalEvent* e) { return e->Name() == name; });
    if (found == _scheduledEvents.end()) return false;
    _scheduledEvents.erase(found);
    return true;
}

SurvivalEvent* EventManager::FindScheduledEvent(std::string_view name) const {
    const auto found =
        std::ranges::find_if(_scheduledEvents, [name](const SurvivalEvent* e) { return e->Name() == name; });
    return found == _scheduledEvents.end() ? nullptr : *found;
}

// The two events draw their days independently, so either can come first. The late bound itself is
// not drawn.
void EventManager::StartRescueStoryline() {
    ScheduleEvent(Tags::RESCUE_RADIO_EVENT_STR, engine::Random::Int(_earlyStorylineStart, _lateStorylineStart));
    ScheduleEvent(Tags::TELEPHONE_EVENT_STR, engine::Random::Int(_earlyStorylineStart, _lateStorylineStart));
}
