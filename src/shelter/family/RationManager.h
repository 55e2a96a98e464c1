// The stocks of soup and water, counted in cans and bottles: what there is, what the player plans to hand out today,
// who is to get the first aid kit, and which places on the shelves show it all.
#pragma once

#include <concepts>
#include <vector>

#include "data/session/ISaveable.h"
#include "engine/scene/Component.h"

class Character;

class RationManager final : public ISaveable {
public:
    /// A stock is cut down to this whenever something is taken from it.
    static constexpr float MAX_STOCK = 100;

    static void Describe(engine::TypeBuilder<RationManager>& type);

    float Food() const { return _food; }
    void SetFood(float value) { _food = value; }
    float Water() const { return _water; }
    void SetWater(float value) { _water = value; }
    /// What will be left after today's plan.
    float FoodWithConsumption() const { return _food - _plannedFoodConsumption; }
    float WaterWithConsumption() const { return _water - _plannedWaterConsumption; }
    /// Whether what is left after today's plan holds one more member's share.
    bool CanSpareShare(bool isFood) const;
    int LowFoodValue() const { return _lowFoodValue; }
    int LowWaterValue() const { return _lowWaterValue; }

    /// Who gets the first aid kit tonight, or none.
    Character* MedkitTarget() const;
    void SetMedkitTarget(Character* value);
    /// Whether an equipment slot holds the kit: asked of the slots themselves, so that it cannot outlive the packing.
    bool MedkitChosenForExpedition() const;

    /// Amounts below 1 are ignored.
    void AddSupplies(int food, int water);
    /// Takes both amounts, or nothing when either stock falls short.
    bool ConsumeSupplies(float food, float water);
    /// Empties the chosen stocks.
    void ResetRations(bool food, bool water);
    /// The night's meal and treatment. Returns whether the stocks covered the plan.
    bool Consume();

    // A plan that either stock would not cover is refused and changes nothing. The parameter types are exact, so that
    // no call picks the wrong one of the three.

    /// Plans or withdraws shares of one kind. Returns their amount, or 0 when refused.
    float PlanConsumption(int people, bool isFood, bool plan);
    /// Adds cans and bottles to the plan; negative amounts withdraw.
    bool PlanConsumption(float food, float water);
    /// Plans or withdraws shares of both kinds.
    bool PlanConsumption(int people, std::same_as<bool> auto plan) {
        const float shares = static_cast<float>(plan ? people : -people);
        return PlanConsumption(shares * _foodPerPerson, shares * _waterPerPerson);
    }

    void ShowAvailableFood();
    void ShowAvailableWater();

    void SaveGame(engine::NrbfWriter& file) const override;
    void LoadGame(engine::NrbfReader& file) override;

private:
    using Places = std::vector<engine::Ref<engine::Object>>;

    void LeaveLitter(bool finishedACan) const;
    void ApplyMedkit();

    engine::Ref<engine::Object> _specialFoodSlot;  // the opened can
    Places _foodSlots;
    engine::Ref<engine::Object> _foodGroup;  // stands for _foodGroupCapacity cans
    engine::Ref<engine::Object> _specialWaterSlot;
    Places _waterSlots;
    engine::Ref<engine::Object> _waterGroup;
    int _foodGroupCapacity = 1;
    int _waterGroupCapacity = 1;
    float _foodPerPerson = 0.25f;
    float _waterPerPerson = 0.25f;
    int _lowWaterValue = 4;
    int _lowFoodValue = 3;
    int _waterDecorShowChance = 20;  // percent
    int _foodDecorShowChance = 20;   // percent

    float _food = 0;
    float _water = 0;
    float _totalFoodConsumed = 0;
    float _totalWaterConsumed = 0;
    engine::Ref<Character> _medkitTarget;
    float _plannedFoodConsumption = 0;
    float _plannedWaterConsumption = 0;
    Places _shownFood;  // in the order in which they were filled
    Places _shownWater;
};
