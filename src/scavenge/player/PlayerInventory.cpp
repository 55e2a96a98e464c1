/*
 * Keeps the carried load and the pictures of the four slots, where the pictures follow the load
 * with a delay. A picked-up item passes through AddItem, which starts one routine for each slot
 * the item takes; the routine raises that slot's swap event, waits, then stores the new icon and
 * opacity. Resetting runs the same routines with the free icon. The total weight doubles as the
 * index of the first free slot, so slots fill from 0 upwards without gaps. Initialize ties the
 * widgets to these events.
 */
#include "scavenge/player/PlayerInventory.h"

#include <algorithm>

#include "data/GlobalTools.h"
#include "data/items/Item.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Scene.h"
#include "kit/animation/bindings/zdDataObjectProxy.h"
#include "kit/animation/bindings/zdTweenEventBinding.h"
#include "scavenge/player/PlayerInteraction.h"
#include "scavenge/run/ShelterInventory.h"
#include "scavenge/widgets/Inventory.h"
#include "scavenge/widgets/InventoryItem.h"
#include "scavenge/widgets/Main.h"

using namespace engine;

void PlayerInventory::Describe(TypeBuilder<PlayerInventory>& type) {
    type.Field("_inventoryShown", &PlayerInventory::_inventoryShown)
        .Field("_maxWeight", &PlayerInventory::_maxWeight)
        .Field("_item1", &PlayerInventory::_item1)
        .Field("_item2", &PlayerInventory::_item2)
        .Field("_item3", &PlayerInventory::_item3)
        .Field("_item4", &PlayerInventory::_item4)
        .Field("_item1Opacity", &PlayerInventory::_item1Opacity)
        .Field("_item2Opacity", &PlayerInventory::_item2Opacity)
        .Field("_item3Opacity", &PlayerInventory::_item3Opacity)
        .Field("_item4Opacity", &PlayerInventory::_item4Opacity)
        .Field("_freeSlotIcon", &PlayerInventory::_freeSlotIcon)
        .Field("_blockedSlotIcon", &PlayerInventory::_blockedSlotIcon)
        .Event("Item1Swap", &PlayerInventory::Item1Swap)
        .Event("Item2Swap", &PlayerInventory::Item2Swap)
        .Event("Item3Swap", &PlayerInventory::Item3Swap)
        .Event("Item4Swap", &PlayerInventory::Item4Swap)
        .Event("InvokeNoRoom", &PlayerInventory::InvokeNoRoom)
        .Event("InvokeFull", &PlayerInventory::InvokeFull)
        .Property("LastItemAdded", &PlayerInventory::LastItemAdded)
        .Property("InventoryShown", &PlayerInventory::InventoryShown, &PlayerInventory::SetInventoryShown)
        .Property("Weight", &PlayerInventory::Weight)
        .Method("Initialize", &PlayerInventory::Initialize)
        .Method("IsInventoryEmpty", &PlayerInventory::IsInventoryEmpty)
        .Method("IsInventoryFull", &PlayerInventory::IsInventoryFull)
        .Method("ResetInventory", &PlayerInventory::ResetInventory)
        .Method("ShowGrabLimit", &PlayerInventory::ShowGrabLimit)
        .Method("ShowGrabFull", &PlayerInventory::ShowGrabFull);
}

void PlayerInventory::Initialize() {
    ConnectToGUI();
}

void PlayerInventory::ConnectToGUI() {
    // Written straight into the slots, with no swap or wait, so the strip starts out showing free
    // slots.
    for (int slot = 0; slot < SLOT_COUNT; ++slot) SetSlot(slot, _freeSlotIcon, FULL_OPACITY);

    if (Main* labels = Scene::Find<Main>()) {
        const auto connect = [this](zdTweenEventBinding* binding, const char* event) {
            if (!binding) return;
            binding->EventSource = this;
            binding->StartEvent = event;
            binding->Bind();
        };
        connect(labels->NoRoomTween(), "InvokeNoRoom");
        connect(labels->FullLabelTween(), "InvokeFull");
    }

    if (Inventory* strip = Scene::Find<Inventory>()) {
        int index = 0;
        for (const Ref<InventoryItem>& slot : strip->Items()) {
            // Counted before the check for an empty entry, so the numbering holds: with the second
            // widget missing, the third still gets Item3Swap. The names built here have to match
            // the events registered in Describe.
            ++index;
            if (!slot) continue;
            if (slot->_dataObjectProxy) slot->_dataObjectProxy->SetData(this);
            if (zdTweenEventBinding* swap = slot->_swapEventsBinding.Get()) {
                swap->EventSource = this;
                swap->StartEvent = "Item" + std::to_string(index) + "Swap";
                swap->Bind();
            }
        }
    }
}

bool PlayerInventory::AddItem(Item& item) {
    // Compares addresses, so two separate items of the same kind can both be carried, but one item
    // cannot count twice.
    const bool carried = std::ranges::any_of(_items, [&item](const Ref<Item>& held) { return held.Get() == &item; });
    if (carried || !WillItemFit(item)) return false;
    // Has to come before the weight goes up, because the old weight is the first free slot. With 1
    // carried, an item of weight 2 takes slots 1 and 2, and the weight becomes 3.
    ShowItem(item.IconName(), item.Weight(), _weight);
    _items.emplace_back(&item);
    _lastItemAdded = &item;
    _weight += item.Weight();
    return true;
}

