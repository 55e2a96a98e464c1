/*
 * Keeps the stocks of food and water, the plan for the day and the shelf that shows them. Planning
 * only changes the planned amounts, which are checked against the stocks; Consume later takes them
 * from the stocks, updates the totals and records, may leave litter, clears the plan and treats
 * the chosen patient. Changes through AddSupplies and ConsumeSupplies redraw the shelf, whereas
 * the plain setters do not. The lists of shown places keep each unit where it was first put, also
 * across a saved game.
 */
#include "shelter/family/RationManager.h"

#include <cmath>

#include "data/Tags.h"
#include "data/profile/Profile.h"
#include "data/session/GameSessionData.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Nrbf.h"
#include "shelter/TheShelter.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/family/Character.h"
#include "shelter/family/ItemManager.h"
#include "shelter/journal/SurvivalGUI.h"
#include "shelter/journal/widgets/SurvivalInventoryItem.h"

namespace {

using Places = std::vector<engine::Ref<engine::Object>>;

/// Shares are quarters, so anything smaller than this is rounding.
constexpr float TOLERANCE = 1e-4f;

bool IsNone(float amount) {
    return std::abs(amount) < TOLERANCE;
}

void Show(engine::Object* place, bool show) {
    if (place) TheShelter::Control().ShowItem(place, show);
}

/// A place that shows nothing yet, searched from a random start; none when all are taken.
engine::Object* FreePlace(const Places& places, const Places& shown) {
    // The zero check also protects the modulo below from dividing by nothing.
    const int count = static_cast<int>(places.size());
    if (count == 0) return nullptr;
    const int start = engine::Random::Int(0, count);
    for (int i = 0; i < count; ++i) {
        engine::Object* place = places[(start + i) % count].Get();
        if (place && std::ranges::find(shown, place) == shown.end()) return place;
    }
    return nullptr;
}

/// Puts whole units on the shelf, keeping the places that show some already. Returns the fraction that is left over.
float Shelve(float stock, int groupCapacity, engine::Object* group, const Places& places, Places& shown) {
    // With a capacity of 6 and a stock of 8.25 the group is shown, two single units remain and
    // 0.25 is returned. A stock of exactly 7 still shows seven singles, so something always stands
    // beside the group.
    const bool grouped = stock > static_cast<float>(groupCapacity + 1);
    Show(group, grouped);
    if (grouped) stock -= static_cast<float>(groupCapacity);

    // The lower limit matters because converting a negative float to an unsigned size is
    // undefined.
    const std::size_t whole = static_cast<std::size_t>(std::max(0.0f, std::floor(stock)));
    for (std::size_t i = 0; i < whole; ++i) {
        if (i < shown.size()) {
            // Shown again even if it was visible before: after loading, the list is filled but the
            // objects have not been switched on.
            Show(shown[i].Get(), true);
        } else if (engine::Object* place = FreePlace(places, shown)) {
            Show(place, true);
            shown.emplace_back(place);
        }
    }
    // Takes away the places filled last, so the older units do not move.
    while (shown.size() > whole) {
        Show(shown.back().Get(), false);
        shown.pop_back();
    }
    return stock - std::floor(stock);
}

void SavePlaces(engine::NrbfWriter& file, const Places& places) {
    file.WriteCount(places.size());
    // A missing place is written as an empty name, so that the number of strings still matches the
    // count.
    for (const engine::Ref<engine::Object>& place : places) file.WriteString(place ? place->Name() : std::string());
}

void LoadPlaces(engine::NrbfReader& file, Places& places) {
    const int count = file.ReadCount();
    for (int i = 0; i < count; ++i) {
        // The name is read in every round, found or not, which keeps the reader in step. A place
        // that the scene no longer has is dropped.
        if (engine::Object* place = engine::Scene::Find(file.ReadString())) places.emplace_back(place);
    }
}

}  // namespace

