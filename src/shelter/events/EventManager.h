// The event engine of the shelter phase. It holds the event records, picks each day's event, carries it out at night
// and remembers what has happened: flags, goals, the raiders' countdown, the expedition and the family's story.
//
// Its code is spread by topic: Selection, Execution, Texts and Save. Chances are percentages.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameEnums.h"
#include "data/Tags.h"
#include "data/session/ISaveable.h"
#include "data/text/TextEntry.h"
#include "engine/core/Ref.h"
#include "shelter/events/EventFlags.h"
#include "shelter/events/SurvivalEvent.h"

class Character;
class Item;
class TextCollection;

/// How ExecuteEvent runs a record.
struct EventRunOptions {
    /// Print one of its descriptions before the texts of its effects.
    bool useDescriptionIfEffects = false;
    /// Keep its effects from killing anybody.
    bool protection = false;
    bool forceInitialize = false;
};

class EventManager : public engine::Tracked, public ISaveable {
public:
    /// The manager owns every record until the scene ends, so these stay good when a record leaves its database.
    using Events = std::vector<SurvivalEvent*>;
    using Items = std::vector<engine::Ref<Item>>;
    using Words = std::vector<std::string>;

    struct PastEvent {
        /// None when a loaded game names a record that no longer exists.
        SurvivalEvent* Event = nullptr;
        bool Success = false;
        int Day = 0;
        bool Deleted = false;
    };

    static void Describe(engine::TypeBuilder<EventManager>& type);

    /// Loads the databases and, for a new game, draws the length of the fallout and the difficulty's chances.
    void Initialize();
    /// Shows a continued game's event again.
    void PostInitialize();
    /// Forgets the day's decisions.
    void Reset();

    // The databases. Any lookup by name takes a record that is to be removed after use out of its database.
    SurvivalEvent* FindEvent(std::string_view name);
    /// The first with all the tags that are given, which always leaves its database.
    SurvivalEvent* FindEvent(std::string_view tag1, std::string_view tag2, std::string_view tag3);
    /// The first of that name in one database, which it leaves when it is to be removed after use.
    static SurvivalEvent* FindEventInCollection(Events& events, EEventDatabaseType eventType, std::string_view name);
    const Events& StoryEventDatabase() const { return _storyEventDatabase; }
    const Events& DecisionEventDatabase() const { return _decisionEventDatabase; }
    const Events& PostExpeditionEventDatabase() const { return _postExpeditionEventDatabase; }
    const Events& PeaceEventDatabase() const { return _peaceEventDatabase; }
    const Events& AbsenceEventDatabase() const { return _absenceEventDatabase; }
    const Events& CustomEvents() const { return _customEvents; }
    Words GetScheduledEventsList() const { return NamesOfEvents(_scheduledEvents); }
    Words GetStoryEventsList() const { return NamesOfEvents(_storyEventDatabase); }
    Words GetDecisionEventsList() const { return NamesOfEvents(_decisionEventDatabase); }
    Words GetPeaceEventsList() const { return NamesOfEvents(_peaceEventDatabase); }

    // The day's event. With none it is an expedition day.
    SurvivalEvent* CurrentEvent() const { return _currentEvent; }
    ESurvivalEventType SurvivalEventType() const { return _survivalEventType; }
    /// Takes a planned expedition, else the custom queue, else the schedule, else a random day.
    void SelectEventWithExpeditionPlanning(bool skipDecisions, int day, bool preRun);
    /// The older choice, which knows no planning: any quiet day on which somebody could go out is an expedition day.
    void SelectEvent(bool skipDecisions, bool skipExpeditions, int day, bool preRun);
    /// Also shows the decision panel that suits it.
    void SetEvent(SurvivalEvent* event);
    // Random picks that avoid the last few events.
    SurvivalEvent* SelectNextDecisionEvent(const Item* itemRequired);
    SurvivalEvent* SelectNextExpeditionEvent();
    SurvivalEvent* SelectNextPeaceEvent();

