// One of the things that the day's event asks for. Only one of them is chosen at a time. Soup and water have no item of
// their own: choosing them adds to the day's rations.
#pragma once

#include "shelter/journal/widgets/DecisionCharacter.h"

class Item;
class SurvivalEvent;

class EventItem : public DecisionCharacter {
public:
    static void Describe(engine::TypeBuilder<EventItem>& type);

    const std::string& ItemName() const { return _itemName; }
    void SetItemName(std::string value) { _itemName = std::move(value); }
    Item* DecisionItem() const;
    void SetDecisionItem(Item* value);
    zdSprite* Sprite();
    void Clear();

    /// Whether the family cannot spare it.
    bool DecisionItemDisabled() const;
    /// A thing that cannot be chosen is crossed out, whatever the reason.
    std::string DisabledMark() const override;

    bool Activate() override;
    void OnFirstActivation() override;

private:
    bool IsFood() const;
    bool IsWater() const;
    void Choose(const SurvivalEvent& event);
    void Unchoose(const SurvivalEvent& event);
    /// Adds to the day's rations, if this is soup or water.
    void Plan(int count) const;

    engine::Ref<zdSprite> sprite;
    std::string _itemName;
    engine::Ref<Item> _item;
};
