/*
 * Draws a clickable control as a background sprite with a caption and moves it between button
 * states. Input, focus and enabling handlers ask for a state through MoveTo; OnButtonStateChanged
 * decides what is stored and announces it. Invalidate also refits an auto-sized button to its
 * caption, and RenderMultiple rebuilds the buffers when the control is flagged as invalidated and
 * reuses them otherwise. Measuring and drawing both set up their renderer in ObtainRenderer, so
 * they work from the same settings. The font is followed while the button is switched on, because
 * a rebuilt font texture makes the drawn caption stale.
 */
#include "kit/controls/zdButton.h"

#include <cmath>

#include "data/base/WordWrapper.h"
#include "engine/core/Math.h"
#include "kit/controls/zdTabstrip.h"
#include "kit/core/zdGUIManager.h"
#include "kit/text/fonts/zdFontManager.h"

using engine::Vec2;
using engine::Vec3;

// The lower-case names reach the stored fields directly, past any setter; the capitalised
// properties go through the getters and setters.
void zdButton::Describe(engine::TypeBuilder<zdButton>& type) {
    using Self = zdButton;
    type.Base<zdInteractiveBase>()
        .Field("font", &Self::font)
        .Field("pressedSprite", &Self::pressedSprite)
        .Field("state", &Self::state)
        .Field("group", &Self::group)
        .Field("text", &Self::text)
        .Field("textAlign", &Self::textAlign)
        .Field("vertAlign", &Self::vertAlign)
        .Field("normalColor", &Self::normalColor)
        .Field("textColor", &Self::textColor)
        .Field("hoverText", &Self::hoverText)
        .Field("pressedText", &Self::pressedText)
        .Field("focusText", &Self::focusText)
        .Field("disabledText", &Self::disabledText)
        .Field("hoverColor", &Self::hoverColor)
        .Field("pressedColor", &Self::pressedColor)
        .Field("focusColor", &Self::focusColor)
        .Field("textScale", &Self::textScale)
        .Field("textScaleMode", &Self::textScaleMode)
        .Field("wordWrap", &Self::wordWrap)
        .Field("padding", &Self::padding)
        .Field("autoSize", &Self::autoSize)
        .Field("clickWhenSpacePressed", &Self::clickWhenSpacePressed)
        .Property("State", &Self::State, &Self::SetState)
        .Property("PressedSprite", &Self::PressedSprite, &Self::SetPressedSprite)
        .Property("ButtonGroup", &Self::ButtonGroup, &Self::SetButtonGroup)
        .Property("Font", &Self::Font, &Self::SetFont)
        .Property("Text", &Self::Text, &Self::SetText)
        .Property("AutoSize", &Self::AutoSize, &Self::SetAutoSize)
        .Property("TextAlignment", &Self::TextAlignment, &Self::SetTextAlignment)
        .Property("VerticalAlignment", &Self::VerticalAlignment, &Self::SetVerticalAlignment)
        .Property("Padding", &Self::Padding, &Self::SetPadding)
        .Property("TextScale", &Self::TextScale, &Self::SetTextScale)
        .Property("TextScaleMode", &Self::TextScaleMode, &Self::SetTextScaleMode)
        .Property("WordWrap", &Self::WordWrap, &Self::SetWordWrap)
        .Property("ClickWhenSpacePressed", &Self::ClickWhenSpacePressed, &Self::SetClickWhenSpacePressed)
        .Property("TextColor", &Self::TextColor, &Self::SetTextColor)
        .Property("HoverTextColor", &Self::HoverTextColor, &Self::SetHoverTextColor)
        .Property("PressedTextColor", &Self::PressedTextColor, &Self::SetPressedTextColor)
        .Property("FocusTextColor", &Self::FocusTextColor, &Self::SetFocusTextColor)
        .Property("DisabledTextColor", &Self::DisabledTextColor, &Self::SetDisabledTextColor)
        .Property("NormalBackgroundColor", &Self::NormalBackgroundColor, &Self::SetNormalBackgroundColor)
        .Property("HoverBackgroundColor", &Self::HoverBackgroundColor, &Self::SetHoverBackgroundColor)
        .Property("PressedBackgroundColor", &Self::PressedBackgroundColor, &Self::SetPressedBackgroundColor)
        .Property("FocusBackgroundColor", &Self::FocusBackgroundColor, &Self::SetFocusBackgroundColor)
        .Method("OnButtonStateChanged", &Self::OnButtonStateChanged)
        .Event("ButtonStateChanged", &Self::ButtonStateChanged);
    DescribeTextShadow(type, "textShadow");
}