    // The schedule. A day below 0 means today, plus its recurrence.
    bool ScheduleEvent(SurvivalEvent* event, int day);
    bool ScheduleEvent(std::string_view name, int day, std::optional<int> priority = std::nullopt);
    bool DescheduleEvent(std::string_view name);
    bool IsEventScheduled(std::string_view name) const { return FindScheduledEvent(name) != nullptr; }
    SurvivalEvent* FindScheduledEvent(std::string_view name) const;
    void StartRescueStoryline();

    // The player's decision.
    EYesAndNoDecision LastDecisionYes() const { return _lastDecisionYes; }
    void SetLastDecisionYes(EYesAndNoDecision decision);
    int YesDecisions() const { return _yesDecisions; }
    int NoDecisions() const { return _noDecisions; }
    Item* LastItemUsed() const;
    void SetLastItemUsed(Item* item);
    bool LastItemUsedFood() const { return _lastItemUsedFood; }
    void SetLastItemUsedFood(bool used) { _lastItemUsedFood = used; }
    bool LastItemUsedWater() const { return _lastItemUsedWater; }
    void SetLastItemUsedWater(bool used) { _lastItemUsedWater = used; }

    // Carrying events out. The results count the effects that took place.
    int ExecuteEvent(SurvivalEvent* event, int currentDay, EventRunOptions options = {});
    /// The day's event, which is then cleared.
    void ExecuteEvent(int currentDay);
    /// Every run is remembered but those of the three hooks that run each game and each day.
    static bool ShouldEventBeRecorded(const SurvivalEvent& event);
    int ExecuteDelayedEffectEvents();

    // What has happened.
    const std::vector<PastEvent>& PastEvents() const { return _pastEvents; }
    int PastEventCount() const { return static_cast<int>(_pastEvents.size()); }
    const PastEvent* GetLastEvent() const { return _pastEvents.empty() ? nullptr : &_pastEvents.back(); }
    bool WasEventRun(std::string_view name) const { return FindFirstRun(name) != nullptr; }
    /// Its first run decides.
    bool WasEventSuccessful(std::string_view name) const;
    EventFlags& Flags() { return _eventFlags; }
    void IncrementFlag(std::string_view name) { _eventFlags.Add(name, 1); }
    void DecrementFlag(std::string_view name) { _eventFlags.Add(name, -1); }

    // What events have given and taken since the journal last listed it.
    const Items& AddedItems() const { return _addedItems; }
    const Items& RemovedItems() const { return _removedItems; }
    void AddAddedItem(Item* item);
    void AddRemovedItem(Item* item);
    float FoodChange() const { return _foodChange; }
    float WaterChange() const { return _waterChange; }
    void AddFoodChange(float delta) { _foodChange += delta; }
    void AddWaterChange(float delta) { _waterChange += delta; }
    void ResetAddedAndRemoved();
    void ClearAddedItems() { _addedItems.clear(); }
    void ClearRemovedItems() { _removedItems.clear(); }

    // Goals. Either ends the game, and whichever comes first stands.
    bool AchieveGoal(EGameResolution type);
    bool FailGoal(EGameResolution type);
    bool GoalAchieved() const { return _goalAchieved; }
    void SetGoalAchieved(bool achieved) { _goalAchieved = achieved; }
    bool GoalFailed() const { return _goalFailed; }
    EGameResolution Resolution() const { return _resolution; }

    // The countdown to the raiders' assault, in days.
    /// For a risky return. Returns whether the raiders noticed the family; a running countdown is then shortened.
    bool TryToStartCountdown();
    void StartCountdown();
    void StartCountdown(int val);
    void UpdateCountdown();
    bool EndCountdownActive() const { return _endCountdownActive; }
    int EndCountdown() const { return _endCountdownVal; }
    bool IsCountdownUp() const { return _endCountdownActive && _endCountdownVal <= 0; }
    bool IsCountdownActive() const { return _endCountdownActive; }

