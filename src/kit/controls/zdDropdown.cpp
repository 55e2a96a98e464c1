/*
 * Shows the selected item as text and, on demand, builds a list box under the GUI manager to
 * choose from. The list gets copies of the settings when it opens, and its selection comes back
 * through handlers into SetSelectedIndex. Clicks, keys, lost focus and presses elsewhere close it,
 * mostly through ClosePopup(true), which lets a handler keep the list; disabling and destroying
 * the dropdown do not ask. Drawing fills one buffer for the background and one for the text.
 */
#include "kit/controls/zdDropdown.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "kit/controls/zdItemList.h"
#include "kit/controls/zdListbox.h"
#include "kit/controls/zdScrollbar.h"
#include "kit/controls/zdTextControlBuffers.h"
#include "kit/core/zdGUIManager.h"
#include "kit/text/fonts/zdFontManager.h"

using engine::Vec2;
using engine::Vec3;

void zdDropdown::Describe(engine::TypeBuilder<zdDropdown>& type) {
    using Self = zdDropdown;
    // ClosePopup is overloaded, so its entry below needs the cast to pick the version without an
    // argument.
    type.Base<zdInteractiveBase>()
        .Field("font", &Self::font)
        .Field("selectedIndex", &Self::selectedIndex)
        .Field("triggerButton", &Self::triggerButton)
        .Field("disabledTextColor", &Self::disabledTextColor)
        .Field("textColor", &Self::textColor)
        .Field("textScale", &Self::textScale)
        .Field("textFieldPadding", &Self::textFieldPadding)
        .Field("listPosition", &Self::listPosition)
        .Field("listWidth", &Self::listWidth)
        .Field("listHeight", &Self::listHeight)
        .Field("listPadding", &Self::listPadding)
        .Field("listScrollbar", &Self::listScrollbar)
        .Field("itemHeight", &Self::itemHeight)
        .Field("itemHighlight", &Self::itemHighlight)
        .Field("itemHover", &Self::itemHover)
        .Field("listBackground", &Self::listBackground)
        .Field("listOffset", &Self::listOffset)
        .Field("items", &Self::items)
        .Field("openOnMouseDown", &Self::openOnMouseDown)
        .Field("clickWhenSpacePressed", &Self::clickWhenSpacePressed)
        .Property("Font", &Self::Font, &Self::SetFont)
        .Property("SelectedIndex", &Self::SelectedIndex, &Self::SetSelectedIndex)
        .Property("Items", &Self::Items, &Self::SetItems)
        .Property("TriggerButton", &Self::TriggerButton, &Self::SetTriggerButton)
        .Property("ListScrollbar", &Self::ListScrollbar, &Self::SetListScrollbar)
        .Property("ListBackground", &Self::ListBackground, &Self::SetListBackground)
        .Property("ItemHighlight", &Self::ItemHighlight, &Self::SetItemHighlight)
        .Property("ItemHover", &Self::ItemHover, &Self::SetItemHover)
        .Property("ItemHeight", &Self::ItemHeight, &Self::SetItemHeight)
        .Property("ListPosition", &Self::ListPosition, &Self::SetListPosition)
        .Property("TextScale", &Self::TextScale, &Self::SetTextScale)
        .Property("TextColor", &Self::TextColor, &Self::SetTextColor)
        .Property("DisabledTextColor", &Self::DisabledTextColor, &Self::SetDisabledTextColor)
        .Property("ListOffset", &Self::ListOffset, &Self::SetListOffset)
        .Property("TextFieldPadding", &Self::TextFieldPadding, &Self::SetTextFieldPadding)
        .Property("ListPadding", &Self::ListPadding, &Self::SetListPadding)
        .Property("MaxListWidth", &Self::MaxListWidth, &Self::SetMaxListWidth)
        .Property("MaxListHeight", &Self::MaxListHeight, &Self::SetMaxListHeight)
        .Property("OpenOnMouseDown", &Self::OpenOnMouseDown, &Self::SetOpenOnMouseDown)
        .Property("ClickWhenSpacePressed", &Self::ClickWhenSpacePressed, &Self::SetClickWhenSpacePressed)
        .Method("AddItem", &Self::AddItem)
        .Method("OpenPopup", &Self::OpenPopup)
        .Method("ClosePopup", static_cast<void (Self::*)()>(&Self::ClosePopup))
        .Event("DropdownOpen", &Self::DropdownOpen)
        .Event("DropdownClose", &Self::DropdownClose)
        .Event("SelectedIndexChanged", &Self::SelectedIndexChanged);
    DescribeTextShadow(type);
}