zdButton::zdButton() : buffers(zdList<zdRenderData*>::Obtain()) {}

// State

void zdButton::SetState(ButtonState value) {
    if (value == state) return;
    OnButtonStateChanged(value);
    Invalidate();
}

void zdButton::MoveTo(ButtonState value) {
    if (value != state) SetState(value);
}

// A button that is not enabled can only become Disabled: asked for Pressed, it stores and
// announces Disabled. The state is stored before the signal and the event go out, so listeners
// that read it back see the new one.
void zdButton::OnButtonStateChanged(ButtonState value) {
    state = value == ButtonState::Disabled || !IsEnabled() ? ButtonState::Disabled : value;
    Signal("OnButtonStateChanged", state);
    ButtonStateChanged.Raise(*this, state);
    Invalidate();
}

void zdButton::OnMouseEnter(zdMouseEventArgs& args) {
    zdInteractiveBase::OnMouseEnter(args);
}

// As in the other handlers that change the state, the move comes first, so the base handler runs
// with the new state in place.
void zdButton::OnMouseLeave(zdMouseEventArgs& args) {
    MoveTo(ContainsFocus() ? ButtonState::Focus : ButtonState::Default);
    zdInteractiveBase::OnMouseLeave(args);
}

void zdButton::OnMouseDown(zdMouseEventArgs& args) {
    // The selected tab of a strip stays as it is.
    const bool isSelectedTab = dynamic_cast<const zdTabstrip*>(Parent()) && state == ButtonState::Focus;
    if (!isSelectedTab) MoveTo(ButtonState::Pressed);
    zdInteractiveBase::OnMouseDown(args);
}

void zdButton::OnMouseUp(zdMouseEventArgs& args) {
    if (!IsEnabled()) {
        MoveTo(ButtonState::Disabled);
    } else {
        MoveTo(HasFocus() ? ButtonState::Focus : ButtonState::Default);
    }
    zdInteractiveBase::OnMouseUp(args);
}

void zdButton::OnEnterFocus(zdFocusEventArgs& args) {
    // Focus that arrives during a press must not replace the pressed look; OnMouseUp moves on to
    // Focus later.
    if (state != ButtonState::Focus && state != ButtonState::Pressed) MoveTo(ButtonState::Focus);
    zdInteractiveBase::OnEnterFocus(args);
}

void zdButton::OnLeaveFocus(zdFocusEventArgs& args) {
    // On a button that is not enabled this request still ends as Disabled, through
    // OnButtonStateChanged.
    MoveTo(ButtonState::Default);
    zdInteractiveBase::OnLeaveFocus(args);
}

void zdButton::OnIsEnabledChanged() {
    MoveTo(IsEnabled() ? ButtonState::Default : ButtonState::Disabled);
    zdInteractiveBase::OnIsEnabledChanged();
}

void zdButton::OnKeyPress(zdKeyEventArgs& args) {
    // A space that does become a click is not passed on to the base as a key press.
    if (!clickWhenSpacePressed || !IsInteractive() || args.KeyCode != zdKeyCode::Space) {
        zdInteractiveBase::OnKeyPress(args);
        return;
    }
    // No pointer stands behind this click: its ray and position are zero, so handlers cannot tell
    // from them where the button was hit.
    const auto click =
        std::make_shared<zdMouseEventArgs>(this, zdMouseButtons::Left, 1, engine::Ray{Vec3(0), Vec3(0)}, Vec2(0), 0.0f);
    // Goes through the button's own OnClick, so the keyboard releases the group just as the mouse
    // does.
    OnClick(*click);
}

void zdButton::OnClick(zdMouseEventArgs& args) {
    // The rest of the group is released first, so the base's click handling finds the other
    // buttons already reset.
    if (group) ReleaseGroup(args);
    zdInteractiveBase::OnClick(args);
}