    // Trouble while nobody is at home. Both return whether an event ran.
    bool TryToRunAbsenceEvent(int daysOfAbsence, int daysSurvived);
    bool ExecuteAbsenceEvent(int daysSurvived, std::string_view forcedEventId = {});
    bool AbsenceFail() const { return _absenceFail; }
    void SetAbsenceFail(bool failed) { _absenceFail = failed; }
    /// The item that kept the last trouble away.
    const std::string& CurrentProtectorItem() const { return _currentProtectorItem; }
    bool IsProtectorItemActive() const { return !_currentProtectorItem.empty(); }
    void ResetCurrentProtectorItem() { _currentProtectorItem.clear(); }

    // Protection: a count of charms against death.
    void ChangeProtection(int delta);
    bool CanUseProtection() const { return _eventProtection > 0; }
    bool UseProtection(bool consume);

    // Expeditions.
    void PlanExpedition(bool plan) { _expeditionPlanned = plan; }
    bool IsExpeditionPlanned() const { return _expeditionPlanned; }
    bool CanPlanExpedition() const;
    bool CanRunExpedition() const;
    bool IsExpeditionRunning() const { return _currentExpeditionChar != nullptr; }
    /// Who is away; who was chosen today; who came back last.
    Character* CurrentExpeditionChar() const { return _currentExpeditionChar; }
    void SetCurrentExpeditionChar(Character* member) { _currentExpeditionChar = member; }
    Character* LastExpeditionChar() const { return _lastExpeditionChar; }
    void SetLastExpeditionChar(Character* member) { _lastExpeditionChar = member; }
    Character* PrevExpeditionChar() const { return _prevExpeditionChar; }
    void SetPrevExpeditionChar(Character* member) { _prevExpeditionChar = member; }
    int NextExpeditionReturnChanceBonus() const { return _nextExpeditionReturnChanceBonus; }
    void SetNextExpeditionReturnChanceBonus(int bonus) { _nextExpeditionReturnChanceBonus = bonus; }
    const std::optional<std::string>& NextExpeditionReturnMsg() const { return _nextExpeditionReturnMsg; }
    void SetNextExpeditionReturnMsg(std::optional<std::string> text) { _nextExpeditionReturnMsg = std::move(text); }
    const std::optional<std::string>& NextExpeditionStartMsg() const { return _nextExpeditionStartMsg; }
    void SetNextExpeditionStartMsg(std::optional<std::string> text) { _nextExpeditionStartMsg = std::move(text); }
    bool ForceReturnFromExpedition() const { return _forceReturnFromExpedition; }
    void SetForceReturnFromExpedition(bool force) { _forceReturnFromExpedition = force; }
    int MinExpeditionTime() const { return _minExpeditionTime; }
    int MaxExpeditionTime() const { return _maxExpeditionTime; }
    int ExpeditionEnergyDropMin() const { return _expeditionEnergyDropMin; }
    int ExpeditionEnergyDropMax() const { return _expeditionEnergyDropMax; }
    int ChanceToGetSickOnFallout() const { return _chanceToGetSickOnFallout; }
    int ChanceToGetSickAfterFallout() const { return _chanceToGetSickAfterFallout; }
    int ChanceToBreakExpeditionInventory() const { return _chanceToBreakExpeditionInventory; }
    const Words& ExpeditionChanceIncreasers() const { return _expeditionChanceIncreasers; }
    int ExpeditionChanceIncrease() const { return _expeditionChanceIncrease; }
    bool CanExpeditionDodgeBandits(int chanceBonus) const;
    int FalloutEndDay() const { return _falloutEndDay; }
    bool IsFallout(int day) const { return day <= _falloutEndDay; }

