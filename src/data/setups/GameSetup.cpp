/*
 * Loads the authored setups of a game type, answers which phases a setup has, and saves just
 * enough of it to find its authored record again. A save holds the name, the description and the
 * type, nothing else. After LoadGame, RestoreIds uses the type to pick a folder and the name to
 * pick a record there, and copies the ids from it. So LoadGame has to come first, and the times,
 * levels and item lists of a loaded setup are not those of the authored record.
 */
#include "data/setups/GameSetup.h"

#include "data/items/Item.h"
#include "engine/content/Assets.h"
#include "engine/scene/Object.h"
#include "engine/storage/Nrbf.h"

namespace {

// LoadGameSetup searches this table, and a type without a row yields no setups.
constexpr std::pair<EGameType, std::string_view> FOLDERS[] = {
    {EGameType::TUTORIAL, "Setups/Tutorial"},
    {EGameType::FULL, "Setups/Full"},
    {EGameType::SCAVENGE, "Setups/Scavenge"},
    {EGameType::SURVIVAL, "Setups/Survival"},
    {EGameType::CHALLENGE_SCAVENGE, "DLC/Setups/Challenge/Scavenge"},
    {EGameType::CHALLENGE_SURVIVAL, "DLC/Setups/Challenge/Survival"},
    {EGameType::SCENARIO, "DLC/Setups/Scenario"},
};

// Works on its own copy, so the caller's list stays whole. Empty references are dropped too, and
// are tested first because Character() is read through them.
GameSetup::Items WithoutCharacter(GameSetup::Items items, ECharacter character) {
    std::erase_if(items, [character](engine::Ref<Item> item) { return !item || item->Character() == character; });
    return items;
}

}  // namespace

// The item lists with and without the underscore are separate fields; SetItemsForCharacter filters
// from those without.
void GameSetup::Describe(engine::TypeBuilder<GameSetup>& type) {
    type.Field("_enabled", &GameSetup::_enabled)
        .Field("_version", &GameSetup::_version)
        .Field("_setupName", &GameSetup::_setupName)
        .Field("_setupDescription", &GameSetup::_setupDescription)
        .Field("_setupIcon", &GameSetup::_setupIcon)
        .Field("_rewardId", &GameSetup::_rewardId)
        .Field("_achievementId", &GameSetup::_achievementId)
        .Field("_scoreId", &GameSetup::_scoreId)
        .Field("_gameType", &GameSetup::_gameType)
        .Field("_prepareTime", &GameSetup::_prepareTime)
        .Field("_gameTime", &GameSetup::_gameTime)
        .Field("_comfortZoneTimeout", &GameSetup::_comfortZoneTimeout)
        .Field("_cautionZoneTimeout", &GameSetup::_cautionZoneTimeout)
        .Field("_forcedLevelStem", &GameSetup::_forcedLevelStem)
        .Field("_forcedLevelMin", &GameSetup::_forcedLevelMin)
        .Field("_forcedLevelMax", &GameSetup::_forcedLevelMax)
        .Field("_levelData", &GameSetup::_levelData)
        .Field("_levelItems", &GameSetup::_levelItems)
        .Field("levelItems", &GameSetup::levelItems)
        .Field("_collectItems", &GameSetup::_collectItems)
        .Field("collectItems", &GameSetup::collectItems)
        .Field("_difficulties", &GameSetup::_difficulties)
        .Field("_setupExtraInfo", &GameSetup::_setupExtraInfo)
        .Property("GameType", &GameSetup::GameType, &GameSetup::SetGameType)
        .Property("GameTime", &GameSetup::GameTime, &GameSetup::SetGameTime)
        .Property("PrepareTime", &GameSetup::PrepareTime, &GameSetup::SetPrepareTime)
        .Property("SetupName", &GameSetup::SetupName, &GameSetup::SetSetupName)
        .Property("SetupDescription", &GameSetup::SetupDescription, &GameSetup::SetSetupDescription)
        .Property("SetupIcon", &GameSetup::SetupIcon, &GameSetup::SetSetupIcon)
        .Property("Enabled", &GameSetup::Enabled)
        .Property("Version", &GameSetup::Version)
        .Property("RewardId", &GameSetup::RewardId)
        .Property("AchievementId", &GameSetup::AchievementId)
        .Property("ScoreId", &GameSetup::ScoreId)
        .Property("ForcedLevelStem", &GameSetup::ForcedLevelStem)
        .Property("LevelItems", &GameSetup::LevelItems)
        .Property("CollectItems", &GameSetup::CollectItems)
        .Property("Difficulties", &GameSetup::Difficulties)
        .Property("SetupExtraInfo", &GameSetup::SetupExtraInfo);
}

std::vector<std::shared_ptr<GameSetup>> GameSetup::LoadGameSetup(EGameType gameType) {
    for (const auto& [type, folder] : FOLDERS) {
        if (type == gameType) return engine::Assets::LoadAll<GameSetup>(folder);
    }
    return {};
}

// FULL counts both here and in IsSurvivalGame, since it has both phases; TUTORIAL counts in
// neither.
bool GameSetup::IsScavengeGame() const {
    using enum EGameType;
    return _gameType == FULL || _gameType == SCAVENGE || _gameType == CHALLENGE_SCAVENGE;
}

bool GameSetup::IsSurvivalGame() const {
    using enum EGameType;
    return _gameType == FULL || _gameType == SURVIVAL || _gameType == CHALLENGE_SURVIVAL || _gameType == SCENARIO;
}

bool GameSetup::IsChallengeGame() const {
    return _gameType == EGameType::CHALLENGE_SCAVENGE || _gameType == EGameType::CHALLENGE_SURVIVAL;
}

// None without a stem or a rising range: 1 and 4 give the stem followed by a drawn number, while 3
// and 3 give none.
std::optional<std::string> GameSetup::GetRandomScavengeLevelName() const {
    if (_forcedLevelStem.empty() || _forcedLevelMin >= _forcedLevelMax) return std::nullopt;
    return _forcedLevelStem + std::to_string(SPairValue(_forcedLevelMin, _forcedLevelMax).Value());
}

void GameSetup::SetItemsForCharacter(ECharacter character) {
    SetLevelItems(WithoutCharacter(levelItems, character));
    SetCollectItems(WithoutCharacter(collectItems, character));
}

// The order must match LoadGame. The type is stored as its number, so renumbering EGameType would
// change what existing saves mean.
void GameSetup::SaveGame(engine::NrbfWriter& file) const {
    file.WriteString(_setupName);
    file.WriteString(_setupDescription);
    file.WriteInt(static_cast<int>(_gameType));
}

void GameSetup::LoadGame(engine::NrbfReader& file) {
    _setupName = file.ReadString();
    _setupDescription = file.ReadString();
    // The number is not checked here: one without a row in FOLDERS makes RestoreIds find nothing
    // and change nothing.
    _gameType = static_cast<EGameType>(file.ReadInt());
}

// The first setup of the same name wins, so names should differ within a type. Without a match,
// for instance after a setup was renamed, the ids stay as they were and nothing is reported.
void GameSetup::RestoreIds() {
    for (const auto& authored : LoadGameSetup(_gameType)) {
        if (authored->_setupName != _setupName) continue;
        SetName(authored->Name());
        _rewardId = authored->_rewardId;
        _achievementId = authored->_achievementId;
        _scoreId = authored->_scoreId;
        return;
    }
}