zdDropdown::zdDropdown() : buffers(zdList<zdRenderData*>::Obtain()) {}

// Settings

zdFontBase* zdDropdown::Font() const {
    // The manager's default is stored on first use, so this dropdown keeps it from then on. With
    // neither a font nor a manager the answer is null, which callers have to expect.
    if (const zdGUIManager* manager = font ? nullptr : GetManager()) font = manager->DefaultFont();
    return font.Get();
}

void zdDropdown::SetFont(zdFontBase* value) {
    if (value == font.Get()) return;
    ClosePopup(true);
    // The follower is stopped while the field still holds the old font. A dropdown that is
    // switched off does not follow the new one yet; OnEnabled does that later.
    fontFollower.Stop(*this);
    font = value;
    if (IsSwitchedOn()) fontFollower.Follow(font.Get(), *this, &zdDropdown::OnFontTextureRebuilt);
    Invalidate();
}

void zdDropdown::SetSelectedIndex(int value) {
    // With three items the range is -1 to 2, so 7 becomes 2; with no items both bounds are -1 and
    // nothing can be selected.
    value = std::clamp(value, -1, static_cast<int>(items.size()) - 1);
    if (value == selectedIndex) return;
    if (popup) popup->SetSelectedIndex(value);
    selectedIndex = value;
    OnSelectedIndexChanged();
    Invalidate();
}

std::optional<std::string> zdDropdown::SelectedValue() const {
    // SetItems leaves the index alone, so it can point past a shorter list; that counts as no
    // selection.
    if (selectedIndex < 0 || selectedIndex >= static_cast<int>(items.size())) return std::nullopt;
    return items[selectedIndex];
}

void zdDropdown::SetSelectedValue(const std::string& value) {
    // Writes the field directly, so unlike SetSelectedIndex this raises no event and leaves the
    // selection of an open popup as it is.
    selectedIndex = zdItemList::IndexOf(items, value);
    Invalidate();
}

void zdDropdown::SetItems(const std::vector<std::string>& value) {
    ClosePopup(true);
    // The caller may pass the dropdown's own vector, and then there is nothing to copy; the popup
    // still closes and the text is redrawn.
    if (&value != &items) items = value;
    Invalidate();
}

void zdDropdown::SetTriggerButton(zdControl* value) {
    if (value == triggerButton.Get()) return;
    // The handlers are taken off the button that really has them. triggerButton can differ from
    // it, since the field can be filled without this setter and is then picked up by
    // ListenToTrigger.
    if (listenedTrigger) {
        listenedTrigger->Click.RemoveAll(this);
        listenedTrigger->MouseDown.RemoveAll(this);
    }
    listenedTrigger = nullptr;
    triggerButton = value;
    ListenToTrigger();
    Invalidate();
}

zdScrollbar* zdDropdown::ListScrollbar() const {
    return listScrollbar.Get();
}

void zdDropdown::SetListScrollbar(zdScrollbar* value) {
    Change(listScrollbar, value);
}

void zdDropdown::SetListBackground(const std::string& value) {
    if (value == listBackground) return;
    // An open list took its sprite when it was built and is not told of a new one, so it is closed
    // and the next opening uses the new value.
    ClosePopup(true);
    listBackground = value;
    Invalidate();
}

void zdDropdown::SetItemHighlight(const std::string& value) {
    if (value == itemHighlight) return;
    ClosePopup(true);
    itemHighlight = value;
    Invalidate();
}

void zdDropdown::SetItemHeight(int value) {
    value = std::max(value, 1);
    if (value == itemHeight) return;
    ClosePopup(true);
    itemHeight = value;
    Invalidate();
}

void zdDropdown::SetListPosition(PopupListPosition value) {
    if (value == listPosition) return;
    ClosePopup(true);
    listPosition = value;
    Invalidate();
}

