// Knows one template of every item that can be in the shelter, and the litter that meals leave behind.
// Nothing in it changes during play.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

class Item;

class ItemManager {
public:
    static void Describe(engine::TypeBuilder<ItemManager>& type);

    /// None for an unknown survival name.
    Item* GetItemTemplate(std::string_view name) const;
    /// In the order in which an equipment slot cycles through them.
    const std::vector<engine::Ref<Item>>& Templates() const { return _itemTemplates; }

    /// Gives the shelter something that it lacks and returns its template; none when it has everything.
    /// With `signalAdd` the journal lists the gain; with `testExplorer` what is out on the expedition is not lacking.
    Item* AddRandomItem(bool signalAdd, bool testExplorer);

    engine::Object* GetRandomFoodDecor() const;
    engine::Object* GetRandomWaterDecor() const;

    /// The first day's report speaks of many, or of some, items above these counts of what the run brought in,
    /// family and rations among them (`GameSessionData::TotalCollectedItems`).
    int ManyItemsValue() const { return _manyItemsValue; }
    int SomeItemsValue() const { return _someItemsValue; }

private:
    std::vector<engine::Ref<Item>> _itemTemplates;
    std::vector<engine::Ref<engine::Object>> _foodDecor;
    std::vector<engine::Ref<engine::Object>> _waterDecor;
    int _manyItemsValue = 15;
    int _someItemsValue = 8;
};
