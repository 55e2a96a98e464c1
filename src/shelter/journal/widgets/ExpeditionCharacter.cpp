/*
 * Lets the player pick who goes on an expedition, and opens or shuts the inventory slots to match.
 * Activate toggles the choice, records the explorer with the events and then tells the journal's
 * panel.
 */
#include "shelter/journal/widgets/ExpeditionCharacter.h"

#include "engine/reflection/Reflection.h"
#include "shelter/TheShelter.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/events/EventManager.h"
#include "shelter/family/Character.h"
#include "shelter/journal/SurvivalGUI.h"
#include "shelter/journal/widgets/SurvivalInventoryItem.h"

void ExpeditionCharacter::Describe(engine::TypeBuilder<ExpeditionCharacter>& type) {
    type.Base<DecisionCharacter>();
}

bool ExpeditionCharacter::DecisionCharDisabled() const {
    if (DecisionCharacter::DecisionCharDisabled()) return true;
    const SurvivalControl* control = SurvivalControl::Find();
    const SurvivalEvent* event = control ? control->TheEventManager().CurrentEvent() : nullptr;
    // Tiredness rules a member out unless the current event forces an expedition. Such an event
    // does not lift the base class's refusal above.
    return _char->Tired() && !(event && event->ForceExpedition());
}

bool ExpeditionCharacter::Activate() {
    if (!_char || DecisionCharDisabled()) return false;
    const bool chosen = !_active;
    if (chosen) {
        Choose();
    } else {
        Unchoose();
    }
    TheShelter::Gui().ShowEventExpeditionPanel(true, chosen, _char.Get());
    return chosen;
}

void ExpeditionCharacter::Choose() {
    TheShelter::Events().SetLastExpeditionChar(_char.Get());
    TurnOn(true);
    const auto& slots = TheShelter::Gui().InventoryItems();
    for (const auto& slot : slots) {
        if (slot) slot->TurnOn(false);
    }
    // All slots light up, silently, but only the first is unlocked here.
    if (!slots.empty() && slots.front()) slots.front()->LockItem(false);
}

void ExpeditionCharacter::Unchoose() {
    EventManager& events = TheShelter::Events();
    // The inventory is emptied before the record is cleared, since the explorer is found through
    // that record.
    if (Character* explorer = events.LastExpeditionChar()) explorer->ClearInventory();
    events.SetLastExpeditionChar(nullptr);
    TurnOff(true);
    for (const auto& slot : TheShelter::Gui().InventoryItems()) {
        if (!slot) continue;
        slot->Clear();
        slot->TurnOff(false);
        slot->LockItem(true);
    }
}
