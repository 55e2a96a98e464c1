/*
 * Holds what one game carries between its stages: the chosen setup, difficulty and character, the
 * scavenged items, the stocks and the conclusion. Settings are read through SetupOrBlank, so the
 * getters work even when no setup is chosen, and custom times can take precedence over the
 * setup's. Item lists hold one name per piece, so amounts are found by counting names. The
 * SetSurvivalData methods make up a scavenging result, InitializeEnforcedData applies what the
 * difficulty prescribes, and the end results are passed on to the conclusion data.
 */
#include "data/session/GameSessionData.h"

#include "data/Lists.h"
#include "data/items/Item.h"
#include "data/text/Localization.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/storage/DataFolder.h"

namespace {

// Upper limit for a preset's start day in InitializeEnforcedData.
constexpr int LATEST_START_DAY = 99999;

}  // namespace

// Properties registered with a getter alone, such as the stocks and the names, have no setter
// here; changes to them go through the class's own methods.
void GameSessionData::Describe(engine::TypeBuilder<GameSessionData>& type) {
    type.Field("_prepareTime", &GameSessionData::_prepareTime)
        .Field("_gameTime", &GameSessionData::_gameTime)
        .Field("_comfortZoneTimeout", &GameSessionData::_comfortZoneTimeout)
        .Field("_cautionZoneTimeout", &GameSessionData::_cautionZoneTimeout)
        .Property("Setup", &GameSessionData::Setup, &GameSessionData::SetSetup)
        .Property("Difficulty", &GameSessionData::Difficulty, &GameSessionData::SetDifficulty)
        .Property("Character", &GameSessionData::Character, &GameSessionData::SetCharacter)
        .Property("CustomEventsPath", &GameSessionData::CustomEventsPath, &GameSessionData::SetCustomEventsPath)
        .Property("ToLoad", &GameSessionData::ToLoad, &GameSessionData::SetToLoad)
        .Property("CurrentGameStage", &GameSessionData::CurrentGameStage, &GameSessionData::SetCurrentGameStage)
        .Property("CustomGameTime", &GameSessionData::CustomGameTime, &GameSessionData::SetCustomGameTime)
        .Property("ForcedPlayerTemplate", &GameSessionData::ForcedPlayerTemplate,
                  &GameSessionData::SetForcedPlayerTemplate)
        .Property("GotToBunker", &GameSessionData::GotToBunker, &GameSessionData::SetGotToBunker)
        .Property("Alive", &GameSessionData::Alive, &GameSessionData::SetAlive)
        .Property("ScavengeFinishedTime", &GameSessionData::ScavengeFinishedTime,
                  &GameSessionData::SetScavengeFinishedTime)
        .Property("CollectedItems", &GameSessionData::CollectedItems, &GameSessionData::SetCollectedItems)
        .Property("DaysSurvived", &GameSessionData::DaysSurvived, &GameSessionData::SetDaysSurvived)
        .Property("DaysSurvivedStr", &GameSessionData::DaysSurvivedStr)
        .Property("TotalCollectedItems", &GameSessionData::TotalCollectedItems)
        .Property("RemainingItems", &GameSessionData::RemainingItems)
        .Property("ReportedItems", &GameSessionData::ReportedItems)
        .Property("DamagedItems", &GameSessionData::DamagedItems)
        .Property("ShelterStock", &GameSessionData::ShelterStock)
        .Property("SuitcaseStock", &GameSessionData::SuitcaseStock)
        .Property("ShelterStockFood", &GameSessionData::ShelterStockFood)
        .Property("ShelterStockWater", &GameSessionData::ShelterStockWater)
        .Property("Surname", &GameSessionData::Surname)
        .Property("MajorCharName", &GameSessionData::MajorCharName)
        .Property("MinorChar1Name", &GameSessionData::MinorChar1Name)
        .Property("MinorChar2Name", &GameSessionData::MinorChar2Name)
        .Property("MinorChar3Name", &GameSessionData::MinorChar3Name)
        .Property("Conclusion", &GameSessionData::Conclusion)
        .Method("Reset", &GameSessionData::Reset)
        .Method("SetScavengeData", &GameSessionData::SetScavengeData)
        .Method("SetSurvivalData", &GameSessionData::SetSurvivalData)
        .Method("GetCurrentDifficulty", &GameSessionData::GetCurrentDifficulty)
        .Method("GetPrepareTime", &GameSessionData::GetPrepareTime)
        .Method("GetGameTime", &GameSessionData::GetGameTime)
        .Method("GetComfortZoneTimeout", &GameSessionData::GetComfortZoneTimeout)
        .Method("GetCautionZoneTimeout", &GameSessionData::GetCautionZoneTimeout)
        .Method("GetCollectedItemCount", &GameSessionData::GetCollectedItemCount)
        .Method("HasCollected", &GameSessionData::HasCollected)
        .Method("WasScavengeSuccessful", &GameSessionData::WasScavengeSuccessful)
        .Method("IsDamaged", &GameSessionData::IsDamaged)
        .Method("DeleteSavefile", &GameSessionData::DeleteSavefile)
        .Event("on_save_game", &GameSessionData::on_save_game)
        .Event("on_can_be_loaded", &GameSessionData::on_can_be_loaded)
        .Property("CanBeLoaded", &GameSessionData::CanBeLoaded)
        .Method("GetAvailableItemCount",
                [](GameSessionData& self, std::string_view name) { return self.GetAvailableItemCount(name); });
}