void zdButton::ReleaseGroup(zdMouseEventArgs& args) {
    if (const engine::Object* parentObject = GetObject().Parent()) {
        // The search covers what lies below this button's own parent; buttons of the same group
        // elsewhere keep their state.
        for (zdButton* other : parentObject->FindAllBelow<zdButton>()) {
            if (other == this || !other->IsSwitchedOn() || other->group != group) continue;
            if (other->state == ButtonState::Default) continue;
            // A member that is not enabled is asked as well, but OnButtonStateChanged keeps it
            // Disabled.
            other->SetState(ButtonState::Default);
            other->Invalidate();
        }
    }
    // A group control that is not above the button hears of its clicks all the same.
    engine::Object& groupObject = group->GetObject();
    if (&groupObject != &GetObject() && !groupObject.Contains(GetObject())) Signal(&groupObject, "OnClick", args);
}

// Settings

zdFontBase* zdButton::Font() const {
    // Even this const getter can fill in the font: the manager's default is stored on first use.
    // Without a font and a manager the result is null.
    if (const zdGUIManager* manager = font ? nullptr : GetManager()) font = manager->DefaultFont();
    return font.Get();
}

void zdButton::SetFont(zdFontBase* value) {
    if (value != font.Get()) {
        // The old font is let go before the new one is stored, so its rebuilds no longer reach
        // this button.
        fontFollower.Stop(*this);
        font = value;
        FollowFont();
    }
    Invalidate();
}

void zdButton::SetText(const std::string& value) {
    // Compares with the translated text, so passing the same key again runs the whole method when
    // its translation differs from the key.
    if (value == text) return;
    zdFontManager::Invalidate(Font());
    // The string as given is what OnLocalize looks up; text holds what is drawn.
    localizationKey = value;
    text = getLocalizedValue(value);
    Invalidate();
}

void zdButton::SetAutoSize(bool value) {
    if (value == autoSize) return;
    autoSize = value;
    // The caption of an auto-sized button is laid out without a width limit, which leaves no edge
    // to centre on or align right to. Switching auto-size off does not bring the earlier alignment
    // back.
    if (value) textAlign = zdTextAlignment::Left;
    Invalidate();
}

void zdButton::SetPadding(zdMargins value) {
    Change(padding, zdRectExtensions::ConstrainPadding(value));
}

void zdButton::SetTextScale(float value) {
    zdTextDrawing::SetTextScale(*this, Font(), textScale, value);
}

void zdButton::SetTextScaleMode(zdTextScaleMode value) {
    textScaleMode = value;
    Invalidate();
}

void zdButton::OnLocalize() {
    zdInteractiveBase::OnLocalize();
    SetText(getLocalizedValue(localizationKey.empty() ? text : localizationKey));
    const int fontSize = font ? font->FontSize() : 0;
    // A missing font counts as size 0 and leaves here, which also keeps the division below from
    // dividing by zero.
    if (!WordWrapper::DoesCurrentLanguageWordwrap() || fontSize <= 0) return;
    WordWrapper& wrapper = WordWrapper::GetInstance();
    // Measured in font sizes, with the fraction dropped: a width of 210 at font size 20 gives
    // lines of 10.
    const int lineWidth = static_cast<int>(Width() / static_cast<float>(fontSize));
    SetText(wrapper.WrapText(text, lineWidth, wrapper.DefaultDelimiter(), WordWrapper::EWrapAlgorithm::Dynamic));
}

// Looks

engine::Color32 zdButton::getActiveColor() {
    switch (state) {
        case ButtonState::Focus: return focusColor;
        case ButtonState::Hover: return hoverColor;
        case ButtonState::Pressed: return pressedColor;
        case ButtonState::Disabled: return disabledColor;
        case ButtonState::Default: break;
    }
    return normalColor;
}

const zdAtlas::ItemInfo* zdButton::getBackgroundSprite() {
    if (!Atlas()) return nullptr;
    const std::string* forState = &backgroundSprite;
    switch (state) {
        case ButtonState::Focus: forState = &focusSprite; break;
        case ButtonState::Hover: forState = &hoverSprite; break;
        case ButtonState::Pressed: forState = &pressedSprite; break;
        case ButtonState::Disabled: forState = &disabledSprite; break;
        case ButtonState::Default: break;
    }
    const zdAtlas::ItemInfo* item = FindSprite(*forState);
    // A state without a usable sprite of its own falls back to the normal background, so the
    // result is null only when that is missing too.
    return item ? item : FindSprite(backgroundSprite);
}

