// A tappable place in the room. It works while one of the pictures that it is bound to is visible: a tap runs its
// interactions and shows a tooltip with the picture's name and whatever they had to say.
// On a family member a tap first waits a moment for a second one.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "shelter/room/SurvivalInteraction.h"

class zdControl;

struct BindedItems {
    static void Describe(engine::TypeBuilder<BindedItems>& type);

    std::vector<engine::Ref<zdControl>> _bindedItems;
};

class SurvivalInteractor : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SurvivalInteractor>& type);
    /// In screen pixels: the last finger, or else the mouse.
    static engine::Vec2 GetMousePos();

    /// Takes its object out of the way while none of its pictures is visible.
    void Refresh();
    /// Interacts, or else lets the alternatives try.
    void Activate(bool primaryInteraction, engine::Vec2 position);
    /// Returns whether it was available.
    bool Interact(bool primaryInteraction, engine::Vec2 position);
    /// Also gives the picture whose tooltip is the title, if there is one.
    bool IsAvailable(zdControl*& control) const;

    void OnMouseDown();
    void OnMouseEnter();

    void OnFirstActivation() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    zdControl* FindVisibleChild(std::size_t boundIndex) const;
    engine::Routine AwaitSecondTap(engine::Clock::TimePoint firstTap);

    std::string _customText;  // a key, appended to the title
    std::vector<engine::Ref<zdControl>> _bindedItems;
    std::vector<BindedItems> _bindedItemsChilder;  // for each of those, the children of which one must be visible too
    bool _bindedItemsChildrenTest = false;
    bool _active = true;
    bool _alwaysAvailable = false;
    bool _characterInteration = false;
    std::vector<SurvivalInteraction> _interactions;
    std::vector<engine::Ref<SurvivalInteractor>> _alternativeInteractors;
    bool _followBindedItem = false;
    float _doubleTapTime = 400;  // milliseconds

    engine::Ref<zdControl> _selfControl;
    bool _mouseUp = true;  // no first tap is waiting
    engine::RoutineId coubleClickC = engine::RoutineId::None;
};
