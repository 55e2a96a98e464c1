// One difficulty of a game setup: the run's times, what the shelter starts with, and the risks of expeditions.
#pragma once

#include <string>
#include <vector>

#include "data/setups/SPairValue.h"
#include "engine/content/Node.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

/// A family member as a difficulty describes it. Only the shelter knows those fields, so they are kept as written, and
/// it reads them with a ContentReader.
struct AuthoredCharacter {
    void Read(const engine::Node& node, engine::ContentReader&) { fields = node; }

    engine::Node fields;
};

struct SurvivalCondition {
    std::string ToString() const { return "SURVIVAL CONDITION"; }
};

class SDifficultyData {
public:
    static void Describe(engine::TypeBuilder<SDifficultyData>& type);

    /// In seconds.
    int PrepareTime() const { return _prepareTime; }
    void SetPrepareTime(int value) { _prepareTime = value; }
    int ScavengeTime() const { return _scavengeTime; }
    void SetScavengeTime(int value) { _scavengeTime = value; }

    /// What a made-up run brings in or, in a full game, what is found in the shelter and in the suitcase.
    const SPairValue& ItemsCollected() const { return _itemsCollected; }
    void SetItemsCollected(SPairValue value) { _itemsCollected = value; }
    const SPairValue& FamilyMembersCollected() const { return _familyMembersCollected; }
    void SetFamilyMembersCollected(SPairValue value) { _familyMembersCollected = value; }
    const SPairValue& FoodCollected() const { return _foodCollected; }
    void SetFoodCollected(SPairValue value) { _foodCollected = value; }
    const SPairValue& WaterCollected() const { return _waterCollected; }
    void SetWaterCollected(SPairValue value) { _waterCollected = value; }
    const SPairValue& SuitcaseStock() const { return _suitcaseStock; }
    void SetSuitcaseStock(SPairValue value) { _suitcaseStock = value; }

    /// Per cent.
    const SPairValue& ExpeditionSicknessFalloutChance() const { return _expeditionSicknessFalloutChance; }
    void SetExpeditionSicknessFalloutChance(SPairValue value) { _expeditionSicknessFalloutChance = value; }
    const SPairValue& ExpeditionSicknessPostFalloutChance() const { return _expeditionSicknessPostFalloutChance; }
    void SetExpeditionSicknessPostFalloutChance(SPairValue value) { _expeditionSicknessPostFalloutChance = value; }
    const SPairValue& ExpeditionRaidersFollowChance() const { return _expeditionRaidersFollowChance; }
    void SetExpeditionRaidersFollowChance(SPairValue value) { _expeditionRaidersFollowChance = value; }
    const SPairValue& ExpeditionInventoryDmgChance() const { return _expeditionInventoryDmgChance; }
    void SetExpeditionInventoryDmgChance(SPairValue value) { _expeditionInventoryDmgChance = value; }

    int StartDay() const { return _startDay; }
    void SetStartDay(int value) { _startDay = value; }
    /// Item templates that the shelter starts with when the run brought nothing.
    const std::vector<engine::Ref<engine::Object>>& ExactItemsCollected() const { return _exactItemsCollected; }
    const std::vector<AuthoredCharacter>& ExactCharactersCollected() const { return _exactCharactersCollected; }
    /// Objects of the shelter room that are shown from the start.
    const std::vector<std::string>& SurvivalParams() const { return _survivalParams; }
    const std::vector<SurvivalCondition>& SurvivalConditions() const { return _survivalConditions; }
    bool DayOneDeathsIgnored() const { return _dayOneDeathsIgnored; }
    bool LastSurvivorStaysSane() const { return _lastSurvivorStaysSane; }

    /// A summary in the player's language, a line for each time and supply that is set.
    std::string GetText() const;

private:
    int _prepareTime = 0;
    int _scavengeTime = 0;
    SPairValue _itemsCollected;
    SPairValue _familyMembersCollected;
    SPairValue _foodCollected;
    SPairValue _waterCollected;
    SPairValue _suitcaseStock;
    SPairValue _expeditionSicknessFalloutChance;
    SPairValue _expeditionSicknessPostFalloutChance;
    SPairValue _expeditionRaidersFollowChance;
    SPairValue _expeditionInventoryDmgChance;
    int _startDay = 0;
    std::vector<engine::Ref<engine::Object>> _exactItemsCollected;
    std::vector<AuthoredCharacter> _exactCharactersCollected;
    std::vector<std::string> _survivalParams;
    std::vector<SurvivalCondition> _survivalConditions;
    bool _dayOneDeathsIgnored = false;
    bool _lastSurvivorStaysSane = false;
};

class SDifficultyCollection {
public:
    static void Describe(engine::TypeBuilder<SDifficultyCollection>& type);

    const SDifficultyData& Easy() const { return _easy; }
    const SDifficultyData& Normal() const { return _normal; }
    const SDifficultyData& Hard() const { return _hard; }

private:
    SDifficultyData _easy;
    SDifficultyData _normal;
    SDifficultyData _hard;
};
