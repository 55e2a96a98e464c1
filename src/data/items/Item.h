// A thing, or a family member, that can be carried to the shelter. In the house it is weighed and outlined; in the
// shelter one of each kind serves as a template. Everything else refers to it by its survival name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/GameEnums.h"
#include "engine/scene/Component.h"

namespace engine {
class Outline;
}

class Item : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Item>& type);

    /// In the player's language.
    std::string Name() const;
    const std::string& IconName() const { return _iconName; }
    /// Also the name of the object that shows it in the shelter room.
    const std::string& SurvivalName() const { return _survivalName; }
    /// The room's object for a damaged piece; empty when it cannot be damaged.
    const std::string& SurvivalDmgName() const { return _survivalDmgName; }
    /// How many slots it takes in the arms of the player.
    int Weight() const { return _weight; }
    /// Whether announcers may name it, and a made-up run may find it.
    bool SpecialItem() const { return _specialItem; }
    ECharacter Character() const { return _character; }
    bool IsCharacter() const { return _character != ECharacter::NONE; }
    bool CanBePickedUp() const { return _canBePickedUp; }
    void SetCanBePickedUp(bool value) { _canBePickedUp = value; }

    /// Switches the outline. With `setHighlight` the item returns to this state whenever it comes back into view.
    /// What cannot be picked up is never outlined.
    void Highlight(bool on, bool setHighlight);
    /// Outlines it as the player's target, or as an ordinary item again.
    void TargetHighlight(bool on);

    // Its animations call these by name.
    void PlaySound(std::string_view soundName);
    void DoSpecialAction();
    void EndSpecialAction();

    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstActivation() override;

private:
    void OnBecameVisible();
    void OnBecameInvisible();

    std::string _name;
    std::string _iconName;
    std::string _survivalName;
    std::string _survivalDmgName;
    int _weight = 0;
    bool _specialItem = false;
    ECharacter _character = ECharacter::NONE;
    bool _canBePickedUp = true;
    float _specialActionTimeout = 0;  // seconds between two special animations
    std::vector<engine::Ref<engine::Outline>> _highlighters;
    float _specialActionCounter = 0;  // the game time from which the next may start
    bool _highlight = false;
    bool _visible = false;
};