void GameSessionData::OnCreated() {
    // Set before the save file is validated at the end of this method.
    _saveFilename = engine::Service<engine::DataFolder>().File(Tags::SAVEFILE);
    // One session is kept across scenes. An instance that fails the claim removes its whole
    // object, not just this component.
    if (Singleton<GameSessionData>::Claim(*this)) {
        GetObject().KeepAcrossScenes();
    } else {
        GetObject().Destroy();
    }
    ValidateSaveFile(true, Tags::SAVEFILE);
}

// Without a setup and with difficulty NONE, the getters fall back to a blank setup and a default
// preset until new choices are made.
void GameSessionData::Reset() {
    _toLoad = false;
    _setup = nullptr;
    _difficulty = EGameDifficulty::NONE;
    _character = ECharacter::DAD;
    _forcedPlayerTemplate = nullptr;
    _customEventsPath.clear();

    // While this is false, the time getters read the setup and ignore the four values below.
    // SetScavengeData later replaces only the first two, so a game with custom times uses the
    // timeouts set here.
    _customGameTime = false;
    _prepareTime = 0;
    _gameTime = GLOBAL_GAME_TIME;
    _comfortZoneTimeout = GameSetup::DEFAULT_COMFORT_ZONE_TIMEOUT;
    _cautionZoneTimeout = GameSetup::DEFAULT_CAUTION_ZONE_TIMEOUT;
    _gotToBunker = _alive = false;
    _scavengeFinishedTime = 0;

    // Days count from 1, the same lowest day that InitializeEnforcedData allows. The direct
    // assignment leaves the conclusion's own day count alone, unlike SetDaysSurvived.
    _daysSurvived = 1;
    _shelterStockFood = _shelterStockWater = 0;
    // A new item list has to be added here too, or its items carry over into the next game.
    for (auto* list :
         {&_collectedItems, &_remainingItems, &_reportedItems, &_damagedItems, &_shelterStock, &_suitcaseStock}) {
        list->clear();
    }
    for (auto* name : {&_surname, &_majorCharName, &_minorChar1Name, &_minorChar2Name, &_minorChar3Name}) name->clear();
}

const GameSetup& GameSessionData::SetupOrBlank() const {
    // Static because a reference to it is returned; callers can thus read settings without
    // checking for a missing setup.
    static const GameSetup BLANK;
    return _setup ? *_setup : BLANK;
}

const SDifficultyData& GameSessionData::GetCurrentDifficulty() const {
    static const SDifficultyData ALL_ZERO;
    const SDifficultyCollection& presets = SetupOrBlank().Difficulties();
    switch (_difficulty) {
        case EGameDifficulty::EASY: return presets.Easy();
        case EGameDifficulty::NORMAL: return presets.Normal();
        case EGameDifficulty::HARD: return presets.Hard();
        // Covers NONE and any value without a preset, so callers get a default-built preset
        // instead of a null.
        default: return ALL_ZERO;
    }
}

void GameSessionData::SetScavengeData(int prepareTime, int gameTime) {
    _prepareTime = prepareTime;
    _gameTime = gameTime;
    // One positive time is enough to switch both over: (0, 60) gives no preparation and 60 for the
    // game, even if the setup has a preparation time. (0, 0) goes back to the setup's times.
    _customGameTime = prepareTime > 0 || gameTime > 0;
}

int GameSessionData::GetPrepareTime() const {
    return _customGameTime ? _prepareTime : SetupOrBlank().PrepareTime();
}

int GameSessionData::GetGameTime() const {
    return _customGameTime ? _gameTime : SetupOrBlank().GameTime();
}

int GameSessionData::GetComfortZoneTimeout() const {
    // With custom times this returns the session's own timeout, which SetScavengeData does not
    // change.
    return _customGameTime ? _comfortZoneTimeout : SetupOrBlank().ComfortZoneTimeout();
}

int GameSessionData::GetCautionZoneTimeout() const {
    return _customGameTime ? _cautionZoneTimeout : SetupOrBlank().CautionZoneTimeout();
}