void zdDropdown::SetTextScale(float value) {
    value = std::max(value, zdTextDrawing::MINIMUM_TEXT_SCALE);
    if (engine::Near(value, textScale)) return;
    ClosePopup(true);
    zdFontManager::Invalidate(Font());
    textScale = value;
    Invalidate();
}

void zdDropdown::SetTextColor(engine::Color32 value) {
    ClosePopup(true);
    textColor = value;
    Invalidate();
}

void zdDropdown::SetDisabledTextColor(engine::Color32 value) {
    ClosePopup(true);
    disabledTextColor = value;
    Invalidate();
}

void zdDropdown::SetListOffset(Vec2 value) {
    const Vec2 change = value - listOffset;
    // Compares the squared length, so a shift of up to one unit is ignored: from (0, 0), a change
    // to (1, 0) is dropped and one to (1, 1), with 2, is taken.
    if (glm::dot(change, change) <= 1) return;
    listOffset = value;
    Invalidate();
}

void zdDropdown::SetTextFieldPadding(zdMargins value) {
    Change(textFieldPadding, zdRectExtensions::ConstrainPadding(value));
}

void zdDropdown::SetListPadding(zdMargins value) {
    Change(listPadding, zdRectExtensions::ConstrainPadding(value));
}

void zdDropdown::SetMaxListHeight(int value) {
    listHeight = value;
    Invalidate();
}

void zdDropdown::OnSelectedIndexChanged() {
    SignalHierarchy("OnSelectedIndexChanged", selectedIndex);
    SelectedIndexChanged.Raise(*this, selectedIndex);
}

void zdDropdown::OnLocalize() {
    zdInteractiveBase::OnLocalize();
    if (zdItemList::Localize(*this, items)) Invalidate();
}

// The popup

zdListbox* zdDropdown::Popup() const {
    return popup.Get();
}

// A listWidth of zero or less means the dropdown's own width. With 10 of padding and rows of 25,
// four items need 110 and get it under a listHeight of 200; ten would need 260 and are cut to 200.
Vec2 zdDropdown::calculatePopupSize() const {
    const float width = listWidth > 0 ? static_cast<float>(listWidth) : size.x;
    const int rows = listPadding.Vertical() + itemHeight * static_cast<int>(items.size());
    return {width, static_cast<float>(std::min(listHeight, rows))};
}

Vec3 zdDropdown::calculatePopupPosition(float popupHeight) const {
    const float pixelsToUnits = PixelsToUnits();
    const Vec3 corner = GetCorners()[0];
    const Vec3 down = getScaledDirection(-engine::UP);
    // The offset is already a vector in the world; only the heights are pixels.
    const Vec3 offset = transformOffset(Vec3(listOffset, 0));
    bool below = listPosition == PopupListPosition::Below;
    if (listPosition == PopupListPosition::Automatic) {
        const zdGUIManager* manager = GetManager();
        // On a screen 600 high, a dropdown 30 high at 450 with a popup of 110 ends at 590 and
        // opens below; at 470 it would end at 610 and opens above. Without a manager it opens
        // above.
        below = manager && manager->GetScreenSize().y > GetAbsolutePosition().y + size.y + popupHeight;
    }
    // The list hangs from its top left corner. Below, it therefore starts one dropdown height
    // under the corner; above, it starts its own height over it, so that its bottom edge meets the
    // dropdown.
    return below ? corner + offset + down * (size.y * pixelsToUnits)
                 : corner + offset - down * (popupHeight * pixelsToUnits);
}

