/*
 * Registers a difficulty and the trio of easy, normal and hard for reflection, and turns a
 * difficulty into a short text summary. The registrations pair names with members, so that the
 * private data can be reached by name. GetText only reads those members, so it can be called as
 * often as needed; with no time and no supply set it gives an empty string.
 */
#include "data/setups/SDifficultyData.h"

#include "data/Tags.h"
#include "data/text/Localization.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/text/Format.h"

// Fields bind the private members themselves, while properties go through the getters and have no
// setter here. The suitcase stock and the expedition chances have a field but no property. Nothing
// derives this list from the class, so a new member must be added here too.
void SDifficultyData::Describe(engine::TypeBuilder<SDifficultyData>& type) {
    type.Field("_prepareTime", &SDifficultyData::_prepareTime)
        .Field("_scavengeTime", &SDifficultyData::_scavengeTime)
        .Field("_itemsCollected", &SDifficultyData::_itemsCollected)
        .Field("_familyMembersCollected", &SDifficultyData::_familyMembersCollected)
        .Field("_foodCollected", &SDifficultyData::_foodCollected)
        .Field("_waterCollected", &SDifficultyData::_waterCollected)
        .Field("_suitcaseStock", &SDifficultyData::_suitcaseStock)
        .Field("_expeditionSicknessFalloutChance", &SDifficultyData::_expeditionSicknessFalloutChance)
        .Field("_expeditionSicknessPostFalloutChance", &SDifficultyData::_expeditionSicknessPostFalloutChance)
        .Field("_expeditionRaidersFollowChance", &SDifficultyData::_expeditionRaidersFollowChance)
        .Field("_expeditionInventoryDmgChance", &SDifficultyData::_expeditionInventoryDmgChance)
        .Field("_startDay", &SDifficultyData::_startDay)
        .Field("_exactItemsCollected", &SDifficultyData::_exactItemsCollected)
        .Field("_exactCharactersCollected", &SDifficultyData::_exactCharactersCollected)
        .Field("_survivalParams", &SDifficultyData::_survivalParams)
        .Field("_survivalConditions", &SDifficultyData::_survivalConditions)
        .Field("_dayOneDeathsIgnored", &SDifficultyData::_dayOneDeathsIgnored)
        .Field("_lastSurvivorStaysSane", &SDifficultyData::_lastSurvivorStaysSane)
        .Property("PrepareTime", &SDifficultyData::PrepareTime)
        .Property("ScavengeTime", &SDifficultyData::ScavengeTime)
        .Property("ItemsCollected", &SDifficultyData::ItemsCollected)
        .Property("FamilyMembersCollected", &SDifficultyData::FamilyMembersCollected)
        .Property("FoodCollected", &SDifficultyData::FoodCollected)
        .Property("WaterCollected", &SDifficultyData::WaterCollected)
        .Property("StartDay", &SDifficultyData::StartDay)
        .Method("GetText", &SDifficultyData::GetText);
}

// Appends its lines in a fixed order: times, food, water, items, family. Each line ends with a
// newline, the last one included.
std::string SDifficultyData::GetText() const {
    std::string text;
    // A time of 0 or less counts as not set and adds no line.
    const auto addTime = [&text](const char* key, int seconds) {
        if (seconds > 0) text += engine::Format(Localized(key), seconds) + Tags::NEWLINE_STR;
    };
    // One bound above 0 is enough for a line: 0 to 3 is shown, 0 to 0 is not. The pattern is given
    // three arguments in each case; for equal bounds such as 2 and 2 the last two are empty, so
    // only the first number shows.
    const auto addRange = [&text](const char* key, SPairValue range) {
        const SPairValue::Texts bounds = range.GetValues();
        if (range.Available())
            text += engine::Format(Localized(key), bounds.v1, bounds.sep, bounds.v2) + Tags::NEWLINE_STR;
    };
    addTime(Tags::PREPARE_TIME_STR, _prepareTime);
    addTime(Tags::SCAVENGE_TIME_STR, _scavengeTime);
    addRange(Tags::FOOD_COUNT_STR, _foodCollected);
    addRange(Tags::WATER_COUNT_STR, _waterCollected);
    addRange(Tags::ITEM_COUNT_STR, _itemsCollected);
    addRange(Tags::FAMILY_COUNT_STR, _familyMembersCollected);
    return text;
}

void SDifficultyCollection::Describe(engine::TypeBuilder<SDifficultyCollection>& type) {
    type.Field("_easy", &SDifficultyCollection::_easy)
        .Field("_normal", &SDifficultyCollection::_normal)
        .Field("_hard", &SDifficultyCollection::_hard)
        .Property("Easy", &SDifficultyCollection::Easy)
        .Property("Normal", &SDifficultyCollection::Normal)
        .Property("Hard", &SDifficultyCollection::Hard);
}