    // Journal texts: a random entry of a collection that fits the words, or empty.
    std::string GetIntroInfo(const Words& parameters, bool localized) const;
    std::string GetStatusInfo(const Words& parameters, bool localized) const;
    std::string GetExpeditionEndInfo(const Words& parameters, bool localized) const;
    std::string GetExpeditionInfo(const Words& parameters, bool localized) const;
    std::string GetParametrisedShortStoryEntry(const Words& parameters) const;
    // These are localized.
    /// How things stand outside.
    std::string GetExpeditionInfo(int day) const;
    std::string GetExpeditionInfoCharacter(std::string_view characterName) const;
    /// The same under the member's head, appended to `text`.
    void GetCharacterExpeditionStatus(std::string_view charName, std::string_view icon, std::string& text) const;
    void GetRationInfo(std::string& text) const;
    void GetEventInfo(std::string& text) const;

    // The family's story: one line for each notable day, printed when the game ends.
    void RecordStory(const std::string& txt, int day, int priority);
    int RecordedStoryEvents() const { return static_cast<int>(_recordedStory.size()); }
    /// With `entries` above 0, at most that many; `prioritySort` makes those the ones of lowest priority.
    std::vector<TextEntry> GetRecordedStory(int entries, bool prioritySort, bool chronologySort) const;
    static std::string GetStoryRecordText(const TextEntry& entry);
    static std::string GetStoryRecordDay(const TextEntry& entry);
    /// Writes the closing text and the story into the journal.
    void GenerateOutroInfo();

    void SaveGame(engine::NrbfWriter& file) const override;
    void LoadGame(engine::NrbfReader& file) override;

private:
    using Collection = std::shared_ptr<TextCollection>;

    static Words NamesOfEvents(const Events& events);
    static SurvivalEvent* SelectNextEventByName(const Events& events, std::string_view eventId);
    void LoadDatabase(Events& database, std::string_view folder, bool countItems);
    void LoadExpeditionEvents() { LoadDatabase(_postExpeditionEventDatabase, "Events/PostExpeditions", false); }
    static void PreInitializeEvents(const Events& events);
    std::array<std::pair<Events*, EEventDatabaseType>, 6> DatabasesInSearchOrder();
    const PastEvent* FindFirstRun(std::string_view name) const;

    // Selection
    bool TakeCustomEvent();
    bool TakeScheduledEvent(int day);
    void TakeRandomEvent(bool skipDecisions, bool quietDayIsExpedition);
    void TakePeaceEvent();
    const Item* DrawReportedItem();
    SurvivalEvent* SelectNextEvent(Events& events, const Item* itemRequired);
    bool TestPreviousEvents(const SurvivalEvent& event) const;

    // Execution
    void RunHook(std::string_view name);
    SurvivalEvent::Outcome Answer(const SurvivalEvent& event);
    SurvivalEvent::Outcome HandOverItems(const SurvivalEvent& event);
    bool LoseItem(const std::string& name, bool damage);
    void ForgetItemChoice();

    // Texts
    std::string Pick(const std::shared_ptr<TextCollection>& collection, const Words& words, bool localized) const;
    Words OutroWords();
    void PrintStory() const;

    // Save
    void LoadSchedule(engine::NrbfReader& file);
    void LoadPastEvents(engine::NrbfReader& file);
    void LoadDelayedEvents(engine::NrbfReader& file);
    SurvivalEvent* FindEventToRestore(std::string_view name);