void zdDropdown::OpenPopup() {
    zdGUIManager* manager = GetManager();
    // Does nothing while a popup is open, so there is at most one, and nothing for an empty list
    // or without a manager to hold it.
    if (popup || items.empty() || !manager) return;

    const Vec2 popupSize = calculatePopupSize();
    auto& list = static_cast<zdListbox&>(manager->AddControl(engine::TypeOf<zdListbox>()));
    popup = &list;
    list.GetObject().SetName(GetObject().Name() + " - Dropdown List");
    list.SetAtlas(Atlas());
    list.SetAnchor(zdAnchorStyle::Top | zdAnchorStyle::Left);
    list.SetColor(color);
    list.SetFont(Font());
    list.SetPivot(zdPivotPoint::TopLeft);
    list.SetSize(popupSize);
    list.SetItemHeight(itemHeight);
    list.SetItemHighlight(itemHighlight);
    list.SetItemHover(itemHover);
    list.SetItemPadding(textFieldPadding);
    list.SetItemTextColor(textColor);
    list.SetItemTextScale(textScale);
    list.SetItems(items);
    list.SetListPadding(listPadding);
    list.SetBackgroundSprite(listBackground);
    CopyShadowTo(list);
    list.BringToFront();
    // The list is added to the manager and not below the current modal control, so it becomes
    // modal itself to get input. ClosePopup takes it off again.
    if (zdGUIManager::GetModalControl()) zdGUIManager::PushModal(&list);

    if (popupSize.y >= static_cast<float>(listHeight) && listScrollbar) AddScrollbar(list, popupSize);
    list.GetTransform().SetPosition(calculatePopupPosition(std::round(popupSize.y)));
    list.GetTransform().SetRotation(GetTransform().Rotation());

    // The handlers are attached before the selection is set, so a change the list reports at this
    // point already reaches the dropdown. An index of -1 is asked for as 0.
    ListenToPopup(list);
    list.SetSelectedIndex(std::max(0, selectedIndex));
    // A selection handler may have closed the popup already.
    if (!popup) return;
    list.EnsureVisible(list.SelectedIndex());
    list.Focus();
    if (!popup) return;

    bool overridden = false;
    DropdownOpen.Raise(*this, list, overridden);
    // Checked once more, because a handler of DropdownOpen may have closed the popup.
    if (popup) Signal("OnDropdownOpen", list);
}

// Works on a copy, so the scrollbar set as the template stays untouched. For a list 200 wide and a
// bar 16 wide, the list shrinks to 184 and the bar is placed at 184. If the copy holds no
// scrollbar, the list keeps its full width.
void zdDropdown::AddScrollbar(zdListbox& list, Vec2 listSize) {
    engine::Object& copy = listScrollbar->GetObject().Copy(&list.GetObject());
    auto* bar = copy.Find<zdScrollbar>();
    if (!bar) return;
    list.AddControl(*bar);
    list.SetWidth(listSize.x - bar->Width());
    list.SetScrollbar(bar);
    list.SizeChanged.Add(this, [bar = engine::Ref<zdScrollbar>(bar)](zdControl&, Vec2 newSize) {
        if (bar) bar->SetHeight(newSize.y);
    });
    bar->SetRelativePosition({listSize.x - bar->Width(), 0, 0});
    bar->SetAnchor(zdAnchorStyle::Top | zdAnchorStyle::Bottom);
    bar->SetHeight(list.Height());
}

void zdDropdown::ListenToPopup(zdListbox& list) {
    list.SelectedIndexChanged.Add(this, [this](zdControl&, int index) {
        SetSelectedIndex(index);
        Invalidate();
    });
    list.LeaveFocus.Add(this, [this](zdControl&, zdFocusEventArgs& args) {
        // A press on the trigger toggles the popup itself, by whether it was open before the press.
        const bool toTrigger = triggerButton && args.GotFocus == triggerButton;
        if (popup && !popup->ContainsFocus() && !toTrigger) ClosePopup(true);
    });
    // Closes the popup indirectly: when the dropdown takes the focus the list loses it, and the
    // LeaveFocus handler above does the closing.
    list.ItemClicked.Add(this, [this](zdControl&, int) { Focus(); });
    list.KeyDown.Add(this, [this](zdControl&, zdKeyEventArgs& args) {
        if (args.KeyCode != zdKeyCode::Escape && args.KeyCode != zdKeyCode::Return) return;
        ClosePopup(true);
        Focus();
    });
}

// Has to match what ListenToPopup and AddScrollbar attach; a handler added there needs its removal
// here.
void zdDropdown::IgnorePopup(zdListbox& list) {
    list.LeaveFocus.RemoveAll(this);
    list.SelectedIndexChanged.RemoveAll(this);
    list.ItemClicked.RemoveAll(this);
    list.KeyDown.RemoveAll(this);
    list.SizeChanged.RemoveAll(this);
}

