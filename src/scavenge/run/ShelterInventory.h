// What went down the hatch, oldest first. At the end of the run it becomes the session's collected items.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Item;

class ShelterInventory : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ShelterInventory>& type);

    void DropItems(const std::vector<engine::Ref<Item>>& items);
    /// The first active item of the scene with that survival name; nothing when there is none.
    void AddItem(std::string_view survivalName);
    bool Contains(std::string_view survivalName) const;
    int ItemCount() const { return static_cast<int>(_items.size()); }
    std::vector<engine::Ref<Item>> GetItems() const { return _items; }
    /// Keeps the first `count` entries; 0 empties it.
    void Clear(int count);

private:
    std::vector<engine::Ref<Item>> _items;
};