    // Authored.
    using TextParams = std::array<std::string, 2>;
    /// The words that pick a member's hunger line, and the expedition page's line for the danger outside.
    TextParams _dadHungryParams{"dad", Tags::PARAM_HUNGRY};
    TextParams _momHungryParams{"mom", Tags::PARAM_HUNGRY};
    TextParams _sonHungryParams{"son", Tags::PARAM_HUNGRY};
    TextParams _daughterHungryParams{"daughter", Tags::PARAM_HUNGRY};
    TextParams _raidersExpeditionParams{Tags::PARAM_RAIDERS, Tags::PARAM_SATUS};
    TextParams _noDangerExpeditionParams{Tags::PARAM_NODANGER, Tags::PARAM_SATUS};
    TextParams _falloutExpeditionParams{Tags::PARAM_FALLOUT, Tags::PARAM_SATUS};
    int _daysWithoutExpeditions = 1;
    int _daysWithoutDecisions = 1;
    /// The chance of a decision day starts low and grows with each quiet one.
    int _eventChanceLow = 60;
    int _eventChanceIncrease = 15;
    /// So does the chance that a decision asks for something that was announced in the house.
    int _reportedEventChanceIncrease = 10;
    int _minExpeditionTime = 2;
    int _maxExpeditionTime = 6;
    int _expeditionEnergyDropMin = -60;
    int _expeditionEnergyDropMax = -30;
    int _minFalloutTime = 5;
    int _maxFalloutTime = 21;
    int _absenceTroubleChanceIncrease = 15;
    int _absenceTroubleStartChance = 20;
    int _chanceToGetSickOnFallout = 100;
    int _chanceToGetSickAfterFallout = 30;
    int _chanceToBreakExpeditionInventory = 55;
    int _endCountdownTimeMin = 15;
    int _endCountdownTimeMax = 35;
    int _endCountdownTimeDrop = 5;
    int _endCountdownChanceIncrease = 15;
    int _earlyStorylineStart = 7;
    int _lateStorylineStart = 15;
    int _expeditionBanditDodgeChance = 25;
    int _expeditionChanceIncrease = 15;
    /// Items that help an explorer to come back.
    Words _expeditionChanceIncreasers;
    Collection _introTexts, _outroTexts, _rationTexts, _statusTexts, _shortTexts, _eventTexts, _expeditionTexts;

    std::vector<std::shared_ptr<SurvivalEvent>> _records;
    Events _storyEventDatabase;
    Events _decisionEventDatabase;
    Events _postExpeditionEventDatabase;
    Events _peaceEventDatabase;
    Events _absenceEventDatabase;
    Events _customEvents;
    Events _scheduledEvents;
    /// One entry for each run whose delayed effects are still to come.
    Events _delayedEffectEvents;
    std::vector<PastEvent> _pastEvents;
    std::vector<TextEntry> _recordedStory;
    EventFlags _eventFlags;
    /// How many events are being carried out inside each other.
    int _nestingDepth = 0;

    int _eventChance = 60;
    int _reportedEventChance = 0;
    int _endCountdownChance = 0;
    EGameResolution _resolution = EGameResolution::NONE;
    bool _goalAchieved = false;
    bool _goalFailed = false;
    bool _absenceFail = false;
    bool _endCountdownActive = false;
    int _endCountdownVal = 0;
    int _falloutEndDay = 0;
    int _eventProtection = 0;
    std::string _currentProtectorItem;

    SurvivalEvent* _currentEvent = nullptr;
    ESurvivalEventType _survivalEventType = ESurvivalEventType::NONE;
    EYesAndNoDecision _lastDecisionYes = EYesAndNoDecision::NONE;
    engine::Ref<Item> _lastItemUsed;
    bool _lastItemUsedFood = false;
    bool _lastItemUsedWater = false;
    int _yesDecisions = 0;
    int _noDecisions = 0;
    Items _addedItems;
    Items _removedItems;
    float _foodChange = 0;
    float _waterChange = 0;

    bool _expeditionPlanned = false;
    bool _forceReturnFromExpedition = false;
    // The character manager, which lives as long as this one, owns these.
    Character* _lastExpeditionChar = nullptr;
    Character* _currentExpeditionChar = nullptr;
    Character* _prevExpeditionChar = nullptr;
    int _nextExpeditionReturnChanceBonus = 0;
    // Empty: the member tells of the return in their own words, the first time as every other.
    std::optional<std::string> _nextExpeditionReturnMsg = std::string();
    std::optional<std::string> _nextExpeditionStartMsg;
};
