// The decision panels of the event page, the ration page, the end, and the doodles on the status pages.
#include <cmath>

#include "data/items/Item.h"
#include "data/session/GameSessionData.h"
#include "data/text/Localization.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "kit/controls/zdLabel.h"
#include "kit/controls/zdPanel.h"
#include "kit/text/sprites/zdSprite.h"
#include "kit/text/zdRichTextLabel.h"
#include "shelter/TheShelter.h"
#include "shelter/events/EventManager.h"
#include "shelter/family/Character.h"
#include "shelter/family/ItemManager.h"
#include "shelter/family/RationManager.h"
#include "shelter/journal/SurvivalGUI.h"
#include "shelter/journal/widgets/EventItem.h"
#include "shelter/journal/widgets/ExpeditionCharacter.h"
#include "shelter/journal/widgets/RationsCharacter.h"
#include "shelter/journal/widgets/SurvivalInventoryItem.h"

namespace {

// Draws an event's choices, the rations and the doodles by switching the visibility, opacity,
// sprite and fill of controls already in the scene. The item panel is picked by the event's item
// count, and the method that fills it and the one that resets its widgets both pick it that way.
// Ration amounts are fractions, split into whole pictures, a "+n" label and one partly filled
// picture. Status doodles take two steps: a roll stores a name and a page, and a later call for
// the page on view shows or hides the control.
constexpr char YES_BUTTON[] = "ButtonYes";
constexpr char NO_BUTTON[] = "ButtonNo";
constexpr char INVENTORY_PANEL[] = "InventoryPanel";
constexpr char CHARACTER_PANEL[] = "CharacterPanel";
// As the custom expedition text, this word hides both labels: the standard one because the text is
// not empty, the custom one because it is this word.
constexpr char NO_QUESTION[] = "none";
constexpr char COUNTED_ICON_FORMAT[] = "{0}_{1}";
constexpr char EXTRA_RATIONS_FORMAT[] = "+{0}";
/// The picture, under the "+n" label after a ration row, of the part of a ration that is left beyond it.
constexpr char LEFTOVER_RATION[] = "Leftover";
/// Beside the row's pictures, and under the "+n" label: the faint shape of a whole ration, drawn behind the one that
/// is only partly left, so that a little soup reads as a can with a little in it and not as a speck.
constexpr char WHOLE_RATION[] = "Whole";

// Looks for the shape among the children of `part`'s parent, so pictures under one parent share
// one shape. Gives null when `part`, its parent or the shape is missing.
zdSprite* WholeRationBeside(const zdControl* part) {
    const engine::Object* parent = part && part->GetObject().Parent() ? part->GetObject().Parent() : nullptr;
    const engine::Object* whole = parent ? parent->FindChild(WHOLE_RATION) : nullptr;
    return whole ? whole->Find<zdSprite>() : nullptr;
}

/// Hides the shape of a whole ration beside `part`, or draws it where `part` is.
void ShowWholeBehind(const zdControl* part, bool show) {
    zdSprite* whole = WholeRationBeside(part);
    if (!whole) return;
    whole->SetIsVisible(show);
    if (!show) return;
    // A relative position can be copied as it stands because the two share a parent.
    whole->SetRelativePosition(part->RelativePosition());
    whole->SetSize(part->Size());
}

void SetVisible(zdControl* control, bool visible) {
    if (control) control->SetIsVisible(visible);
}

/// The widgets of type T on the direct children of a control, or on all below it.
template <class T>
std::vector<T*> WidgetsIn(const zdControl* panel, bool directOnly) {
    std::vector<T*> found;
    if (!panel) return found;
    if (directOnly) {
        for (const engine::Object* child : panel->GetObject().Children()) {
            if (T* widget = child->Find<T>()) found.push_back(widget);
        }
        return found;
    }
    // Inactive objects are included, so widgets that are switched off are still found and can be
    // filled or reset.
    return panel->GetObject().FindAllBelow<T>(engine::Search::IncludeInactive);
}

// Null in gives null out, so the result can go straight to WidgetsIn, which then returns an empty
// list.
zdControl* ChildNamed(const zdControl* panel, std::string_view name) {
    if (!panel) return nullptr;
    engine::Object* child = panel->GetObject().FindChild(name);
    return child ? child->Find<zdControl>() : nullptr;
}

}  // namespace

