/*
 * Keeps the food and water share that one member holds for the day and marks the row's buttons to
 * match. A tap goes through Toggle or DoActivateFull to ActivateRation, which asks the shared
 * RationManager for a share or returns one, and then stores the result here. The kit has no field
 * of its own: the RationManager names one target, and a row compares itself with that. Reset turns
 * the shares into day counts and clears them, so a second call for the same day would count a
 * further day without food and water.
 */
#include "shelter/journal/widgets/RationsCharacter.h"

#include <cmath>

#include "data/Tags.h"
#include "data/items/Item.h"
#include "data/session/GameSessionData.h"
#include "engine/reflection/Reflection.h"
#include "kit/core/zdControl.h"
#include "shelter/TheShelter.h"
#include "shelter/events/EventManager.h"
#include "shelter/family/Character.h"
#include "shelter/family/CharacterManager.h"
#include "shelter/family/RationManager.h"
#include "shelter/journal/SurvivalGUI.h"

namespace {

// Shares are floats, so a remainder below 0.0001 counts as nothing: 0.00005 is none, while 0.25 is
// a share.
bool IsNone(float share) {
    return std::abs(share) < 1e-4f;
}

void SetOpacity(zdControl* control, float opacity) {
    if (control) control->SetOpacity(opacity);
}

void SetVisible(zdControl* control, bool visible) {
    if (control) control->SetIsVisible(visible);
}

}  // namespace

void RationsCharacter::Describe(engine::TypeBuilder<RationsCharacter>& type) {
    type.Base<DecisionCharacter>()
        .Field("_waterSlot", &RationsCharacter::_waterSlot)
        .Field("_foodSlot", &RationsCharacter::_foodSlot)
        .Field("_medkitSlot", &RationsCharacter::_medkitSlot)
        .Property("FoodRationed", &RationsCharacter::FoodRationed)
        .Property("WaterRationed", &RationsCharacter::WaterRationed)
        .Property("HasMedkit", &RationsCharacter::HasMedkit)
        .Property("FoodRefused", &RationsCharacter::FoodRefused)
        .Property("WaterRefused", &RationsCharacter::WaterRefused)
        .Property("MedkitRefused", &RationsCharacter::MedkitRefused)
        .Method("DoActivateFood", &RationsCharacter::DoActivateFood)
        .Method("DoActivateWater", &RationsCharacter::DoActivateWater)
        .Method("DoActivateFull", &RationsCharacter::DoActivateFull)
        .Method("DoActivateMedkit", &RationsCharacter::DoActivateMedkit);
}

bool RationsCharacter::FoodRationed() const {
    return !IsNone(_currentFoodConsumption);
}

bool RationsCharacter::WaterRationed() const {
    return !IsNone(_currentWaterConsumption);
}

bool RationsCharacter::HasMedkit() const {
    return _char && TheShelter::Rations().MedkitTarget() == _char.Get();
}

bool RationsCharacter::Refused(bool isFood) const {
    const bool given = isFood ? FoodRationed() : WaterRationed();
    // A share already given can be handed back, so the stock matters only for a member who has
    // none.
    return !given && !TheShelter::Rations().CanSpareShare(isFood);
}

bool RationsCharacter::FoodRefused() const {
    return Refused(true);
}

bool RationsCharacter::WaterRefused() const {
    return Refused(false);
}

bool RationsCharacter::MedkitRefused() const {
    // The holder comes before the checks of stock and promises, so that the kit can still be taken
    // back from them.
    if (HasMedkit()) return false;
    if (!TheShelter::Session().GetAvailableItem(Tags::ITEM_MEDKIT)) return true;
    const Item* offered = TheShelter::Events().LastItemUsed();
    return (offered && offered->SurvivalName() == Tags::ITEM_MEDKIT) ||
           TheShelter::Rations().MedkitChosenForExpedition();
}

zdControl* RationsCharacter::Slot(bool isFood) const {
    return (isFood ? _foodSlot : _waterSlot).Get();
}

void RationsCharacter::Refresh() {
    TurnOn(false);
    const Character* member = _char.Get();
    if (CharacterManager::IsCharAvailable(member)) {
        // Without a plan this only dims the two buttons and shows the ration panel again. The
        // stored shares and the manager's plan stay as they are.
        ActivateRation(false, true, false);
        ActivateRation(false, false, false);
    }
    // Dimmed even while hidden, so that it comes back unmarked.
    SetOpacity(_medkitSlot.Get(), _inactiveOpacity);
    const bool enabled = !DecisionCharDisabled();
    SetVisible(_foodSlot.Get(), enabled);
    SetVisible(_waterSlot.Get(), enabled);
    SetVisible(_medkitSlot.Get(), enabled && (member->Hurt() || member->Sick()));
}

