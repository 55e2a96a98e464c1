// Carries one game from the main menu through the run and the shelter to the conclusion: what the player chose, what
// the run brought in, what the family owns now, and the statistics. It also writes and reads the save file.
// Lists of items hold survival names, one entry for each piece.
#pragma once

#include <chrono>
#include <concepts>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameEnums.h"
#include "data/Singleton.h"
#include "data/Tags.h"
#include "data/session/ConclusionData.h"
#include "data/setups/GameSetup.h"
#include "engine/scene/Component.h"

class Item;

class GameSessionData : public engine::Component {
public:
    static constexpr char MEDKIT_ITEM_NAME[] = "firstaid";
    static constexpr int GLOBAL_GAME_TIME = Tags::GLOBAL_GAME_TIME;
    /// A save of a long game takes some tens of kilobytes; a file far beyond this is taken for damaged.
    static constexpr std::uintmax_t MOST_SAVE_BYTES = 32 * 1024 * 1024;
    /// A newer game from the cloud, which waits beside the save until it has been continued.
    static constexpr char CLOUD_COPY_FILE[] = "/LastGame.cloud.sav";

    static void Describe(engine::TypeBuilder<GameSessionData>& type);
    static engine::Ref<GameSessionData> Instance() { return Singleton<GameSessionData>::Get(); }

    /// After each save, with the file's path.
    engine::Event<const std::string&> on_save_game;
    /// After a cloud copy has replaced the save file, with true.
    engine::Event<bool> on_can_be_loaded;
    /// After the save file of a finished game was deleted.
    engine::Event<> on_save_deleted;

    void OnCreated() override;

    /// Back to the state before any choice. The stage and the conclusion data stay.
    void Reset();

    // What the menu chooses.

    /// None until a game is chosen.
    const std::shared_ptr<GameSetup>& Setup() const { return _setup; }
    void SetSetup(std::shared_ptr<GameSetup> value) { _setup = std::move(value); }
    /// The setup, or one with the default values when there is none.
    const GameSetup& SetupOrBlank() const;
    EGameDifficulty Difficulty() const { return _difficulty; }
    void SetDifficulty(EGameDifficulty value) { _difficulty = value; }
    /// All zero without a difficulty, and in a continued game.
    const SDifficultyData& GetCurrentDifficulty() const;
    /// The playing parent.
    ECharacter Character() const { return _character; }
    void SetCharacter(ECharacter value) { _character = value; }
    /// The folder of the game type's own events.
    const std::string& CustomEventsPath() const { return _customEventsPath; }
    void SetCustomEventsPath(std::string value) { _customEventsPath = std::move(value); }
    /// Whether the shelter restores the saved game instead of starting a new one.
    bool ToLoad() const { return _toLoad; }
    void SetToLoad(bool value) { _toLoad = value; }
    ECurrentGameStage CurrentGameStage() const { return _currentGameStage; }
    void SetCurrentGameStage(ECurrentGameStage value) { _currentGameStage = value; }

    // The run. Times are in seconds.

    /// Overrides the setup's four times, unless both of these are 0.
    void SetScavengeData(int prepareTime, int gameTime);
    bool CustomGameTime() const { return _customGameTime; }
    void SetCustomGameTime(bool value) { _customGameTime = value; }
    int GetPrepareTime() const;
    int GetGameTime() const;
    int GetComfortZoneTimeout() const;
    int GetCautionZoneTimeout() const;

    engine::Ref<engine::Object> ForcedPlayerTemplate() const { return _forcedPlayerTemplate; }
    void SetForcedPlayerTemplate(engine::Ref<engine::Object> value) { _forcedPlayerTemplate = value; }
    engine::Ref<engine::Object> GetPlayerTemplate() const;

    // The result of the run.

    bool GotToBunker() const { return _gotToBunker; }
    void SetGotToBunker(bool value) { _gotToBunker = value; }
    bool Alive() const { return _alive; }
    void SetAlive(bool value) { _alive = value; }
    float ScavengeFinishedTime() const { return _scavengeFinishedTime; }
    void SetScavengeFinishedTime(float value) { _scavengeFinishedTime = value; }
    /// Family members and rations too. A made-up result may hold empty names.
    const std::vector<std::string>& CollectedItems() const { return _collectedItems; }
    void SetCollectedItems(std::vector<std::string> value) { _collectedItems = std::move(value); }
    int TotalCollectedItems() const { return static_cast<int>(_collectedItems.size()); }
    int GetCollectedItemCount(std::string_view name) const;
    bool HasCollected(std::string_view name) const { return GetCollectedItemCount(name) > 0; }
    /// The special items that were announced in the house.
    std::vector<std::string>& ReportedItems() { return _reportedItems; }