engine::Ref<engine::Object> GameSessionData::GetPlayerTemplate() const {
    // A forced template wins over the character choice.
    if (_forcedPlayerTemplate) return _forcedPlayerTemplate;
    const SLevelData& level = SetupOrBlank().LevelData();
    // Only MOM gets the other template; each remaining character value uses the player template.
    return _character == ECharacter::MOM ? level.VeradineTemplate() : level.PlayerTemplate();
}

int GameSessionData::GetCollectedItemCount(std::string_view name) const {
    // Each piece has its own entry, so three cans of food are counted as 3.
    return Lists::Count(_collectedItems, name);
}

bool GameSessionData::WasScavengeSuccessful() const {
    // Reaching the bunker is required even if nothing had to be collected. With an empty list of
    // required items, reaching it is enough.
    return _gotToBunker && WereRequiredItemsScavenged(SetupOrBlank().CollectItems(), _collectedItems);
}

std::string GameSessionData::ParentLeftUpstairs() const {
    // A name is given only in a scavenge game whose player did not reach the bunker, and only for
    // the two parents.
    if (_gotToBunker || !SetupOrBlank().IsScavengeGame()) return "";
    switch (_character) {
        case ECharacter::DAD: return "dad";
        case ECharacter::MOM: return "mom";
        default: return "";
    }
}

std::vector<engine::Ref<Item>> GameSessionData::RequiredItemsMissing() const {
    return RequiredItemsMissing(SetupOrBlank().CollectItems(), _collectedItems);
}

std::vector<engine::Ref<Item>> GameSessionData::RequiredItemsMissing(
    const std::vector<engine::Ref<Item>>& itemsToCollect, const std::vector<std::string>& itemsCollected) {
    // A copy, because each match uses up one collected piece. If water is required twice and was
    // collected once, the first request takes it and the second is reported missing.
    std::vector<std::string> unclaimed = itemsCollected;
    std::vector<engine::Ref<Item>> missing;
    for (const engine::Ref<Item>& item : itemsToCollect) {
        // Empty references are skipped before the lookup and never count as missing. Collected
        // items that nobody asked for have no effect.
        if (item && !Lists::RemoveFirst(unclaimed, item->SurvivalName())) missing.push_back(item);
    }
    return missing;
}

bool GameSessionData::WereRequiredItemsScavenged(const std::vector<engine::Ref<Item>>& itemsToCollect,
                                                 const std::vector<std::string>& itemsCollected) {
    // Extra items do no harm, and an empty list of requirements is always met.
    return RequiredItemsMissing(itemsToCollect, itemsCollected).empty();
}

// Invents a result from bare amounts: food and water are entered by name, while special items and
// family members are drawn at random from the level's items. It also picks the parent who plays,
// replacing an earlier choice of character.
void GameSessionData::SetSurvivalData(bool gotToBunker, bool alive, int itemsCollected, int familyCollected,
                                      int waterCollected, int foodCollected) {
    _gotToBunker = gotToBunker;
    _alive = alive;

    std::vector<std::string> family;
    std::vector<std::string> specials;
    for (const engine::Ref<Item> item : SetupOrBlank().LevelItems()) {
        if (!item) continue;
        // Characters are sorted out first, so one that is also marked special counts as family.
        // Items that are neither are left out of the draw.
        if (item->IsCharacter()) {
            family.push_back(item->SurvivalName());
        } else if (item->SpecialItem()) {
            specials.push_back(item->SurvivalName());
        }
    }

    _collectedItems.clear();
    Lists::AddTimes(_collectedItems, Tags::ITEM_FOOD, foodCollected);
    Lists::AddTimes(_collectedItems, Tags::ITEM_WATER, waterCollected);
    // Marks the end of the rations, so it must be read before the slots for the draws are added.
    // With 2 food, 3 water, 2 items and 1 family member, slot is 5 and the list grows to 8
    // entries.
    std::size_t slot = _collectedItems.size();
    Lists::AddTimes(_collectedItems, "", itemsCollected);
    Lists::AddTimes(_collectedItems, "", familyCollected);

    // Moves slot on by the number of names drawn. In the example above, two specials fill slots 5
    // and 6, and the family starts at 7; if the level has just one special, the family starts at
    // 6.
    DrawIntoCollectedItems(std::move(specials), itemsCollected, slot);
    // The upper bound is exclusive, so the draw is 0 or 1 and both parents are equally likely.
    const bool motherPlays = engine::Random::Int(0, 2) != 0;
    _character = motherPlays ? ECharacter::MOM : ECharacter::DAD;
    // The playing parent must leave the list before the draw, or they could be collected by
    // themselves.
    Lists::RemoveFirst(family, motherPlays ? Tags::ITEM_MOM : Tags::ITEM_DAD);
    DrawIntoCollectedItems(std::move(family), familyCollected, slot);
}