void RationManager::Describe(engine::TypeBuilder<RationManager>& type) {
    using R = RationManager;
    type.Field("_specialFoodSlot", &R::_specialFoodSlot)
        .Field("_foodSlots", &R::_foodSlots)
        .Field("_foodGroup", &R::_foodGroup)
        .Field("_specialWaterSlot", &R::_specialWaterSlot)
        .Field("_waterSlots", &R::_waterSlots)
        .Field("_waterGroup", &R::_waterGroup)
        .Field("_foodGroupCapacity", &R::_foodGroupCapacity)
        .Field("_waterGroupCapacity", &R::_waterGroupCapacity)
        .Field("_foodPerPerson", &R::_foodPerPerson)
        .Field("_waterPerPerson", &R::_waterPerPerson)
        .Field("_lowWaterValue", &R::_lowWaterValue)
        .Field("_lowFoodValue", &R::_lowFoodValue)
        .Field("_waterDecorShowChance", &R::_waterDecorShowChance)
        .Field("_foodDecorShowChance", &R::_foodDecorShowChance)
        .Property("Food", &R::Food, &R::SetFood)
        .Property("Water", &R::Water, &R::SetWater)
        .Property("FoodWithConsumption", &R::FoodWithConsumption)
        .Property("WaterWithConsumption", &R::WaterWithConsumption);
}

Character* RationManager::MedkitTarget() const {
    return _medkitTarget.Get();
}

void RationManager::SetMedkitTarget(Character* value) {
    _medkitTarget = value;
}

bool RationManager::MedkitChosenForExpedition() const {
    const SurvivalControl* control = SurvivalControl::Find();
    if (!control) return false;
    return std::ranges::any_of(control->TheSurvivalGUI().InventoryItems(), [](const auto& slot) {
        return slot && slot->ItemName() == SurvivalInventoryItem::MEDKIT_ITEM_NAME;
    });
}

void RationManager::AddSupplies(int food, int water) {
    if (food > 0) {
        _food += static_cast<float>(food);
        ShowAvailableFood();
    }
    if (water > 0) {
        _water += static_cast<float>(water);
        ShowAvailableWater();
    }
}

bool RationManager::ConsumeSupplies(float food, float water) {
    // Both stocks are tested before either is touched, which makes the call all or nothing. The
    // tolerance forgives a shortage by rounding, and the clamp below turns the tiny negative rest
    // into 0.
    if (_food < food - TOLERANCE || _water < water - TOLERANCE) return false;
    if (food > 0) {
        _food = engine::Clamp(_food - food, 0.0f, MAX_STOCK);
        ShowAvailableFood();
    }
    if (water > 0) {
        _water = engine::Clamp(_water - water, 0.0f, MAX_STOCK);
        ShowAvailableWater();
    }
    return true;
}

void RationManager::ResetRations(bool food, bool water) {
    auto empty = [](float& stock, Places& shown) {
        stock = 0;
        while (!shown.empty()) {
            Show(shown.back().Get(), false);
            shown.pop_back();
        }
    };
    if (food) empty(_food, _shownFood);
    if (water) empty(_water, _shownWater);
}

bool RationManager::Consume() {
    const float food = _plannedFoodConsumption;
    const float water = _plannedWaterConsumption;
    // The plan counts even when the stocks, raided since it was made, cannot cover it.
    const bool covered = ConsumeSupplies(food, water);

    TheShelter::Session().Conclusion().AddSoupConsumed(food);
    TheShelter::Session().Conclusion().AddWaterConsumed(water);
    Profile& player = TheShelter::Player();
    player.IncrementRecord(Tags::RECORD_SOUP_CONSUMED, food);
    player.IncrementRecord(Tags::RECORD_WATER_CONSUMED, water);

    // Taken before the total grows, to see whether it passes a whole number. From 0.75 a meal of
    // 0.5 leads to 1.25, so a can was finished; from 0.25 the same meal leads to 0.75 and none
    // was.
    const float cansBefore = std::floor(_totalFoodConsumed);
    _totalFoodConsumed += food;
    _totalWaterConsumed += water;
    LeaveLitter(!IsNone(food) && std::floor(_totalFoodConsumed) != cansBefore);

    // Cleared only now, because LeaveLitter reads the planned water.
    _plannedFoodConsumption = 0;
    _plannedWaterConsumption = 0;
    ApplyMedkit();
    return covered;
}