    bool WasScavengeSuccessful() const;
    /// "dad" or "mom", the parent who ran, when the run ended with them still upstairs; empty after one that got down
    /// and in a game without a run.
    std::string ParentLeftUpstairs() const;
    /// What the setup asks to be brought down and did not come down, in the order asked; one for each missing copy.
    std::vector<engine::Ref<Item>> RequiredItemsMissing() const;
    static std::vector<engine::Ref<Item>> RequiredItemsMissing(const std::vector<engine::Ref<Item>>& itemsToCollect,
                                                               const std::vector<std::string>& itemsCollected);
    static bool WereRequiredItemsScavenged(const std::vector<engine::Ref<Item>>& itemsToCollect,
                                           const std::vector<std::string>& itemsCollected);

    /// Makes up a result, and draws the playing parent, for a game without a run.
    void SetSurvivalData(bool gotToBunker, bool alive, int itemsCollected, int familyCollected, int waterCollected,
                         int foodCollected);
    /// Refills the collected items, as many as there are, from the house's: in their order or at random.
    void SetRandomSurvivalData(bool gotToBunker, bool alive, bool random);

    // The shelter.

    /// Takes the first day from the difficulty, and its supplies too when the run brought none.
    void InitializeEnforcedData();

    /// Counts from 1.
    int DaysSurvived() const { return _daysSurvived; }
    void SetDaysSurvived(int days);
    std::string DaysSurvivedStr() const { return std::to_string(_daysSurvived); }

    /// What was found in the shelter, and in the suitcase, on the first day.
    const std::vector<std::string>& ShelterStock() const { return _shelterStock; }
    const std::vector<std::string>& SuitcaseStock() const { return _suitcaseStock; }
    int ShelterStockFood() const { return _shelterStockFood; }
    int ShelterStockWater() const { return _shelterStockWater; }
    void AddShelterStock(std::string_view name, int count);
    void AddSuitcaseStock(std::string_view name, int count);
    /// The shelter is stocked once, so these two set their counts.
    void AddShelterFood(int count) { _shelterStockFood = count; }
    void AddShelterWater(int count) { _shelterStockWater = count; }

    /// Text keys until Process, and their texts from then on.
    const std::string& Surname() const { return _surname; }
    const std::string& MajorCharName() const { return _majorCharName; }
    const std::string& MinorChar1Name() const { return _minorChar1Name; }
    const std::string& MinorChar2Name() const { return _minorChar2Name; }
    const std::string& MinorChar3Name() const { return _minorChar3Name; }

    /// No challenge has conditions beyond winning it.
    bool TestChallengeConditions() const { return true; }
    ConclusionData& Conclusion() { return _conclusionData; }
    void FillConclusionData(bool controlCharsAlive, bool goalFailed, bool goalAchieved, bool absenceFail,
                            EGameResolution resolution, int timesDefendedBunker);

    // The family's belongings. Rations and family members are never among them.

    const std::vector<std::string>& RemainingItems() const { return _remainingItems; }
    const std::vector<std::string>& DamagedItems() const { return _damagedItems; }
    const std::vector<std::string>& GetAvailableItems() const { return _remainingItems; }
    int GetAvailableItemCount(std::string_view name) const;
    /// A template, so that a string literal cannot pass for the flag.
    int GetAvailableItemCount(std::same_as<bool> auto skipRations) const { return CountAvailableItems(skipRations); }
    bool IsDamaged(std::string_view name) const;

    // These need the shelter's item registry, rations and room, and are defined beside them. Those that change the
    // lists take the name by value, because callers often pass an entry of those very lists.

