// How the event manager carries an event out: what counts as success, what the decision costs, and what is remembered.
#include "data/Tags.h"
#include "data/items/Item.h"
#include "data/session/GameSessionData.h"
#include "engine/core/Log.h"
#include "shelter/TheShelter.h"
#include "shelter/events/EventManager.h"
#include "shelter/family/ItemManager.h"

namespace {

/// Events that run events stop here, so that records which run each other cannot go on for ever.
constexpr int MAX_NESTING_DEPTH = 32;

bool IsRation(std::string_view name) {
    return name == Tags::ITEM_FOOD || name == Tags::ITEM_WATER;
}

}  // namespace

bool EventManager::ShouldEventBeRecorded(const SurvivalEvent& event) {
    const std::string& name = event.Name();
    return name != Tags::STARTUP_EVENT_STR && name != Tags::ONDAYSTART_EVENT_STR && name != Tags::ONDAYEND_EVENT_STR;
}

void EventManager::RunHook(std::string_view name) {
    if (SurvivalEvent* event = FindEvent(name)) {
        ExecuteEvent(event, TheShelter::Today(), {.useDescriptionIfEffects = true});
    }
}

bool EventManager::LoseItem(const std::string& name, bool damage) {
    // Rations are asked for through the ration plan, so they are never lost with the unused items.
    if (IsRation(name) || !TheShelter::Session().UseAvailableItem(name, damage)) return false;
    AddRemovedItem(TheShelter::Items().GetItemTemplate(name));
    return true;
}

SurvivalEvent::Outcome EventManager::HandOverItems(const SurvivalEvent& event) {
    SurvivalEvent::Outcome outcome{.success = false};
    const Item* given = _lastItemUsed.Get();
    if (given) {
        outcome.itemUsed = given->SurvivalName();
        for (int i = 0; i < event.ItemCount(); ++i) {
            const std::string name = *event.GetItem(i);
            if (name == given->SurvivalName()) {
                outcome.success = true;
                if (event.RemoveUsedItem()) {
                    AddRemovedItem(TheShelter::Items().GetItemTemplate(name));
                    TheShelter::Session().UseAvailableItem(name, event.DamageUsedItem());
                    outcome.itemsRemoved = true;
                }
            } else if (event.RemoveUnusedItems() && LoseItem(name, true)) {
                outcome.itemsRemoved = true;
            }
        }
    }
    if (_lastItemUsedFood) {
        _foodChange -= static_cast<float>(event.GetItemCount(Tags::ITEM_FOOD));
        outcome.success = outcome.itemsRemoved = true;
    }
    if (_lastItemUsedWater) {
        _waterChange -= static_cast<float>(event.GetItemCount(Tags::ITEM_WATER));
        outcome.success = outcome.itemsRemoved = true;
    }
    if (outcome.itemUsed.empty()) {
        if (_lastItemUsedWater) {
            outcome.itemUsed = Tags::ITEM_WATER;
        } else if (_lastItemUsedFood) {
            outcome.itemUsed = Tags::ITEM_FOOD;
        }
    }
    return outcome;
}

SurvivalEvent::Outcome EventManager::Answer(const SurvivalEvent& event) {
    if (event.ItemCount() > 0) {
        if (_lastItemUsed || _lastItemUsedFood || _lastItemUsedWater) return HandOverItems(event);
        SurvivalEvent::Outcome outcome{.success = false};
        if (event.RemoveUnusedItems()) {
            for (int i = 0; i < event.ItemCount(); ++i) outcome.itemsRemoved |= LoseItem(*event.GetItem(i), true);
        }
        return outcome;
    }

    SurvivalEvent::Outcome outcome;
    if (event.YesAndNoDecision()) {
        outcome.success = _lastDecisionYes == EYesAndNoDecision::YES;
        ConclusionData& conclusion = TheShelter::Session().Conclusion();
        if (outcome.success) {
            conclusion.AddYesCount(1);
            ++_yesDecisions;
        } else {
            conclusion.AddNoCount(1);
            ++_noDecisions;
        }
    } else {
        // Nobody went on an expedition that the event asked for.
        outcome.success = !(event.ForceExpedition() && !IsExpeditionRunning());
    }
    ForgetItemChoice();
    return outcome;
}

int EventManager::ExecuteEvent(SurvivalEvent* event, int currentDay, EventRunOptions options) {
    if (!event) return 0;
    if (_nestingDepth >= MAX_NESTING_DEPTH) {
        engine::Log::Warning("The event {} is not run: events have run each other {} deep.", event->Name(),
                             _nestingDepth);
        return 0;
    }
    ++_nestingDepth;
    struct Unnest {
        int& depth;
        ~Unnest() { --depth; }
    } unnest{_nestingDepth};

    if (options.forceInitialize) event->Initialize();
    const SurvivalEvent::Outcome outcome = Answer(*event);
    // Copied once this event has answered, which forgets a choice that was not made for it, and before its effects
    // run, since a nested run clears the choice.
    const std::string givenItem = _lastItemUsed ? _lastItemUsed->SurvivalName() : std::string();
    if (ShouldEventBeRecorded(*event))
        _pastEvents.push_back({event, outcome.success, currentDay, event->RemoveAfterUse()});

    const int executed = event->Execute(outcome, options.useDescriptionIfEffects, options.protection);
    event->PostExecute(givenItem);
    if (event->HasDelayedEffects()) _delayedEffectEvents.push_back(event);
    return executed;
}

void EventManager::ExecuteEvent(int currentDay) {
    ExecuteEvent(_currentEvent, currentDay);
    _currentEvent = nullptr;
}

int EventManager::ExecuteDelayedEffectEvents() {
    int executed = 0;
    const int today = TheShelter::Today();
    // Only the runs that were waiting when the day began; those that their effects add wait for tomorrow.
    size_t waiting = _delayedEffectEvents.size();
    for (size_t i = 0; i < waiting;) {
        SurvivalEvent* event = _delayedEffectEvents[i];
        const PastEvent* run = nullptr;
        for (auto past = _pastEvents.rbegin(); past != _pastEvents.rend() && !run; ++past) {
            if (past->Event && past->Event->Name() == event->Name()) run = &*past;
        }
        if (!run || run->Day < 0) {
            ++i;
            continue;
        }
        const int daysSince = today - run->Day;
        if (event->CanStillExecuteDelayed(daysSince)) {
            executed += event->ExecuteDelayed(daysSince, false);
            ++i;
        } else {
            _delayedEffectEvents.erase(_delayedEffectEvents.begin() + static_cast<std::ptrdiff_t>(i));
            --waiting;
        }
    }
    return executed;
}
