// One game that the main menu offers: its type and titles, what winning it earns, the run's timing, house and items,
// and three difficulties. A challenge is known by the record's name.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/GameEnums.h"
#include "data/Tags.h"
#include "data/session/ISaveable.h"
#include "data/setups/SDifficultyData.h"
#include "data/setups/SLevelData.h"
#include "engine/content/Asset.h"

class Item;

class GameSetup final : public engine::Asset, public ISaveable {
public:
    using Items = std::vector<engine::Ref<Item>>;

    /// The seconds of the countdown at which the watch begins its two warnings.
    static constexpr int DEFAULT_COMFORT_ZONE_TIMEOUT = 20;
    static constexpr int DEFAULT_CAUTION_ZONE_TIMEOUT = 40;

    static void Describe(engine::TypeBuilder<GameSetup>& type);

    /// Every setup in the folder of that type; empty for a type that has no folder.
    static std::vector<std::shared_ptr<GameSetup>> LoadGameSetup(EGameType gameType);

    bool Enabled() const { return _enabled; }
    int Version() const { return _version; }
    /// Name and description are text keys.
    const std::string& SetupName() const { return _setupName; }
    void SetSetupName(std::string value) { _setupName = std::move(value); }
    const std::string& SetupDescription() const { return _setupDescription; }
    void SetSetupDescription(std::string value) { _setupDescription = std::move(value); }
    const std::string& SetupIcon() const { return _setupIcon; }
    void SetSetupIcon(std::string value) { _setupIcon = std::move(value); }
    /// Text keys of what the menu shows before the game starts.
    const std::vector<std::string>& SetupExtraInfo() const { return _setupExtraInfo; }
    bool IsThereExtraInfo() const { return !_setupExtraInfo.empty(); }

    const std::string& RewardId() const { return _rewardId; }
    const std::string& AchievementId() const { return _achievementId; }
    const std::string& ScoreId() const { return _scoreId; }
    bool DoesUnlockRewards() const { return !_rewardId.empty(); }
    bool DoesUnlockAchievement() const { return !_achievementId.empty(); }

    EGameType GameType() const { return _gameType; }
    void SetGameType(EGameType value) { _gameType = value; }
    /// Whether it has a run, and whether it has a shelter phase. The tutorial counts as neither.
    bool IsScavengeGame() const;
    bool IsSurvivalGame() const;
    bool IsChallengeGame() const;
    /// A game that ends with its run: the shelter never sees a morning of it, so it never writes the saved game.
    static bool IsScavengeOnly(EGameType type) {
        return type == EGameType::SCAVENGE || type == EGameType::CHALLENGE_SCAVENGE;
    }

    /// In seconds.
    int PrepareTime() const { return _prepareTime; }
    void SetPrepareTime(int value) { _prepareTime = value; }
    int GameTime() const { return _gameTime; }
    void SetGameTime(int value) { _gameTime = value; }
    int ComfortZoneTimeout() const { return _comfortZoneTimeout; }
    void SetComfortZoneTimeout(int value) { _comfortZoneTimeout = value; }
    int CautionZoneTimeout() const { return _cautionZoneTimeout; }
    void SetCautionZoneTimeout(int value) { _cautionZoneTimeout = value; }

    const std::string& ForcedLevelStem() const { return _forcedLevelStem; }
    int ForcedLevelMin() const { return _forcedLevelMin; }
    int ForcedLevelMax() const { return _forcedLevelMax; }
    /// The stem and a number of the range; none without a stem, or unless the range holds two numbers or more.
    std::optional<std::string> GetRandomScavengeLevelName() const;
    const SLevelData& LevelData() const { return _levelData; }
    void SetLevelData(SLevelData value) { _levelData = std::move(value); }

    /// The items of the house, and those that a challenge asks for: as authored, until they are set.
    const Items& LevelItems() const { return _currentLevelItems ? *_currentLevelItems : levelItems; }
    void SetLevelItems(Items items) { _currentLevelItems = std::move(items); }
    const Items& CollectItems() const { return _currentCollectItems ? *_currentCollectItems : collectItems; }
    void SetCollectItems(Items items) { _currentCollectItems = std::move(items); }
    /// Sets both to the authored lists without the playing parent.
    void SetItemsForCharacter(ECharacter character);
    bool AreSpecificItemsToBeCollected() const { return !_collectItems.empty(); }

    const SDifficultyCollection& Difficulties() const { return _difficulties; }

    /// Only the name, the description and the type are saved.
    void SaveGame(engine::NrbfWriter& file) const override;
    void LoadGame(engine::NrbfReader& file) override;
    /// For a loaded setup: takes the record's name and what winning earns from the authored one of its type and name.
    void RestoreIds();

private:
    bool _enabled = true;
    int _version = 0;
    std::string _setupName;
    std::string _setupDescription;
    std::string _setupIcon;
    std::string _rewardId;
    std::string _achievementId;
    std::string _scoreId;
    EGameType _gameType = EGameType::NONE;
    int _prepareTime = 0;
    int _gameTime = Tags::GLOBAL_GAME_TIME;
    int _comfortZoneTimeout = DEFAULT_COMFORT_ZONE_TIMEOUT;
    int _cautionZoneTimeout = DEFAULT_CAUTION_ZONE_TIMEOUT;
    std::string _forcedLevelStem;
    int _forcedLevelMin = 1;
    int _forcedLevelMax = 1;
    SLevelData _levelData;
    std::vector<engine::Ref<engine::Object>> _levelItems;  // a note for authors; the run spawns `levelItems`
    Items levelItems;
    std::vector<engine::Ref<engine::Object>> _collectItems;  // any entry makes it a challenge for `collectItems`
    Items collectItems;
    SDifficultyCollection _difficulties;
    std::vector<std::string> _setupExtraInfo;

    std::optional<Items> _currentLevelItems;
    std::optional<Items> _currentCollectItems;
};