void zdDropdown::ClosePopup(bool allowOverride) {
    zdListbox* list = popup.Get();
    if (!list) return;
    if (zdGUIManager::GetModalControl() == list) zdGUIManager::PopModal();
    // Detached before the events and the destruction, so that the list losing its focus on the way
    // does not lead back into this method.
    IgnorePopup(*list);
    bool overridden = false;
    if (allowOverride) {
        DropdownClose.Raise(*this, *list, overridden);
        if (!overridden) Signal("OnDropdownClose", *list);
    }
    // A handler that sets overridden takes over the list and has to destroy it, for instance after
    // fading it out. The dropdown forgets the list either way.
    if (!overridden) list->GetObject().Destroy();
    popup = nullptr;
}

void zdDropdown::Toggle(bool wasOpen) {
    // If the popup was open before the press but lost focus has closed it since, ClosePopup finds
    // nothing and the popup stays closed. Testing popup alone would open it again.
    if (wasOpen) {
        ClosePopup(true);
    } else if (!popup) {
        OpenPopup();
    }
}

// Input

void zdDropdown::OnMouseDown(zdMouseEventArgs& args) {
    // The buttons must equal Left exactly, so a press with a second button held does not count,
    // nor does one whose source is another control.
    const bool isOwnPress =
        openOnMouseDown && !args.Used && args.Buttons == zdMouseButtons::Left && args.Source.Get() == this;
    if (!isOwnPress) {
        zdInteractiveBase::OnMouseDown(args);
        return;
    }
    // Taking the focus may close the popup on its own; what counts is whether it was open before the press.
    const bool wasOpen = popup.Get() != nullptr;
    args.Use();
    zdInteractiveBase::OnMouseDown(args);
    Toggle(wasOpen);
}

void zdDropdown::ListenToTrigger() {
    // Called in each late frame, so it returns at once when the handlers already sit on the
    // current trigger.
    if (!triggerButton || listenedTrigger == triggerButton) return;
    listenedTrigger = triggerButton;
    // Noted at the press, because by the time of the click OnLateFrame may have closed a popup
    // that lost its focus to the trigger.
    triggerButton->MouseDown.Add(
        this, [this](zdControl&, zdMouseEventArgs&) { openBeforeTriggerPress = popup.Get() != nullptr; });
    triggerButton->Click.Add(this, [this](zdControl&, zdMouseEventArgs& args) {
        if (args.Source != triggerButton || args.Used) return;
        args.Use();
        Toggle(openBeforeTriggerPress);
    });
}

void zdDropdown::OnMouseWheel(zdMouseEventArgs& args) {
    // Turning the wheel up lowers the index: from 3, a delta of 1 gives 2. The lower end stops at
    // 0 here, the upper end in SetSelectedIndex.
    SetSelectedIndex(std::max(0, selectedIndex - static_cast<int>(std::nearbyint(args.WheelDelta))));
    args.Use();
    zdInteractiveBase::OnMouseWheel(args);
}

void zdDropdown::OnKeyDown(zdKeyEventArgs& args) {
    // This is -1 without items; the 0 that Home and UpArrow ask for is then clamped to -1 as well.
    const int last = static_cast<int>(items.size()) - 1;
    switch (args.KeyCode) {
        case zdKeyCode::Return:
        case zdKeyCode::Space:
            // The flag governs Return as well as Space, in spite of its name.
            if (clickWhenSpacePressed && IsInteractive()) OpenPopup();
            break;
        case zdKeyCode::UpArrow: SetSelectedIndex(std::max(0, selectedIndex - 1)); break;
        case zdKeyCode::DownArrow: SetSelectedIndex(std::min(last, selectedIndex + 1)); break;
        case zdKeyCode::Home: SetSelectedIndex(0); break;
        case zdKeyCode::End: SetSelectedIndex(last); break;
        default: break;
    }
    zdInteractiveBase::OnKeyDown(args);
}

bool zdDropdown::IsPressOnOwnParts() const {
    const zdGUIManager* manager = GetManager();
    const engine::Camera* camera = manager ? manager->RenderCamera() : nullptr;
    // Without a camera no press can be placed, so it counts as the dropdown's own and does not
    // close the popup.
    if (!camera) return true;
    const engine::Ray ray = camera->RayThrough(engine::Input::PointerPosition());
    const auto hits = [&](const zdControl* part) {
        engine::BoxCollider* collider = part ? part->CachedCollider() : nullptr;
        return collider && collider->Raycast(ray, camera->FarClip()).has_value();
    };
    // The scrollbar is tested separately because it stands beside the narrowed list, outside the
    // list's own width.
    return hits(triggerButton.Get()) || hits(popup.Get()) || (popup && hits(popup->Scrollbar())) || hits(this);
}

