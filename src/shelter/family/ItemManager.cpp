/*
 * Looks up item templates by survival name, picks litter for meals and hands out a random item
 * that the shelter lacks. Templates and litter are filled in through the fields named in Describe.
 * The session's lists say what is lacking and receive the gain, while this class keeps no record
 * of it.
 */
#include "shelter/family/ItemManager.h"

#include "data/items/Item.h"
#include "data/session/GameSessionData.h"
#include "engine/core/Random.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "shelter/TheShelter.h"
#include "shelter/events/EventManager.h"

namespace {

// The upper bound of the draw is exclusive, so the size itself is never an index. An empty list
// returns before any draw.
engine::Object* DrawFrom(const std::vector<engine::Ref<engine::Object>>& objects) {
    if (objects.empty()) return nullptr;
    return objects[engine::Random::Int(0, static_cast<int>(objects.size()))].Get();
}

}  // namespace

void ItemManager::Describe(engine::TypeBuilder<ItemManager>& type) {
    type.Field("_itemTemplates", &ItemManager::_itemTemplates)
        .Field("_foodDecor", &ItemManager::_foodDecor)
        .Field("_waterDecor", &ItemManager::_waterDecor)
        .Field("_manyItemsValue", &ItemManager::_manyItemsValue)
        .Field("_someItemsValue", &ItemManager::_someItemsValue);
}

Item* ItemManager::GetItemTemplate(std::string_view name) const {
    for (const engine::Ref<Item>& item : _itemTemplates) {
        if (item && item->SurvivalName() == name) return item.Get();
    }
    return nullptr;
}

Item* ItemManager::AddRandomItem(bool signalAdd, bool testExplorer) {
    const int count = static_cast<int>(_itemTemplates.size());
    if (count == 0) return nullptr;
    GameSessionData& session = TheShelter::Session();
    const int start = engine::Random::Int(0, count);
    // Visits each template once from a random start, wrapping round: with five templates and start
    // 3 the order is 3, 4, 0, 1, 2.
    for (int i = 0; i < count; ++i) {
        Item* item = _itemTemplates[(start + i) % count].Get();
        if (!item || session.IsAvailable(item->SurvivalName(), testExplorer)) continue;
        // False lets a drawn ration raise the stock of soup or water; with true it would add
        // nothing.
        session.AddAvailableItem(item->SurvivalName(), 1, false);
        if (signalAdd) TheShelter::Events().AddAddedItem(item);
        return item;
    }
    return nullptr;
}

engine::Object* ItemManager::GetRandomFoodDecor() const {
    return DrawFrom(_foodDecor);
}

engine::Object* ItemManager::GetRandomWaterDecor() const {
    return DrawFrom(_waterDecor);
}
