// What the parent carries: items whose weights add up to at most four, one slot of the strip for each unit of weight.
// Each change of a slot plays the strip's swap and shows the new picture 0.75 s later; 0.75 s after that a full load
// is reported once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Item;
class PlayerInteraction;
class ShelterInventory;

class PlayerInventory : public engine::Component {
public:
    using PlayerInventoryAction = engine::Event<>;

    static constexpr float FULL_OPACITY = 1.0f;
    static constexpr float PARTIAL_OPACITY = 0.6f;
    static constexpr int SLOT_COUNT = 4;
    /// Between a slot's swap and its new picture, and again before a full load is reported.
    static constexpr float PREVIEW_SECONDS = 0.75f;

    static void Describe(engine::TypeBuilder<PlayerInventory>& type);

    PlayerInventoryAction Item1Swap;
    PlayerInventoryAction Item2Swap;
    PlayerInventoryAction Item3Swap;
    PlayerInventoryAction Item4Swap;
    PlayerInventoryAction InvokeNoRoom;
    PlayerInventoryAction InvokeFull;

    /// Connects the strip and the labels.
    void Initialize();
    /// Takes it unless it is carried already or too heavy.
    bool AddItem(Item& item);
    bool WillItemFit(const Item& item) const;
    /// Hands everything carried to the shelter; with `reset` the arms are empty afterwards.
    void DropEverythingToBunker(bool reset);
    void ResetInventory();
    bool IsInventoryEmpty() const { return _weight == 0; }
    bool IsInventoryFull() const { return _weight >= _maxWeight; }
    void ShowGrabLimit();
    void ShowGrabFull();

    Item* LastItemAdded() const;
    bool InventoryShown() const { return _inventoryShown; }
    void SetInventoryShown(bool shown) { _inventoryShown = shown; }
    int MaxWeight() const { return _maxWeight; }
    int Weight() const { return _weight; }
    /// In the order they were picked up.
    std::vector<Item*> Items() const;

    /// What slot `index` shows, from 0.
    const std::string& SlotIcon(int index) const;
    float SlotOpacity(int index) const;

    bool _inventoryShown = false;
    int _maxWeight = 0;
    std::string _item1, _item2, _item3, _item4;
    float _item1Opacity = 1, _item2Opacity = 1, _item3Opacity = 1, _item4Opacity = 1;
    std::string _freeSlotIcon;
    std::string _blockedSlotIcon;

private:
    void ConnectToGUI();
    void ShowItem(const std::string& icon, int weight, int fromSlot);
    void StartSlotPreview(int index, std::string icon, float opacity);
    engine::Routine SlotPreview(int index, std::string icon, float opacity);
    PlayerInventoryAction* SwapEvent(int index);
    void SetSlot(int index, const std::string& icon, float opacity);
    ShelterInventory* GetShelterInventory();
    PlayerInteraction* GetPlayerInteraction();

    std::vector<engine::Ref<Item>> _items;
    int _weight = 0;
    bool _fullReported = false;
    engine::Ref<ShelterInventory> shelterInventory;
    engine::Ref<PlayerInteraction> playerInteraction;
    engine::Ref<Item> _lastItemAdded;
};