// Covers one to four items. Any other count gives null, on which both callers return without
// touching a panel.
zdPanel* SurvivalGUI::ItemPanelFor(const SurvivalEvent& e) const {
    switch (e.ItemCount()) {
        case 1: return _eventItemDecisionPanel1.Get();
        case 2: return _eventItemDecisionPanel2.Get();
        case 3: return _eventItemDecisionPanel3.Get();
        case 4: return _eventItemDecisionPanel4.Get();
        default: return nullptr;
    }
}

void SurvivalGUI::ShowEventPanel(bool show) {
    SetVisible(_eventPanel.Get(), show);
}

void SurvivalGUI::ShowEventYesNoDecisionPanel(bool show) {
    SetVisible(_eventYesNoDecisionPanel.Get(), show);
    // Both buttons go back to the unchosen look whether the panel is shown or hidden, so an
    // earlier answer does not stay marked. The last argument leaves their visibility alone.
    ShowControl(YES_BUTTON, false, CHOSEN_OPACITY, UNCHOSEN_OPACITY, false);
    ShowControl(NO_BUTTON, false, CHOSEN_OPACITY, UNCHOSEN_OPACITY, false);
}

// Searches the scene by name on each call. `show` picks between the two opacities, and visibility
// follows it only when `visibility` is set.
void SurvivalGUI::ShowControl(std::string_view name, bool show, float showVal, float hideVal, bool visibility) {
    engine::Object* object = engine::Scene::Find(name);
    zdControl* control = object ? object->Find<zdControl>() : nullptr;
    if (!control) return;
    control->SetOpacity(show ? showVal : hideVal);
    if (visibility) control->SetIsVisible(show);
}

// Pairs widgets with the event's items by position, so the order in which the widgets are found
// decides which item each one gets.
void SurvivalGUI::PopulateEventItemPanel(const SurvivalEvent* e) {
    if (!e) return;
    const zdPanel* panel = ItemPanelFor(*e);
    if (!panel) return;
    const ItemManager& items = TheShelter::Items();
    int index = 0;
    for (EventItem* widget : WidgetsIn<EventItem>(panel, false)) {
        // Clearing comes before the checks, so a widget with no item, or with an item that has no
        // template, does not keep what it held before.
        widget->Clear();
        const std::optional<std::string> name = index < e->ItemCount() ? e->GetItem(index) : std::nullopt;
        // Counted before the skip below, so an item without a template leaves its own widget empty
        // and the later items keep their places.
        ++index;
        const Item* item = name ? items.GetItemTemplate(*name) : nullptr;
        if (!item) continue;
        widget->SetItemName(item->SurvivalName());
        // The template gives the name and the icon; the item to decide on is the one the session
        // has available under that name.
        widget->SetDecisionItem(TheShelter::Session().GetAvailableItem(item->SurvivalName()));
        const int count = e->GetItemCount(item->SurvivalName());
        if (zdSprite* sprite = widget->Sprite()) {
            // An item wanted three times with the icon "can" uses the sprite "can_3"; a count of
            // one or less uses plain "can".
            sprite->SetSpriteName(count > 1 ? fmt::format(COUNTED_ICON_FORMAT, item->IconName(), count)
                                            : item->IconName());
        }
    }
}

// Works on the current event's item panel and ignores yes-or-no events. With `showItem` set, the
// widgets that do not match the choice are reset; without it, they stay as they are.
void SurvivalGUI::ShowEventItemDecisionPanel(bool show, bool showItem, const Item* item, bool foodItem,
                                             bool waterItem) {
    const SurvivalEvent* event = TheShelter::Events().CurrentEvent();
    if (!event || event->YesAndNoDecision()) return;
    zdPanel* panel = ItemPanelFor(*event);
    if (!panel) return;
    SetVisible(panel, show);
    if (!show || !showItem) return;
    for (EventItem* widget : WidgetsIn<EventItem>(panel, false)) {
        // The flags narrow the match by name: with `foodItem` set, a widget holding the same item
        // pointer but named "water" is still reset.
        const bool chosen = widget->DecisionItem() == item && (!foodItem || widget->ItemName() == "food") &&
                            (!waterItem || widget->ItemName() == "water");
        if (!chosen) widget->Reset();
    }
}

