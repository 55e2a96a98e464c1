/*
 * Keeps a list of icons in the order in which their items were added, and spreads them by handing
 * each icon the length of the list and its own index. A change to the list shifts every place, so
 * adding and removing lay the strip out again on request; a caller with several changes can ask
 * for it with the last one alone.
 */
#include "scavenge/widgets/CollectGUI.h"

#include <algorithm>

#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "scavenge/widgets/CollectItem.h"

using namespace engine;

void CollectGUI::Describe(TypeBuilder<CollectGUI>& type) {
    type.Field("_collectItemPrefab", &CollectGUI::_collectItemPrefab)
        .Property("Count", &CollectGUI::Count)
        .Method("SetActive", &CollectGUI::SetActive)
        .Method("SetItemPosition", &CollectGUI::SetItemPosition);
}

CollectItem* CollectGUI::GetItem(int i) const {
    if (i < 0 || i >= Count()) return nullptr;
    return CollectItems[i].Get();
}

void CollectGUI::SetActive(bool active) {
    GetObject().SetActive(active);
}

void CollectGUI::AddItem(Item& item, bool show, bool setItemsPosition) {
    if (!_collectItemPrefab) return;
    CollectItem& icon = CopyOf(*_collectItemPrefab);
    CollectItems.emplace_back(&icon.Set(item, GetObject(), show));
    if (setItemsPosition) SetItemPosition(true);
}

void CollectGUI::SetItemPosition(bool animation) {
    // Empty references go first, so that the loop can dereference each entry and no gap counts as
    // a place.
    std::erase_if(CollectItems, [](const Ref<CollectItem>& icon) { return !icon; });
    for (int i = 0; i < Count(); ++i) CollectItems[i]->SetPosition(Count(), i, animation);
}

void CollectGUI::RemoveItem(const Item& item, bool hide, bool setItemsPosition) {
    const auto found = std::ranges::find_if(
        CollectItems, [&item](const Ref<CollectItem>& icon) { return icon && icon->GetItem() == &item; });
    if (found != CollectItems.end()) {
        // Copied before the erase, which invalidates `found`.
        const Ref<CollectItem> icon = *found;
        CollectItems.erase(found);
        if (hide) {
            icon->Hide();
        } else {
            icon->Destroy();
        }
    }
    if (setItemsPosition) SetItemPosition(true);
}