    /// Turns the run's result into the belongings of a new game.
    void Process();
    /// With `testExplorers`, what has gone out on the expedition counts too. A first aid kit that is promised to
    /// somebody is not available.
    bool IsAvailable(std::string_view name, bool testExplorers = false) const;
    Item* GetAvailableItem(std::string_view name) const;
    /// A new arrival also takes the place of one damaged piece.
    void AddAvailableItem(std::string name, int count, bool ignoreAggregatedSupplies);
    bool UseAvailableItem(std::string name, bool damage);
    std::optional<std::string> RemoveRandomItem();
    void RemoveAllItems();
    bool CanBeDamaged(std::string_view name) const;
    Item* GetDamagedItem(std::string_view name) const;
    bool AddDamagedItem(std::string name, int count);
    bool RemoveDamagedItem(std::string name);

    // The save file. File names are relative to the data folder.

    /// A save that fails is logged, told to the data folder, and leaves the previous file as it was. True when the
    /// file now holds this save.
    bool Save(const ISavedShelter* survivalControl);
    /// False when nothing was loaded. The save file's name loads a copy from the cloud that waits, when there is one,
    /// and that copy then takes the save's place. A copy that cannot be loaded goes, and the scene is loaded again for
    /// the save itself; a damaged save is deleted and the main menu follows at the end of the frame. Either way the
    /// shelter is then half built, and its caller must not start a day.
    bool Load(ISavedShelter* survivalControl, std::string_view filename);
    /// Whether the file is absent or can be continued: of this build's save version, and every message readable. Why
    /// not is logged. A file that may be continued later, of a newer version or unreadable now, is set aside in place
    /// of being deleted.
    bool ValidateSaveFile(bool deleteOnError, std::string_view filename);
    /// Whether the save, or a copy from the cloud, can be continued. Deletes, or sets aside, one that cannot be.
    bool CanBeLoaded();
    /// For the end of a game; the cloud copy goes too. Returns whether there was a file.
    bool DeleteSavefile();
    /// Whether something from that moment is newer than the file, or there is no file. A moment later than the clock
    /// is not.
    bool IsNewVersion(std::chrono::system_clock::time_point lastModified, std::string_view filename) const;
    /// Keeps a cloud copy that passes the checks of ValidateSaveFile beside the save file, until Load has continued it.
    /// Any other copy is logged and dropped; one like the file changes nothing.
    void SaveGameFromGoogle(std::string_view data);
    /// After the bytes were uploaded as the cloud copy at that moment: while the file still holds them, it takes the
    /// copy's age, so that its own copy does not pass for a newer game at the next start.
    void MatchCloudCopy(std::string_view uploaded, std::chrono::system_clock::time_point copied);

private:
    int CountAvailableItems(bool skipRations) const;
    /// The first step of Process.
    void LocalizeNames();
    void DrawIntoCollectedItems(std::vector<std::string> names, int count, std::size_t& slot);

    bool ReplaceSaveFile(std::string_view bytes) const;
    void SaveOwnValues(engine::NrbfWriter& file) const;
    void LoadOwnValues(engine::NrbfReader& file);
    void LoadBytes(ISavedShelter& survivalControl, std::string_view bytes);

    bool _toLoad = false;
    ECurrentGameStage _currentGameStage = ECurrentGameStage::NONE;
    std::shared_ptr<GameSetup> _setup;
    EGameDifficulty _difficulty = EGameDifficulty::NONE;
    ECharacter _character = ECharacter::DAD;
    engine::Ref<engine::Object> _forcedPlayerTemplate;
    int _prepareTime = 0;
    int _gameTime = GLOBAL_GAME_TIME;
    int _comfortZoneTimeout = GameSetup::DEFAULT_COMFORT_ZONE_TIMEOUT;
    int _cautionZoneTimeout = GameSetup::DEFAULT_CAUTION_ZONE_TIMEOUT;
    bool _customGameTime = false;
    bool _gotToBunker = false;
    bool _alive = false;
    int _daysSurvived = 1;
    float _scavengeFinishedTime = 0;
    std::vector<std::string> _collectedItems;
    std::vector<std::string> _remainingItems;
    std::vector<std::string> _reportedItems;
    std::vector<std::string> _damagedItems;
    std::vector<std::string> _shelterStock;
    std::vector<std::string> _suitcaseStock;
    int _shelterStockFood = 0;
    int _shelterStockWater = 0;
    std::string _surname;
    std::string _majorCharName;
    std::string _minorChar1Name;
    std::string _minorChar2Name;
    std::string _minorChar3Name;
    std::string _customEventsPath;
    std::filesystem::path _saveFilename;
    ConclusionData _conclusionData;
};