engine::Color32 zdButton::CaptionColor() const {
    // Asked before the state, so the disabled colour wins even while the state still says
    // something else.
    if (!IsEnabled()) return disabledText;
    switch (state) {
        case ButtonState::Focus: return focusText;
        case ButtonState::Hover: return hoverText;
        case ButtonState::Pressed: return pressedText;
        case ButtonState::Disabled: return disabledText;
        case ButtonState::Default: break;
    }
    return textColor;
}

// The caption

float zdButton::TextScaleMultiplier() const {
    return zdTextDrawing::TextScaleMultiplier(*this, textScaleMode, startSize.y, autoSize);
}

bool zdButton::HasCaption() const {
    return font && font->IsValid() && !text.empty();
}

// Uses the font without a check, so callers must have seen HasCaption return true first.
zdPooled<zdFontRendererBase> zdButton::ObtainRenderer() {
    // The caption starts inside the padding. Y points up, hence the minus: a left padding of 4 and
    // a top padding of 6 move the start by (4, -6).
    const Vec3 upperLeft = zdPivotExtensions::TransformToUpperLeft(pivot, size) + Vec3(padding.left, -padding.top, 0);
    zdPooled<zdFontRendererBase> renderer =
        zdTextDrawing::ObtainRenderer(*font, upperLeft, PixelsToUnits(), Atlas(), renderData.get());
    const float opacity = CalculateOpacity();
    engine::Color32 caption = CaptionColor();
    // The cast drops the fraction: an alpha of 255 at opacity 0.5 becomes 127.
    caption.a = static_cast<std::uint8_t>(static_cast<float>(caption.a) * opacity);
    renderer->WordWrap = wordWrap;
    renderer->MultiLine = wordWrap;
    // An auto-sized button takes its size from the measured text, so its present size must not
    // limit the text. Otherwise the padding comes off: 200 by 40 with 10 in each direction leaves
    // 190 by 30.
    renderer->MaxSize =
        autoSize ? Vec2(zdFontRendererBase::UNBOUNDED) : size - Vec2(padding.Horizontal(), padding.Vertical());
    renderer->TextScale = textScale * TextScaleMultiplier();
    renderer->CharacterSpacing = 0;
    renderer->TabSize = 0;
    renderer->TextAlign = TextAlignment();
    renderer->ProcessMarkup = true;
    renderer->DefaultColor = caption;
    renderer->OverrideMarkupColors = false;
    renderer->Opacity = opacity;
    CastShadowWith(*renderer);
    // Comes last because it works with the renderer, whose size limit, scale and wrapping must be
    // set by then.
    zdTextDrawing::AlignVertically(*renderer, text, vertAlign, size.y - static_cast<float>(padding.Vertical()));
    return renderer;
}

void zdButton::Invalidate() {
    zdInteractiveBase::Invalidate();
    if (autoSize) FitToCaption();
}

void zdButton::FitToCaption() {
    if (!HasCaption() || !GetManager()) return;
    Vec2 wanted;
    {
        // The block gives the renderer back before the resize below, which may lead to another one
        // being obtained.
        const zdPooled<zdFontRendererBase> renderer = ObtainRenderer();
        wanted = renderer->MeasureString(text) + Vec2(padding.Horizontal(), padding.Vertical());
    }
    // Also ends the round trip if SetSize invalidates the control again: the second pass measures
    // the same size and stops here.
    if (wanted == size) return;
    SuspendLayout();
    SetSize(wanted);
    ResumeLayout();
}

