// The strip of what a challenge asks for, one icon for each item still to bring in.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class CollectItem;
class Item;

class CollectGUI : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CollectGUI>& type);

    /// None outside the strip.
    CollectItem* GetItem(int i) const;
    int Count() const { return static_cast<int>(CollectItems.size()); }
    void SetActive(bool active);

    void AddItem(Item& item, bool show, bool setItemsPosition);
    void SetItemPosition(bool animation);
    /// Takes the icon of that very item out, hiding it or destroying it.
    void RemoveItem(const Item& item, bool hide, bool setItemsPosition);

private:
    std::vector<engine::Ref<CollectItem>> CollectItems;
    engine::Ref<CollectItem> _collectItemPrefab;
};
