#include "scavenge/run/ShelterInventory.h"

#include <algorithm>

#include "data/GlobalTools.h"
#include "data/items/Item.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Scene.h"

using namespace engine;

void ShelterInventory::Describe(TypeBuilder<ShelterInventory>& type) {
    type.Field("_items", &ShelterInventory::_items)
        .Method("AddItem", &ShelterInventory::AddItem)
        .Method("Contains", &ShelterInventory::Contains)
        .Method("Clear", &ShelterInventory::Clear)
        .Property("ItemCount", &ShelterInventory::ItemCount);
}

void ShelterInventory::DropItems(const std::vector<Ref<Item>>& items) {
    _items.insert(_items.end(), items.begin(), items.end());
}

void ShelterInventory::AddItem(std::string_view survivalName) {
    for (Item* item : Scene::FindAll<Item>()) {
        if (item->SurvivalName() == survivalName) {
            _items.emplace_back(item);
            return;
        }
    }
}

bool ShelterInventory::Contains(std::string_view survivalName) const {
    return std::ranges::any_of(_items,
                               [&](const Ref<Item>& item) { return item && item->SurvivalName() == survivalName; });
}

void ShelterInventory::Clear(int count) {
    if (count <= 0) {
        _items.clear();
    } else if (std::ssize(_items) > count) {
        _items.resize(count);
    }
}

ShelterInventory* GlobalTools::GetShelterInventory() {
    return Scene::Find<ShelterInventory>();
}
