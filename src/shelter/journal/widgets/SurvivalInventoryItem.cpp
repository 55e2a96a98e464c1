/*
 * Moves an equipment slot through the item templates in their order, one step a tap. FindNextItem
 * passes over what the session cannot offer and what another slot holds, and Activate then sets
 * name and item together, or clears both. The slots know each other through the GUI's list, where
 * the front one locks or opens the rest. A slot is locked from the start and again after Reset,
 * and a locked one ignores taps.
 */
#include "shelter/journal/widgets/SurvivalInventoryItem.h"

#include "data/Tags.h"
#include "data/items/Item.h"
#include "data/session/GameSessionData.h"
#include "engine/reflection/Reflection.h"
#include "shelter/TheShelter.h"
#include "shelter/family/ItemManager.h"
#include "shelter/journal/SurvivalGUI.h"

void SurvivalInventoryItem::Describe(engine::TypeBuilder<SurvivalInventoryItem>& type) {
    type.Base<DecisionCharacter>()
        .Field("_itemName", &SurvivalInventoryItem::_itemName)
        .Field("_locked", &SurvivalInventoryItem::_locked)
        .Property("ItemName", &SurvivalInventoryItem::ItemName)
        .Property("Icon", &SurvivalInventoryItem::Icon)
        .Property("InventoryItemDisabled", &SurvivalInventoryItem::InventoryItemDisabled);
}

void SurvivalInventoryItem::SetItemName(std::string value) {
    _itemName = std::move(value);
}

Item* SurvivalInventoryItem::ItemObject() const {
    return _item.Get();
}

void SurvivalInventoryItem::SetItemObject(Item* value) {
    _item = value;
}

const std::string& SurvivalInventoryItem::Icon() const {
    // Static, because the function returns a reference that has to outlive the call.
    static const std::string EMPTY_HAND = Tags::ICON_INVENTORY_ITEM;
    return _item && !_itemName.empty() ? _item->IconName() : EMPTY_HAND;
}

void SurvivalInventoryItem::Clear() {
    _item = nullptr;
    _itemName.clear();
}

void SurvivalInventoryItem::OnFirstActivation() {
    _destroyOnWrongData = false;
    DecisionCharacter::OnFirstActivation();
}

void SurvivalInventoryItem::Reset() {
    LockItem(true);
    Clear();
    DecisionCharacter::Reset();
}

const Item* SurvivalInventoryItem::FindNextItem() const {
    const auto& templates = TheShelter::Items().Templates();
    auto start = templates.begin();
    if (!_itemName.empty()) {
        auto held =
            std::ranges::find_if(templates, [this](const auto& t) { return t && t->SurvivalName() == _itemName; });
        // The search starts behind the held item and does not wrap round, so the end of the list
        // means the empty hand. With A, B and C of which B is not available, the taps give A, C,
        // nothing, and A again. A name that no template has starts from the front.
        if (held != templates.end()) start = held + 1;
    }
    const GameSessionData& session = TheShelter::Session();
    const auto& slots = TheShelter::Gui().InventoryItems();
    for (auto it = start; it != templates.end(); ++it) {
        const Item* item = it->Get();
        if (!item || !session.IsAvailable(item->SurvivalName(), false)) continue;
        const bool heldElsewhere = std::ranges::any_of(slots, [this, item](const auto& slot) {
            return slot && slot.Get() != this && slot->ItemName() == item->SurvivalName();
        });
        if (!heldElsewhere) return item;
    }
    return nullptr;
}

bool SurvivalInventoryItem::Activate() {
    if (_locked) return false;
    const std::string before = _itemName;
    if (const Item* next = FindNextItem()) {
        _itemName = next->SurvivalName();
        _item = TheShelter::Session().GetAvailableItem(_itemName);
    } else {
        Clear();
    }
    const auto& slots = TheShelter::Gui().InventoryItems();
    // A tap on the front slot that lands on anything but the suitcase shuts the others.
    if (!slots.empty() && slots.front().Get() == this) OpenOtherSlots(_itemName == Tags::ITEM_SUITCASE);
    if (_itemName != before) PlayConfirmation();
    return _active;
}

void SurvivalInventoryItem::OpenOtherSlots(bool open) const {
    for (const auto& slot : TheShelter::Gui().InventoryItems()) {
        if (!slot || slot.Get() == this) continue;
        slot->LockItem(!open);
        // Emptied as well as locked, so that what they held can be chosen again.
        if (!open) slot->Clear();
    }
}