// Food litter needs a finished can, water litter just some planned water. The two chances are
// drawn separately, so one night can leave both, one or nothing.
void RationManager::LeaveLitter(bool finishedACan) const {
    const ItemManager& items = TheShelter::Items();
    if (finishedACan && TheShelter::Chance(_foodDecorShowChance)) {
        if (engine::Object* can = items.GetRandomFoodDecor()) SurvivalGUI::ShowItem(can, true);
    }
    if (_plannedWaterConsumption > 0 && TheShelter::Chance(_waterDecorShowChance)) {
        if (engine::Object* bottle = items.GetRandomWaterDecor()) SurvivalGUI::ShowItem(bottle, true);
    }
}

// Heals the chosen member fully and uses up one kit. The choice is dropped with it, so it holds
// for a single night; without a patient nothing happens.
void RationManager::ApplyMedkit() {
    Character* patient = _medkitTarget.Get();
    if (!patient) return;
    patient->SetHurt(false);
    patient->SetHealth(Character::PARAM_MAX_VALUE);
    // The target goes first, or the kit would count as promised and could not be used.
    _medkitTarget = nullptr;
    TheShelter::Session().UseAvailableItem(Tags::ITEM_MEDKIT, true);
}

// With a stock of 1 and shares of 0.25, three planned shares leave 0.25 and a fourth still fits.
// After the fourth nothing is left, and the answer is no.
bool RationManager::CanSpareShare(bool isFood) const {
    const float left = isFood ? FoodWithConsumption() : WaterWithConsumption();
    return left - (isFood ? _foodPerPerson : _waterPerPerson) >= -TOLERANCE;
}

// The result is an amount without sign. Two people at 0.25 give 0.5 whether the shares are planned
// or withdrawn; only the value passed on turns negative. Zero people also give 0, which then does
// not mean a refusal.
float RationManager::PlanConsumption(int people, bool isFood, bool plan) {
    const float amount = (isFood ? _foodPerPerson : _waterPerPerson) * static_cast<float>(people);
    const float signedAmount = plan ? amount : -amount;
    // Both arguments are floats, which selects the overload that does the checking.
    if (!PlanConsumption(isFood ? signedAmount : 0.0f, isFood ? 0.0f : signedAmount)) return 0;
    return amount;
}

// Both new sums are worked out and tested before either is stored. A stock of 1 with 0.75 planned
// accepts another 0.25 and refuses 0.5. The sums have no lower limit, so callers must withdraw no
// more than they planned.
bool RationManager::PlanConsumption(float food, float water) {
    const float plannedFood = _plannedFoodConsumption + food;
    const float plannedWater = _plannedWaterConsumption + water;
    if (_food - plannedFood < -TOLERANCE || _water - plannedWater < -TOLERANCE) return false;
    _plannedFoodConsumption = plannedFood;
    _plannedWaterConsumption = plannedWater;
    return true;
}

void RationManager::ShowAvailableFood() {
    const float opened = Shelve(_food, _foodGroupCapacity, _foodGroup.Get(), _foodSlots, _shownFood);
    // A stock of 2.25 leaves 0.25 over, which shows the opened can; a whole number hides it.
    Show(_specialFoodSlot.Get(), !IsNone(opened));
}

void RationManager::ShowAvailableWater() {
    // The ration page draws a part-filled bottle for what is left of one, and so does the shelf.
    const float opened = Shelve(_water, _waterGroupCapacity, _waterGroup.Get(), _waterSlots, _shownWater);
    Show(_specialWaterSlot.Get(), !IsNone(opened));
}

// LoadGame must read the same values in the same order. Today's plan and the medkit's target are
// not written.
void RationManager::SaveGame(engine::NrbfWriter& file) const {
    file.WriteFloat(_food);
    file.WriteFloat(_water);
    file.WriteFloat(_totalFoodConsumed);
    file.WriteFloat(_totalWaterConsumed);
    SavePlaces(file, _shownFood);
    SavePlaces(file, _shownWater);
}

// Restores the numbers and the list of places but switches no object on. ShowAvailableFood and
// ShowAvailableWater do that afterwards, reusing the restored places.
void RationManager::LoadGame(engine::NrbfReader& file) {
    _food = file.ReadFloat();
    _water = file.ReadFloat();
    _totalFoodConsumed = file.ReadFloat();
    _totalWaterConsumed = file.ReadFloat();
    LoadPlaces(file, _shownFood);
    LoadPlaces(file, _shownWater);
}