void SurvivalGUI::ShowEventExpeditionPanel(bool show, bool showChar, const Character* character) {
    SetVisible(_eventExpeditionPanel.Get(), show);
    zdControl* inventory = ChildNamed(_eventExpeditionPanel.Get(), INVENTORY_PANEL);
    if (!show) {
        // Hidden along with the panel, so that the next showing counts as a fresh opening and
        // resets the slots.
        SetVisible(inventory, false);
        return;
    }
    if (inventory) {
        // Slots are reset only while the inventory is still hidden. Calling again with it open, as
        // when a character is picked, keeps the chosen item. This test must come before the
        // visibility is set below.
        if (!inventory->GetIsVisibleRaw()) {
            for (SurvivalInventoryItem* slot : WidgetsIn<SurvivalInventoryItem>(inventory, true)) slot->Reset();
        }
        const SurvivalEvent* event = TheShelter::Events().CurrentEvent();
        // Without a current event the inventory is shown; only an event that ignores the inventory
        // choice keeps it hidden.
        inventory->SetIsVisible(!(event && event->IgnoreInventoryChoice()));
    }
    if (!showChar) return;
    for (ExpeditionCharacter* portrait :
         WidgetsIn<ExpeditionCharacter>(ChildNamed(_eventExpeditionPanel.Get(), CHARACTER_PANEL), true)) {
        if (portrait->DecisionChar() != character) portrait->Reset();
    }
}

void SurvivalGUI::SetExpeditionCustomLabel(std::optional<std::string> text) {
    _eventExpeditionCharCustomText = std::move(text);
    // No text and an empty text count as the same. The conditional yields a temporary string,
    // which the reference keeps alive to the end of the method.
    const std::string& key = _eventExpeditionCharCustomText ? *_eventExpeditionCharCustomText : std::string();
    SetVisible(_eventExpeditionCharTextLabel.Get(), key.empty());
    SetVisible(_eventExpeditionCharCustomTextLabel.Get(), !key.empty() && key != NO_QUESTION);
    if (!key.empty() && _eventExpeditionCharCustomTextLabel)
        _eventExpeditionCharCustomTextLabel->SetText(Localized(key));
}

void SurvivalGUI::ShowRationPanel(bool show, float food, float water) {
    SetVisible(_rationPanel.Get(), show);
    // Hiding leaves the pictures as they were, since the next showing draws them afresh.
    if (!show) return;
    ShowRationPanelValue(food, _foodRations, _foodExtraRations.Get());
    ShowRationPanelValue(water, _waterRations, _waterExtraRations.Get());
}

// Draws one kind of ration. In a row of four, 2.25 gives two full pictures and a third filled to
// 0.25 with the whole shape behind it; 5.5 gives four full pictures, "+1" and a leftover filled to
// 0.5.
void SurvivalGUI::ShowRationPanelValue(float val, const std::vector<engine::Ref<zdSprite>>& rations,
                                       zdLabel* extraRations) {
    const int count = static_cast<int>(rations.size());
    const int whole = engine::FloorToInt(val);
    SetVisible(extraRations, false);
    // A part ration beyond the row is drawn after the "+" as the row draws one, partly filled, so that the "+" is
    // never left to stand for it alone.
    zdSprite* leftover = extraRations ? extraRations->Find<zdSprite>(LEFTOVER_RATION) : nullptr;
    // The leftover has its own flag, which must be cleared too: with 6 after 5.5 the label comes
    // back, but no part is left to draw.
    if (leftover) leftover->SetIsVisible(false);
    ShowWholeBehind(leftover, false);
    // The row shares one shape, so clearing it through the first picture is enough.
    if (count > 0) ShowWholeBehind(rations.front().Get(), false);
    for (int i = 0; i < count; ++i) {
        if (zdSprite* sprite = rations[i].Get()) {
            sprite->SetIsVisible(i < whole);
            // Undoes the partial fill that an earlier amount may have left on this picture.
            sprite->SetFillAmount(1);
        }
    }
    if (extraRations && static_cast<float>(count) < val) {
        const int more = engine::FloorToInt(val - static_cast<float>(count));
        // With 4.5 in a row of four, nothing whole is left over, so the label is a bare "+" beside
        // the half ration.
        extraRations->SetText(more > 0 ? fmt::format(EXTRA_RATIONS_FORMAT, more)
                                       : fmt::format(EXTRA_RATIONS_FORMAT, ""));
        extraRations->SetIsVisible(true);
    }
    const float part = val - static_cast<float>(whole);
    if (part <= 0) return;
    // The first picture after the full ones has the index `whole`, which is inside the row only
    // while `whole` is below `count`.
    if (whole < count) {
        if (zdSprite* sprite = rations[whole].Get()) {
            sprite->SetIsVisible(true);
            sprite->SetFillAmount(part);
            ShowWholeBehind(sprite, true);
        }
    } else {
        SetVisible(extraRations, true);
        if (leftover) {
            leftover->SetIsVisible(true);
            leftover->SetFillAmount(part);
            ShowWholeBehind(leftover, true);
        }
    }
}