bool PlayerInventory::WillItemFit(const Item& item) const {
    // An exact fit counts: with a maximum of 4 and 3 carried, weight 1 fits and weight 2 does not.
    return _maxWeight >= _weight + item.Weight();
}

void PlayerInventory::ShowItem(const std::string& icon, int weight, int fromSlot) {
    StartSlotPreview(fromSlot, icon, FULL_OPACITY);
    // The first slot has the item's icon; the rest of its weight shows the blocked icon or, if
    // none is set, the same icon dimmed. Weight 3 from slot 1 fills slots 2 and 3 this way.
    for (int slot = fromSlot + 1; slot < fromSlot + weight; ++slot) {
        if (_blockedSlotIcon.empty()) {
            StartSlotPreview(slot, icon, PARTIAL_OPACITY);
        } else {
            StartSlotPreview(slot, _blockedSlotIcon, FULL_OPACITY);
        }
    }
}

void PlayerInventory::StartSlotPreview(int index, std::string icon, float opacity) {
    StartRoutine(SlotPreview(index, std::move(icon), opacity));
}

// Takes the icon by value because the routine outlives its caller; a reference could dangle after
// the first wait.
Routine PlayerInventory::SlotPreview(int index, std::string icon, float opacity) {
    if (PlayerInventoryAction* swap = SwapEvent(index)) swap->Raise();
    co_await Seconds(PREVIEW_SECONDS);
    SetSlot(index, icon, opacity);
    co_await Seconds(PREVIEW_SECONDS);
    // Reads the weight as it is after both waits, 1.5 s in, so items added meanwhile count.
    // Several slots may get here with a full load; the flag lets only the first one report it.
    if (!_fullReported && _weight >= _maxWeight) {
        if (PlayerInteraction* interaction = GetPlayerInteraction()) interaction->DelayShowGrabLimit();
        _fullReported = true;
        InvokeFull.Raise();
    }
}

PlayerInventory::PlayerInventoryAction* PlayerInventory::SwapEvent(int index) {
    switch (index) {
        case 0: return &Item1Swap;
        case 1: return &Item2Swap;
        case 2: return &Item3Swap;
        case 3: return &Item4Swap;
        // An index without a slot has no event; SlotPreview then raises nothing, and SetSlot
        // ignores the index too.
        default: return nullptr;
    }
}

void PlayerInventory::SetSlot(int index, const std::string& icon, float opacity) {
    std::string* icons[] = {&_item1, &_item2, &_item3, &_item4};
    float* opacities[] = {&_item1Opacity, &_item2Opacity, &_item3Opacity, &_item4Opacity};
    if (index < 0 || index >= SLOT_COUNT) return;
    *icons[index] = icon;
    *opacities[index] = opacity;
}

const std::string& PlayerInventory::SlotIcon(int index) const {
    const std::string* icons[] = {&_item1, &_item2, &_item3, &_item4};
    // Unlike SetSlot, reading clamps the index: -1 gives slot 0 and 7 gives slot 3.
    return *icons[std::clamp(index, 0, SLOT_COUNT - 1)];
}

float PlayerInventory::SlotOpacity(int index) const {
    const float opacities[] = {_item1Opacity, _item2Opacity, _item3Opacity, _item4Opacity};
    return opacities[std::clamp(index, 0, SLOT_COUNT - 1)];
}

std::vector<Item*> PlayerInventory::Items() const {
    std::vector<Item*> items;
    for (const Ref<Item>& item : _items) {
        if (item) items.push_back(item.Get());
    }
    return items;
}

void PlayerInventory::DropEverythingToBunker(bool reset) {
    ShelterInventory* shelter = GetShelterInventory();
    if (!shelter) return;
    // The shelter must receive the items before the reset clears the list. Without a shelter the
    // method has already returned and the load stays in the arms.
    shelter->DropItems(_items);
    if (reset) ResetInventory();
    // Lets the next full load be reported again.
    _fullReported = false;
}

void PlayerInventory::ResetInventory() {
    // Needs the old weight, so it runs before the weight is zeroed. Only occupied slots swap back:
    // with a weight of 3, slots 0 to 2 do.
    for (int slot = 0; slot < _weight; ++slot) StartSlotPreview(slot, _freeSlotIcon, FULL_OPACITY);
    _items.clear();
    _weight = 0;
}

void PlayerInventory::ShowGrabLimit() {
    InvokeNoRoom.Raise();
}

void PlayerInventory::ShowGrabFull() {
    InvokeFull.Raise();
}

ShelterInventory* PlayerInventory::GetShelterInventory() {
    // Looked up on first use and kept; while the reference is empty, each call tries again.
    if (!shelterInventory) shelterInventory = GlobalTools::GetShelterInventory();
    return shelterInventory.Get();
}

PlayerInteraction* PlayerInventory::GetPlayerInteraction() {
    if (!playerInteraction) playerInteraction = GlobalTools::GetPlayerInteraction();
    return playerInteraction.Get();
}

Item* PlayerInventory::LastItemAdded() const {
    return _lastItemAdded.Get();
}