void RationsCharacter::Reset() {
    _active = false;
    // Those who are away, dead or gone keep their old counts. For the others, two days since food
    // become 0 with a share and 3 without one.
    if (Character* member = _char.Get(); member && !member->AwayOnExpedition() && !member->Dead() && !member->Gone()) {
        member->SetDaysSinceFood(FoodRationed() ? 0 : member->DaysSinceFood() + 1);
        member->SetDaysSinceWater(WaterRationed() ? 0 : member->DaysSinceWater() + 1);
    }
    // The shares are cleared after the counts above have read them. Nothing is withdrawn from the
    // manager here.
    _currentFoodConsumption = 0;
    _currentWaterConsumption = 0;
}

bool RationsCharacter::ActivateRation(bool activate, bool isFood, bool plan) {
    if (!CharacterManager::IsCharAvailable(_char.Get())) return false;
    const bool result = activate ? GiveShare(isFood, plan) : TakeShareBack(isFood, plan);
    // Comes after the change, so that the thoughts and the panel below show the new state. Marking
    // without a plan brings up no thoughts.
    if (plan) _char->ShowThoughts(FoodRationed(), WaterRationed());
    const RationManager& rations = TheShelter::Rations();
    TheShelter::Gui().ShowRationPanel(true, rations.FoodWithConsumption(), rations.WaterWithConsumption());
    return result;
}

bool RationsCharacter::GiveShare(bool isFood, bool plan) {
    // With a plan, the manager answers how much it grants, and a grant of nothing leaves button
    // and share untouched. Without one, the share already held is only marked again.
    const float share = plan ? TheShelter::Rations().PlanConsumption(1, isFood, true) : Share(isFood);
    if (IsNone(share)) return false;
    SetOpacity(Slot(isFood), _activeOpacity);
    Share(isFood) = share;
    return true;
}

bool RationsCharacter::TakeShareBack(bool isFood, bool plan) {
    bool withdrawn = false;
    if (plan) {
        const float share = Share(isFood);
        // A withdrawal is a plan with a negative amount: 0.25 of food goes in as -0.25 and 0. The
        // share must be read before it is cleared below, which happens whatever the manager
        // answers.
        withdrawn = TheShelter::Rations().PlanConsumption(isFood ? -share : 0.0f, isFood ? 0.0f : -share);
    }
    SetOpacity(Slot(isFood), _inactiveOpacity);
    if (plan) Share(isFood) = 0;
    return withdrawn;
}

bool RationsCharacter::Toggle(bool isFood) {
    const bool rationed = isFood ? FoodRationed() : WaterRationed();
    return ActivateRation(!rationed, isFood, true);
}

void RationsCharacter::DoActivateFood() {
    if (Toggle(true)) PlayConfirmation();
}

void RationsCharacter::DoActivateWater() {
    if (Toggle(false)) PlayConfirmation();
}

void RationsCharacter::DoActivateFull() {
    bool changed = false;
    if (FoodRationed() && WaterRationed()) {
        changed |= ActivateRation(false, true, true);
        changed |= ActivateRation(false, false, true);
    } else {
        // Only what is missing is asked for. If the member has food but no water, one tap adds the
        // water and the next takes both back. If the water is not granted, nothing has changed and
        // no sound is played.
        if (!FoodRationed()) changed |= ActivateRation(true, true, true);
        if (!WaterRationed()) changed |= ActivateRation(true, false, true);
    }
    if (changed) PlayConfirmation();
}

void RationsCharacter::DoActivateMedkit() {
    Character* member = _char.Get();
    if (!member || MedkitRefused()) return;
    RationManager& rations = TheShelter::Rations();
    if (rations.MedkitTarget() == member) {
        rations.SetMedkitTarget(nullptr);
        DeactivateMedkit();
    } else {
        // There is a single target for the whole shelter, so this also takes the kit from whoever
        // had it. That is why all the rows are refreshed at the end.
        rations.SetMedkitTarget(member);
        ActivateMedkit();
    }
    PlayConfirmation();
    TheShelter::Gui().RefreshRationCharacters();
}

void RationsCharacter::MarkMedkit(float opacity) {
    zdControl* button = _medkitSlot.Get();
    if (button && button->IsVisible()) button->SetOpacity(opacity);
}
