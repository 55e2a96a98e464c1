// The icons of what a challenge asks for, struck off as they are picked up.
#pragma once

#include "engine/scene/Component.h"

class Item;

class CollectGUI : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CollectGUI>& type);

    void AddItem(Item& item, bool show, bool setItemsPosition);
    void RemoveItem(Item& item, bool hide, bool setItemsPosition);
    void SetItemPosition(bool animation);
};