const zdList<zdRenderData*>* zdButton::RenderMultiple() {
    // The buffers are obtained on the first call, and the flag is forced so that they do not go
    // out empty.
    if (!renderData) {
        renderData = zdRenderData::Obtain();
        textRenderData = zdRenderData::Obtain();
        isControlInvalidated = true;
    }
    if (!std::exchange(isControlInvalidated, false)) {
        // A button that only moved needs new transforms but no new geometry.
        for (zdRenderData* buffer : *buffers) buffer->Transform = GetTransform().LocalToWorld();
        return buffers.get();
    }

    buffers->Clear();
    renderData->Clear();
    if (zdAtlas* currentAtlas = Atlas()) {
        currentAtlas->CreateMaterial();
        renderData->Material = currentAtlas->Material();
        renderData->Transform = GetTransform().LocalToWorld();
        renderBackground();
        // Listed ahead of any separate caption buffer, so the background comes first.
        buffers->Add(renderData.get());
    }
    RenderCaption();
    // Cleared a second time, since the steps above may have invalidated the control, and it would
    // then be rebuilt on the next call for nothing new.
    isControlInvalidated = false;
    updateCollider();
    return buffers.get();
}

void zdButton::RenderCaption() {
    if (!HasCaption()) return;
    zdRenderData* target = renderData.get();
    // A dynamic font brings its own material and so needs its own buffer. Other fonts draw into
    // the background's buffer and share its material.
    if (dynamic_cast<zdDynamicFont*>(font.Get())) {
        target = textRenderData.get();
        target->Clear();
        target->Material = font->Material();
    }
    {
        const zdPooled<zdFontRendererBase> renderer = ObtainRenderer();
        renderer->Render(text, *target);
    }
    // Placing and listing the shared buffer is left to RenderMultiple.
    if (target == renderData.get()) return;
    target->Transform = GetTransform().LocalToWorld();
    buffers->Add(target);
}

std::optional<engine::ShownText> zdButton::GetShownText() {
    const std::optional<engine::Rect> area = GetShownArea();
    if (!area || !HasCaption() || CalculateOpacity() < MINIMUM_OPACITY) return std::nullopt;
    bool overflows = false;
    // An auto-sized button is fitted to its text, so it is reported as not overflowing without
    // being measured.
    if (!autoSize) {
        const zdPooled<zdFontRendererBase> renderer = ObtainRenderer();
        // The limits are lifted so that the text's full extent is measured. With word wrap the
        // width stays, since it decides where lines break, and overflow shows in the height.
        renderer->MaxSize = {wordWrap ? size.x - padding.Horizontal() : zdFontRendererBase::UNBOUNDED,
                             zdFontRendererBase::UNBOUNDED};
        const Vec2 measured = renderer->MeasureString(text);
        // One unit of slack absorbs rounding: with 90 available, a text 90.8 wide fits and one
        // 91.5 wide overflows.
        overflows = measured.x > size.x - padding.Horizontal() + 1 || measured.y > size.y - padding.Vertical() + 1;
    }
    return engine::ShownText{text, *area, overflows};
}

// The font

void zdButton::UpdateFontInfo() {
    zdTextDrawing::RequestCharacters(font.Get(), text, textScale * TextScaleMultiplier());
}

void zdButton::FollowFont() {
    // A font set while the button is switched off is not followed yet; OnEnabled does it later.
    if (IsSwitchedOn()) fontFollower.Follow(font.Get(), *this, &zdButton::OnFontTextureRebuilt);
}

void zdButton::OnFontTextureRebuilt() {
    // The characters are requested first, because Invalidate may measure the caption at once to
    // refit the button.
    UpdateFontInfo();
    Invalidate();
}

// Hooks

void zdButton::OnCreated() {
    zdInteractiveBase::OnCreated();
    // Kept from creation as the height passed on for text scaling, so later resizing does not
    // shift that reference.
    startSize = size;
}

void zdButton::OnFirstActivation() {
    zdInteractiveBase::OnFirstActivation();
    // Text loaded straight into the field has not been through SetText, so its key is taken here.
    localizationKey = text;
}

void zdButton::OnEnabled() {
    zdInteractiveBase::OnEnabled();
    const zdGUIManager* manager = GetManager();
    // Replaces a missing or invalid font before FollowFont, so that the replacement is the one
    // followed.
    if (manager && (!font || !font->IsValid())) font = manager->DefaultFont();
    FollowFont();
}

void zdButton::OnDisabled() {
    zdInteractiveBase::OnDisabled();
    // Keeps font rebuilds from calling into a button that is switched off.
    fontFollower.Stop(*this);
}
