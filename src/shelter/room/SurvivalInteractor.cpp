/*
 * Turns a tap on a room object into a run of its interactions and a tooltip at the tapped spot.
 * OnMouseDown either acts at once or, for a character, starts AwaitSecondTap; both ways end in
 * Activate, with true for a single tap and false for a double one. Activate asks this interactor
 * first and then its alternatives, until one proves available in Interact. The tap handler and the
 * routine talk through _mouseUp, which stays false from a first tap until the wait is over.
 */
#include "shelter/room/SurvivalInteractor.h"

#include "data/base/WordWrapper.h"
#include "data/text/Localization.h"
#include "engine/input/Input.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "kit/core/zdControl.h"
#include "shelter/TheShelter.h"
#include "shelter/control/SurvivalControl.h"

void BindedItems::Describe(engine::TypeBuilder<BindedItems>& type) {
    type.Field("_bindedItems", &BindedItems::_bindedItems);
}

void SurvivalInteractor::Describe(engine::TypeBuilder<SurvivalInteractor>& type) {
    using S = SurvivalInteractor;
    type.Field("_customText", &S::_customText)
        .Field("_bindedItems", &S::_bindedItems)
        .Field("_bindedItemsChilder", &S::_bindedItemsChilder)
        .Field("_bindedItemsChildrenTest", &S::_bindedItemsChildrenTest)
        .Field("_active", &S::_active)
        .Field("_alwaysAvailable", &S::_alwaysAvailable)
        .Field("_characterInteration", &S::_characterInteration)
        .Field("_interactions", &S::_interactions)
        .Field("_alternativeInteractors", &S::_alternativeInteractors)
        .Field("_followBindedItem", &S::_followBindedItem)
        .Field("_doubleTapTime", &S::_doubleTapTime)
        .Method("Refresh", &S::Refresh)
        .Method("OnMouseDown", &S::OnMouseDown)
        .Method("OnMouseEnter", &S::OnMouseEnter);
}

engine::Vec2 SurvivalInteractor::GetMousePos() {
    const auto& touches = engine::Input::Touches();
    return touches.empty() ? engine::Input::PointerPosition() : touches.back().position;
}

void SurvivalInteractor::OnFirstActivation() {
    _selfControl = GetObject().Find<zdControl>();
}

void SurvivalInteractor::OnFrame() {
    if (!_followBindedItem || _bindedItems.empty() || !_bindedItems.front() || !_selfControl) return;
    _selfControl->SetPosition(_bindedItems.front()->Position());
}

void SurvivalInteractor::OnDisabled() {
    // A first tap that was waiting for a second is forgotten, or the next tap would be taken for the second.
    coubleClickC = engine::RoutineId::None;
    _mouseUp = true;
}

// An empty list counts as shown, while null entries count as hidden, so a list of nothing but
// nulls switches the object off.
void SurvivalInteractor::Refresh() {
    const bool shown = _bindedItems.empty() ||
                       std::ranges::any_of(_bindedItems, [](const auto& item) { return item && item->IsVisible(); });
    GetObject().SetActive(shown);
}

void SurvivalInteractor::OnMouseDown() {
    if (engine::Input::Touches().size() > 1) return;
    if (!_characterInteration) {
        Activate(true, GetMousePos());
        return;
    }
    // A tap during the wait is the second one: it only raises the flag, and the routine notices at
    // its next step. With 400 ms, taps at 0 and 250 ms give one Activate(false), while a lone tap
    // gives Activate(true) once the 400 ms have passed.
    if (!_mouseUp) {
        _mouseUp = true;
        return;
    }
    // A third tap can come before the routine has seen the second. Without the stop, the old
    // routine would go on waiting beside the new one and both would act.
    StopRoutine(coubleClickC);
    _mouseUp = false;
    coubleClickC = StartRoutine(AwaitSecondTap(engine::Clock::Now()));
}

void SurvivalInteractor::OnMouseEnter() {
    if (SurvivalControl* control = SurvivalControl::Find()) control->ReportInteractorFocus(this);
}

engine::Routine SurvivalInteractor::AwaitSecondTap(engine::Clock::TimePoint firstTap) {
    const engine::Vec2 position = GetMousePos();
    const auto limit = std::chrono::duration<float, std::milli>(_doubleTapTime);
    while (engine::Clock::Now() - firstTap < limit) {
        if (_mouseUp) {
            Activate(false, position);
            co_return;
        }
        co_await engine::NextFrame();
    }
    Activate(true, position);
    _mouseUp = true;
}

void SurvivalInteractor::Activate(bool primaryInteraction, engine::Vec2 position) {
    // Checked again because a second finger may have come down while the routine waited.
    if (engine::Input::Touches().size() > 1) return;
    if (Interact(primaryInteraction, position)) return;
    for (const engine::Ref<SurvivalInteractor>& alternative : _alternativeInteractors) {
        // Calls Interact and not Activate, so the alternatives of an alternative are not tried,
        // and two interactors may name each other without an endless loop.
        if (alternative && alternative->Interact(primaryInteraction, position)) return;
    }
}

zdControl* SurvivalInteractor::FindVisibleChild(std::size_t boundIndex) const {
    // A list shorter than the bound controls counts as no visible child.
    if (boundIndex >= _bindedItemsChilder.size()) return nullptr;
    for (const engine::Ref<zdControl>& child : _bindedItemsChilder[boundIndex]._bindedItems) {
        if (child && child->IsVisible()) return child.Get();
    }
    return nullptr;
}

// _alwaysAvailable outranks _active. Like an empty list, it leaves control null, so no picture's
// name goes into the title.
bool SurvivalInteractor::IsAvailable(zdControl*& control) const {
    control = nullptr;
    if (_alwaysAvailable) return true;
    if (!_active) return false;
    if (_bindedItems.empty()) return true;
    for (std::size_t i = 0; i < _bindedItems.size(); ++i) {
        zdControl* item = _bindedItems[i].Get();
        if (!item || !item->IsVisible()) continue;
        control = item;
        if (!_bindedItemsChildrenTest) return true;
        // The child names the picture if it has a tooltip, otherwise the item does. An item
        // without a visible child is passed over and the next one is tried.
        if (zdControl* child = FindVisibleChild(i)) {
            if (!child->Tooltip().empty()) control = child;
            return true;
        }
    }
    control = nullptr;
    return false;
}

// True means available, even if no interaction could run, and Activate then leaves the
// alternatives alone. An interaction that cannot run still adds its last result to the
// description.
bool SurvivalInteractor::Interact(bool primaryInteraction, engine::Vec2 position) {
    zdControl* shown = nullptr;
    if (!IsAvailable(shown)) return false;
    std::string title;
    std::string description;
    if (shown && !shown->Tooltip().empty()) title += Localized(shown->Tooltip());
    if (!_customText.empty()) title += Localized(_customText);
    for (SurvivalInteraction& interaction : _interactions) {
        if (interaction.CanRun(primaryInteraction)) {
            interaction.Run(title, description);
        } else {
            description += interaction.LastResult();
        }
    }
    if (WordWrapper::DoesCurrentLanguageWordwrap()) {
        const WordWrapper& wrapper = WordWrapper::GetInstance();
        title = wrapper.ClearDelimiters(std::move(title));
        description = wrapper.ClearDelimiters(std::move(description));
    }
    TheShelter::Control().ShowTooltip(true, title, description, position.x, position.y);
    return true;
}