// Puts item names into the slots that _collectedItems already has, without changing their number.
// Unlike SetSurvivalData, it takes all of the level's items, characters and rations included, and
// keeps the current character.
void GameSessionData::SetRandomSurvivalData(bool gotToBunker, bool alive, bool random) {
    _gotToBunker = gotToBunker;
    _alive = alive;

    std::vector<std::string> names;
    for (const engine::Ref<Item> item : SetupOrBlank().LevelItems()) {
        if (item) names.push_back(item->SurvivalName());
    }
    if (random) {
        std::size_t slot = 0;
        DrawIntoCollectedItems(std::move(names), TotalCollectedItems(), slot);
    } else {
        // Copies in the level's order and stops at the shorter of the two lists. With 5 names and
        // 3 slots the first 3 names are used; with 2 names the third slot keeps its old content.
        std::copy_n(names.begin(), std::min(names.size(), _collectedItems.size()), _collectedItems.begin());
    }
}

/// Draws without repeats until `count` slots are filled or the names run out, and moves `slot` past them.
void GameSessionData::DrawIntoCollectedItems(std::vector<std::string> names, int count, std::size_t& slot) {
    // A count of zero or less draws nothing. The slots must already exist, since the indexing
    // below neither grows the list nor checks its bounds.
    for (; count > 0 && !names.empty(); --count) {
        // The exclusive upper bound makes each result a valid index, and the loop condition
        // ensures that there is at least one name to draw from.
        const auto drawn = names.begin() + engine::Random::Int(0, static_cast<int>(names.size()));
        _collectedItems[slot++] = *drawn;
        // Removed only after it has been copied, since erasing invalidates the iterator.
        names.erase(drawn);
    }
}

// Applies the start day and the starting items that the difficulty prescribes, so the setup and
// the difficulty must be chosen before the call.
void GameSessionData::InitializeEnforcedData() {
    const SDifficultyData& preset = GetCurrentDifficulty();
    // A preset day of 0 becomes 1. Going through the setter passes the day to the conclusion as
    // well.
    SetDaysSurvived(std::clamp(preset.StartDay(), 1, LATEST_START_DAY));
    // Items that are already there take precedence over the preset's, and a second call does not
    // add the preset's items again.
    if (!_collectedItems.empty()) return;

    for (const engine::Ref<engine::Object> object : preset.ExactItemsCollected()) {
        // Entries that are empty or have no Item component are passed over.
        if (const Item* item = object ? object->Find<Item>() : nullptr) _collectedItems.push_back(item->SurvivalName());
    }
}

// Keeps the session's day and the conclusion's day equal, so changes of the day should come
// through here.
void GameSessionData::SetDaysSurvived(int days) {
    _daysSurvived = days;
    _conclusionData.SetDaysSurvived(days);
}

// Adds one entry per piece to what is already in stock, rather than replacing it.
void GameSessionData::AddShelterStock(std::string_view name, int count) {
    Lists::AddTimes(_shelterStock, name, count);
}

void GameSessionData::AddSuitcaseStock(std::string_view name, int count) {
    Lists::AddTimes(_suitcaseStock, name, count);
}

void GameSessionData::FillConclusionData(bool controlCharsAlive, bool goalFailed, bool goalAchieved, bool absenceFail,
                                         EGameResolution resolution, int timesDefendedBunker) {
    // The arguments are passed on in the same order; the four flags would compile in any other.
    _conclusionData.FillFinalConclusionData(controlCharsAlive, goalFailed, goalAchieved, absenceFail, resolution,
                                            timesDefendedBunker);
}

int GameSessionData::GetAvailableItemCount(std::string_view name) const {
    // Counts what remains, not what was collected, so the result can differ from
    // GetCollectedItemCount.
    return Lists::Count(_remainingItems, name);
}

int GameSessionData::CountAvailableItems(bool skipRations) const {
    const int all = static_cast<int>(_remainingItems.size());
    if (!skipRations) return all;
    // Rations are subtracted piece by piece: of 6 remaining items with 2 food and 1 water, 3 are
    // left.
    return all - GetAvailableItemCount(Tags::ITEM_FOOD) - GetAvailableItemCount(Tags::ITEM_WATER);
}

bool GameSessionData::IsDamaged(std::string_view name) const {
    return Lists::Contains(_damagedItems, name);
}

// Uses each stored name as a key and overwrites it with the text found. The keys are gone
// afterwards, so a second call would look up the translated texts instead.
void GameSessionData::LocalizeNames() {
    for (auto* name : {&_majorCharName, &_minorChar1Name, &_minorChar2Name, &_minorChar3Name, &_surname}) {
        *name = Localized(*name);
    }
}