// Hooks

void zdDropdown::OnFrame() {
    zdInteractiveBase::OnFrame();
    if (popup && engine::Input::PointerWentDown() && !IsPressOnOwnParts()) ClosePopup(true);
}

void zdDropdown::OnLateFrame() {
    zdInteractiveBase::OnLateFrame();
    ListenToTrigger();
    // Also closes a popup whose focus went to the trigger, a case the LeaveFocus handler passes
    // over.
    if (popup && !popup->ContainsFocus()) ClosePopup(true);
}

void zdDropdown::OnEnabled() {
    zdInteractiveBase::OnEnabled();
    const zdGUIManager* manager = GetManager();
    if (manager && (!font || !font->IsValid())) SetFont(manager->DefaultFont());
    // Needed even when SetFont was not called above, since OnDisabled stopped following a font
    // that is still set.
    fontFollower.Follow(font.Get(), *this, &zdDropdown::OnFontTextureRebuilt);
}

void zdDropdown::OnDisabled() {
    zdInteractiveBase::OnDisabled();
    fontFollower.Stop(*this);
    // With false no handler is asked, so the list is destroyed in any case and cannot outlive a
    // dropdown that is switched off.
    ClosePopup(false);
}

void zdDropdown::OnDestroyed() {
    zdInteractiveBase::OnDestroyed();
    ClosePopup(false);
    // The handlers hold a bare pointer to this dropdown, so they must be gone from the trigger
    // before it is.
    if (listenedTrigger) {
        listenedTrigger->Click.RemoveAll(this);
        listenedTrigger->MouseDown.RemoveAll(this);
    }
}

// Drawing

void zdDropdown::renderText() {
    if (!SelectedValue() || !font) return;
    const Vec3 corner =
        zdPivotExtensions::TransformToUpperLeft(pivot, size) + Vec3(textFieldPadding.left, -textFieldPadding.top, 0);
    // Inline sprites are drawn with the atlas, so they go into the background's buffer.
    const zdPooled<zdFontRendererBase> renderer =
        zdTextDrawing::ObtainRenderer(*font, corner, PixelsToUnits(), Atlas(), renderData.get());
    renderer->WordWrap = false;
    renderer->MultiLine = false;
    // The padding comes off both sides: 200 by 30 with 8 left and right and 4 above and below
    // leaves 184 by 22 for the text.
    renderer->MaxSize = size - Vec2(textFieldPadding.Horizontal(), textFieldPadding.Vertical());
    renderer->TextScale = textScale;
    renderer->TextAlign = zdTextAlignment::Left;
    renderer->ProcessMarkup = true;
    renderer->OverrideMarkupColors = false;
    renderer->DefaultColor = IsEnabled() ? textColor : disabledTextColor;
    renderer->Opacity = CalculateOpacity();
    CastShadowWith(*renderer);
    renderer->Render(*SelectedValue(), *textRenderData);
}

const zdList<zdRenderData*>* zdDropdown::RenderMultiple() {
    // Calling the getters also fills empty atlas and font fields from the manager, so the code
    // below can dereference the fields.
    if (!Atlas() || !Font() || !isVisible) return nullptr;
    if (!zdTextControlBuffers::Prepare(*atlas, GetTransform().LocalToWorld(), isControlInvalidated, renderData,
                                       textRenderData, *buffers)) {
        return buffers.get();
    }
    // The background goes first, as renderText can add inline sprites to the same buffer and they
    // have to lie over it.
    renderBackground();
    renderText();
    isControlInvalidated = false;
    updateCollider();
    return buffers.get();
}

void zdDropdown::UpdateFontInfo() {
    if (const std::optional<std::string> shown = SelectedValue()) {
        zdTextDrawing::RequestCharacters(Font(), *shown, textScale);
    }
}

void zdDropdown::OnFontTextureRebuilt() {
    // The rebuilt texture must be asked for the shown characters again before the text is redrawn
    // from it.
    UpdateFontInfo();
    Invalidate();
}
