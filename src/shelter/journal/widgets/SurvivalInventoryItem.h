// A slot for the explorer's equipment. Each tap moves on to the next thing that the shelter can spare, and at last back
// to the empty hand. The suitcase in the first slot opens the others.
#pragma once

#include "shelter/journal/widgets/DecisionCharacter.h"

class Item;

class SurvivalInventoryItem : public DecisionCharacter {
public:
    static constexpr char MEDKIT_ITEM_NAME[] = "firstaid";

    static void Describe(engine::TypeBuilder<SurvivalInventoryItem>& type);

    /// Empty for an empty slot.
    const std::string& ItemName() const { return _itemName; }
    void SetItemName(std::string value);
    Item* ItemObject() const;
    void SetItemObject(Item* value);
    const std::string& Icon() const;
    void Clear();

    bool InventoryItemDisabled() const { return _locked; }
    void LockItem(bool lock) { _locked = lock; }

    void Reset() override;
    bool Activate() override;
    void OnFirstActivation() override;

private:
    const Item* FindNextItem() const;
    void OpenOtherSlots(bool open) const;

    std::string _itemName;
    engine::Ref<Item> _item;
    bool _locked = true;
};
