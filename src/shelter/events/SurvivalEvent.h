// One thing that can happen on a day in the shelter: a question, a request for supplies, a quiet day, a step of a
// story. The record says when it may occur and what follows from it. docs/content.md tells how to write one. A record
// also holds state of the running game, so each shelter scene loads its own.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Asset.h"
#include "shelter/events/EventEffect.h"
#include "shelter/events/EventInitializer.h"

/// The kind of the day, which decides the journal's last page.
enum class ESurvivalEventType { NONE, YES_NO_EVENT, ITEM_EVENT, EXPEDITION_EVENT, PEACE_EVENT, ABSENCE_EVENT };

inline engine::EnumNames NamesOf(ESurvivalEventType) {
    return {"NONE", "YES_NO_EVENT", "ITEM_EVENT", "EXPEDITION_EVENT", "PEACE_EVENT", "ABSENCE_EVENT"};
}

enum class EYesAndNoDecision { NONE, YES, NO };

inline engine::EnumNames NamesOf(EYesAndNoDecision) {
    return {"NONE", "YES", "NO"};
}

enum class EEventDatabaseType { CUSTOM, REGULAR, STORY, TUTORIAL, ABSENCE, POST_EXPEDITIONS, PEACE };

class SurvivalEvent : public engine::Asset {
public:
    static constexpr int MAX_TAGS = 3;

    using Texts = std::vector<std::string>;
    using Effects = std::vector<EventEffect>;

    /// How the player's decision came out.
    struct Outcome {
        bool success = true;
        /// A survival name, "food" and "water" included; empty for nothing.
        std::string itemUsed;
        bool itemsRemoved = false;
    };

    static void Describe(engine::TypeBuilder<SurvivalEvent>& type);

    /// The id by which events, the schedule and the save file know it.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // When it may occur.
    bool Test(int day) const;
    bool CanOccurOnDay(int day) const;
    /// The first and the last day, both included, on which it may occur.
    int CanOccurFromDay() const { return _canOccurFromDay; }
    void SetCanOccurFromDay(int day) { _canOccurFromDay = day; }
    int CanOccurToDay() const { return _canOccurToDay; }
    void SetCanOccurToDay(int day) { _canOccurToDay = day; }
    bool CanBeRandomlyChosen() const { return _canBeRandomlyChosen; }
    bool RemoveAfterUse() const { return _removeAfterUse; }
    bool CanExpire() const { return _canExpire; }
    bool HasExpired(int day) const;
    int Recurrence() const { return _recurrence; }
    void SetRecurrence(int days) { _recurrence = days; }
    bool IsRecurring() const { return _recurrence > 0; }
    void ScheduleRecurrence(int day) { _nextOcurrenceDay = day + _recurrence; }
    /// 0 for none.
    int NextOcurrenceDay() const { return _nextOcurrenceDay; }
    void SetNextOcurrenceDay(int day) { _nextOcurrenceDay = day; }
    /// Orders the schedule; above 0 the outcome also goes into the family's story.
    int RecordPriority() const { return _recordPriority; }
    void SetPriority(int priority) { _recordPriority = priority; }
    bool TestTag(std::string_view tag) const;
    /// The database in which it was last found by name.
    EEventDatabaseType GetEventType() const { return _eventType; }
    void SetEventType(EEventDatabaseType type) { _eventType = type; }

    // What it asks of the player.
    bool YesAndNoDecision() const { return _yesAndNoDecision; }
    /// The number of different items.
    int ItemCount() const { return static_cast<int>(_itemsCounted.size()); }
    std::optional<std::string> GetItem(int index) const;
    int GetItemCount(std::string_view item) const;
    bool RemoveUsedItem() const { return _removeUsedItem; }
    bool DamageUsedItem() const { return _damageUsedItem; }
    bool RemoveUnusedItems() const { return _removeUnusedItems; }

    // Expeditions.
    bool ForceExpedition() const { return _forceExpedition; }
    bool PlansExpeditions() const;
    bool IgnoreExpeditionEvent() const { return _ignoreExpeditionEvent; }
    bool IgnoreExpeditionRisks() const { return _ignoreExpeditionRisks; }
    bool IgnoreInventoryChoice() const { return _ignoreInventoryChoice; }
    bool ForceReturnFromExpedition() const { return _forceReturnFromExpedition; }
    int CustomExpeditionTime() const { return _customExpeditionTime; }

    // Each of these is a random pick, or empty when there is nothing to pick from.
    std::string GetRandomDescription(bool localized) const;
    std::string GetRandomGlobalShort(bool success) const;
    std::string GetRandomDoodle() const;

    /// Counts the items, so that the record can be picked for one of them.
    void PreInitialize();
    /// Readies it to be the day's event: draws the delays and runs the initializers.
    void Initialize();

