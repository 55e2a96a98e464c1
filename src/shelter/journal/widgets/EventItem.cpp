/*
 * Lets the player choose or give back a thing that the day's event asks for, and keeps the event's
 * and the rations' records in step. Activate refuses what cannot be spared, then hands over to
 * Choose or Unchoose and reports the result to the journal. Food and water are recorded as flags
 * and as planned consumption, anything else as the last item used. What is planned on choosing
 * must be taken back in the same amount, so both sides read it from the current event.
 */
#include "shelter/journal/widgets/EventItem.h"

#include "data/Tags.h"
#include "data/items/Item.h"
#include "data/session/GameSessionData.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "kit/text/sprites/zdSprite.h"
#include "shelter/TheShelter.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/events/EventManager.h"
#include "shelter/family/RationManager.h"
#include "shelter/journal/SurvivalGUI.h"

void EventItem::Describe(engine::TypeBuilder<EventItem>& type) {
    type.Base<DecisionCharacter>()
        .Field("sprite", &EventItem::sprite)
        .Field("_itemName", &EventItem::_itemName)
        .Property("ItemName", &EventItem::ItemName)
        .Property("DecisionItemDisabled", &EventItem::DecisionItemDisabled);
}

Item* EventItem::DecisionItem() const {
    return _item.Get();
}

void EventItem::SetDecisionItem(Item* value) {
    _item = value;
}

zdSprite* EventItem::Sprite() {
    if (!sprite) sprite = GetObject().Find<zdSprite>();
    return sprite.Get();
}

void EventItem::Clear() {
    _item = nullptr;
    _itemName.clear();
}

void EventItem::OnFirstActivation() {
    // Must come before the base call, which would otherwise retire a widget that stands for no
    // family member.
    _destroyOnWrongData = false;
    Sprite();
    DecisionCharacter::OnFirstActivation();
}

bool EventItem::IsFood() const {
    return _itemName == Tags::ITEM_FOOD;
}

bool EventItem::IsWater() const {
    return _itemName == Tags::ITEM_WATER;
}

std::string EventItem::DisabledMark() const {
    return "choice_disabled";
}

bool EventItem::DecisionItemDisabled() const {
    const SurvivalControl* control = SurvivalControl::Find();
    if (!control) return true;
    const EventManager& events = control->TheEventManager();
    const SurvivalEvent* event = events.CurrentEvent();
    if (!event) return true;
    const RationManager& rations = control->TheRationManager();
    const Item* chosen = events.LastItemUsed();
    const auto chosenIs = [chosen](std::string_view name) { return chosen && chosen->SurvivalName() == name; };
    const float asked = static_cast<float>(event->GetItemCount(_itemName));
    if (IsFood()) {
        // Food already chosen stays enabled whatever the rations say: Activate turns a disabled
        // item away, so the tap that takes the choice back would be lost. Water follows the same
        // rule.
        const bool chosenAlready = events.LastItemUsedFood() || chosenIs(Tags::ITEM_FOOD);
        return !chosenAlready && rations.FoodWithConsumption() < asked;
    }
    if (IsWater()) {
        const bool chosenAlready = events.LastItemUsedWater() || chosenIs(Tags::ITEM_WATER);
        return !chosenAlready && rations.WaterWithConsumption() < asked;
    }
    if (_itemName == Tags::ITEM_MEDKIT) {
        // A medkit that already has a target in the rations cannot be chosen. Otherwise one
        // available is enough, and the event's count is not consulted.
        return rations.MedkitTarget() || !TheShelter::Session().GetAvailableItem(Tags::ITEM_MEDKIT);
    }
    return TheShelter::Session().GetAvailableItemCount(_itemName) < event->GetItemCount(_itemName);
}

// The count is signed: choosing 2 of food plans (2, 0), and giving it back plans (-2, 0). For
// other items neither test holds and nothing is planned.
void EventItem::Plan(int count) const {
    const float amount = static_cast<float>(count);
    if (IsFood()) TheShelter::Rations().PlanConsumption(amount, 0.0f);
    if (IsWater()) TheShelter::Rations().PlanConsumption(0.0f, amount);
}

bool EventItem::Activate() {
    if (DecisionItemDisabled()) return false;
    if (!_item) _item = TheShelter::Session().GetAvailableItem(_itemName);
    // Only food and water may go on without an item. Anything else keeps its present state.
    if (!IsFood() && !IsWater() && !_item) return _active;
    // Relies on the check at the top, which reports the item as disabled when there is no event.
    const SurvivalEvent& event = *TheShelter::Events().CurrentEvent();
    const bool chosen = !_active;
    if (chosen) {
        Choose(event);
    } else {
        Unchoose(event);
    }
    TheShelter::Gui().ShowEventItemDecisionPanel(true, chosen, _item.Get(), IsFood(), IsWater());
    return chosen;
}

void EventItem::Choose(const SurvivalEvent& event) {
    EventManager& events = TheShelter::Events();
    RationManager& rations = TheShelter::Rations();
    // One choice at a time: a supply chosen before gives its share back.
    if (events.LastItemUsedFood() && !IsFood()) {
        events.SetLastItemUsedFood(false);
        // With 3 of food planned and water now chosen at 2, this plans (-3, 0) and the call to
        // Plan below adds (0, 2).
        rations.PlanConsumption(-static_cast<float>(event.GetItemCount(Tags::ITEM_FOOD)), 0.0f);
    }
    if (events.LastItemUsedWater() && !IsWater()) {
        events.SetLastItemUsedWater(false);
        rations.PlanConsumption(0.0f, -static_cast<float>(event.GetItemCount(Tags::ITEM_WATER)));
    }
    Plan(event.GetItemCount(_itemName));
    if (IsFood()) events.SetLastItemUsedFood(true);
    if (IsWater()) events.SetLastItemUsedWater(true);
    // Passing null for food and water also drops an item chosen before, so a flag and an item are
    // not both left on record.
    events.SetLastItemUsed(IsFood() || IsWater() ? nullptr : _item.Get());
    TurnOn(true);
}

void EventItem::Unchoose(const SurvivalEvent& event) {
    EventManager& events = TheShelter::Events();
    Plan(-event.GetItemCount(_itemName));
    events.SetLastItemUsed(nullptr);
    events.SetLastItemUsedFood(false);
    events.SetLastItemUsedWater(false);
    TurnOff(true);
    // Comes last, so that it runs with the choice already taken back.
    TheShelter::Control().ValidateEndDay();
}