void SurvivalGUI::RefreshRationCharacters() {
    const Character* target = TheShelter::Rations().MedkitTarget();
    for (const engine::Ref<zdControl>& row : _rationChars) {
        RationsCharacter* widget = row ? row->GetObject().Find<RationsCharacter>() : nullptr;
        // Without a target every row's medkit is switched off; with one, only the target's row is
        // spared.
        if (widget && (!target || widget->DecisionChar() != target)) widget->DeactivateMedkit();
    }
}

void SurvivalGUI::ShowEnd() {
    SetVisible(_endGui.Get(), true);
}

// Doodles

void SurvivalGUI::RubOutDoodle(std::optional<std::string>& name, int& page) {
    if (name && !name->empty()) {
        // Every status panel is searched, since the doodle's page does not tell which panel it was
        // drawn on.
        for (const engine::Ref<zdPanel>& panel : _statusPanels) {
            if (zdControl* doodle = panel ? panel->Find(*name) : nullptr) doodle->SetIsVisible(false);
        }
    }
    name = "";
    // Pages count from 0, so -1 matches none of them.
    page = -1;
}

void SurvivalGUI::ShowStatusDoodle3(int chance) {
    // Rubbing out comes before the roll, so a failed roll leaves no doodle from last time.
    RubOutDoodle(_activeStatusDoodle, _activeStatusDoodlePage);
    if (!TheShelter::Chance(chance) || _shortStatusDoodles.empty()) return;
    // Using the result as an index needs a range without its upper bound: three names give 0 to 2.
    const std::string& name = _shortStatusDoodles[engine::Random::Int(0, static_cast<int>(_shortStatusDoodles.size()))];
    if (name.empty()) return;
    _activeStatusDoodle = name;
    // The page is drawn from the current page count, so the count must be set before this call.
    _activeStatusDoodlePage = engine::Random::Int(0, _statusPages);
}

void SurvivalGUI::ShowStatusDoodleLong3(int chance) {
    RubOutDoodle(_activeLongStatusDoodle, _activeLongStatusDoodlePage);
    // Long doodles need at least two pages; with fewer, the chance is not even rolled.
    if (_statusPages <= 1 || !TheShelter::Chance(chance) || _longStatusDoodles.empty()) return;
    const std::string& name = _longStatusDoodles[engine::Random::Int(0, static_cast<int>(_longStatusDoodles.size()))];
    if (name.empty()) return;
    _activeLongStatusDoodle = name;
    // Pages count from 0, so with three pages this is page 2, the last.
    _activeLongStatusDoodlePage = _statusPages - 1;
}

void SurvivalGUI::ShowActiveDoodles(int page, int label) {
    TryToShowActiveDoodle(page, label, _activeStatusDoodlePage, _activeStatusDoodle.value_or(""), true);
    const zdRichTextLabel* first = _statusPagesLabels.empty() ? nullptr : _statusPagesLabels.front().Get();
    // The long doodle needs more than half the first label's height: over 200 for a label 400
    // high. Without a first label there counts as being no room.
    const bool roomLeft = first && _lastStatusDiff > first->Size().y / 2;
    TryToShowActiveDoodle(page, label, _activeLongStatusDoodlePage, _activeLongStatusDoodle.value_or(""), roomLeft);
}

void SurvivalGUI::TryToShowActiveDoodle(int currentPage, int currentLabel, int doodlePage, std::string_view doodleName,
                                        bool visibleFlag) {
    if (doodleName.empty() || currentLabel < 0 || currentLabel >= static_cast<int>(_statusPanels.size())) return;
    zdPanel* panel = _statusPanels[currentLabel].Get();
    if (zdControl* doodle = panel ? panel->Find(doodleName) : nullptr) {
        // Set both ways, so that a panel used again for another page loses the doodle.
        doodle->SetIsVisible(visibleFlag && currentPage == doodlePage);
    }
}

void SurvivalGUI::ShowEventDoodle(std::string_view name) {
    for (const engine::Ref<zdSprite>& doodle : _eventDoodles) {
        // One pass shows the named doodle and hides the others; an empty name hides them all.
        if (doodle) doodle->SetIsVisible(!name.empty() && doodle->GetObject().Name() == name);
    }
}