    // For initializers. The next Initialize undoes these.
    void AddItem(const Item& item);
    void AddReward(EventEffect effect) { _rewards.push_back(std::move(effect)); }
    void AppendToDescriptions(const std::string& text);

    // Each of these returns how many effects took place. Only Execute and ExecuteDelayed write into the journal.
    int PreExecute();
    int Execute(const Outcome& outcome, bool useDescriptionIfEffects, bool protection);
    int PostExecute(std::string_view lastItemUsed);
    int ExecuteDelayed(int daysSinceEvent, bool useDescriptionIfEffects);
    /// Writes the rows of supplies that are still to be listed.
    static void FinalizeExecutionOutput();

    bool HasDelayedEffects() const { return !_delayedEffects.empty(); }
    bool CanStillExecuteDelayed(int daysSinceEvent) const;
    int DelayedEffectCount() const { return static_cast<int>(_delayedEffects.size()); }
    /// -1 and false outside the list.
    int GetDelayedEffectDelay(int index) const;
    bool SetDelayedEffectDelay(int index, int delay);

    const std::vector<EventCondition>& Conditions() const { return _conditions; }
    Texts GetConditionsStr() const;
    const Effects& PreEffects() const { return _preEffects; }
    const Effects& SuccessEffects() const { return _successEffects; }
    const Effects& FailEffects() const { return _failEffects; }
    const Effects& PostEffects() const { return _postEffects; }
    const Effects& DelayedEffects() const { return _delayedEffects; }
    const std::vector<EventInitializer>& Initializers() const { return _eventInitializers; }
    const Texts& Descriptions() const { return _workingDescriptions ? *_workingDescriptions : _description; }
    /// The names of the pictures of the journal's event page that may go with it.
    const Texts& Doodles() const { return _doodles; }

    // Editing a record, which the game itself never does: each adds an empty entry at the end of a list or takes the
    // last away.
    static void AddValue(Texts& list) { list.emplace_back(); }
    static void RemoveValue(Texts& list);
    static EventEffect& AddEffect(Effects& list) { return list.emplace_back(); }
    static void RemoveEffect(Effects& list);
    /// Takes that very effect out of the list.
    static void RemoveEffect(Effects& list, const EventEffect& effect);
    void AddCondition() { _conditions.emplace_back(); }
    void RemoveCondition();
    void AddInitializer() { _eventInitializers.emplace_back(); }
    void RemoveInitializer();
    Effects& EditSuccessEffects() { return _successEffects; }
    Effects& EditFailEffects() { return _failEffects; }

private:
    /// One pass over a list of effects.
    struct Run {
        EventContext context;
        bool protection = false;
        bool writesJournal = false;
        bool useDescriptionIfEffects = false;
        int executed = 0;
        int textsWritten = 0;
    };

    void ResetWorkingCopies();
    void CountItems();
    void RunEffect(EventEffect& effect, Run& run) const;
    void WriteToJournal(const EventEffect& effect, Run& run) const;
    void RecordInStory(const std::string& text) const;

    std::string _name;
    bool _canBeRandomlyChosen = true;
    int _canOccurFromDay = 0;
    int _canOccurToDay = 99999;
    int _recurrence = 0;  // days
    bool _removeUsedItem = false;
    bool _damageUsedItem = false;
    bool _removeUnusedItems = false;
    bool _yesAndNoDecision = false;
    bool _forceExpedition = false;
    bool _ignoreExpeditionEvent = false;
    bool _ignoreExpeditionRisks = false;
    bool _ignoreInventoryChoice = true;
    bool _forceReturnFromExpedition = false;
    int _customExpeditionTime = 0;  // days
    std::array<std::string, MAX_TAGS> _tags;
    Texts _globalShortSuccess;
    Texts _globalShortFail;
    Texts _description;
    Texts _doodles;
    /// A name that is listed twice asks for two pieces.
    Texts _items;
    std::vector<EventCondition> _conditions;
    Effects _successEffects;
    Effects _failEffects;
    int _recordPriority = 0;
    bool _removeAfterUse = true;
    bool _canExpire = true;
    /// Needed when an initializer adds items.
    bool _forceRecountItems = false;
    Effects _preEffects;
    Effects _postEffects;
    Effects _delayedEffects;
    std::vector<EventInitializer> _eventInitializers;

    std::optional<Texts> _workingDescriptions;
    Texts _workingItems;
    /// Success effects that initializers have added.
    Effects _rewards;
    std::vector<std::pair<std::string, int>> _itemsCounted;
    int _nextOcurrenceDay = 0;
    EEventDatabaseType _eventType = EEventDatabaseType::CUSTOM;
};
