// The kit's push button: a background sprite and colours chosen by its state, and a caption in a kit font that can
// wrap, align, cast a shadow and size the button to itself. Buttons that name one group control are exclusive: after
// a click at most one of them is out of its default state. The Space key clicks a focused button.
//
// The pointer never puts a button into Hover; only code does. A tapped button keeps the Focus state, so set the focus
// colours along with the others.
#pragma once

#include <string>

#include "kit/controls/zdFontFollower.h"
#include "kit/controls/zdTextShadow.h"
#include "kit/core/zdInteractiveBase.h"
#include "kit/text/fonts/IRendersText.h"

class zdButton : public zdInteractiveBase,
                 public IZDMultiRender,
                 public IRendersText,
                 public engine::ITextSource,
                 public zdTextShadow<zdButton> {
public:
    // NamesOf at the end of this header gives the names by position, Default for 0 up to Disabled
    // for 4. A state that is added, moved or removed here needs the same change in that list, or a
    // state goes by the wrong name.
    enum class ButtonState { Default, Focus, Hover, Pressed, Disabled };

    static void Describe(engine::TypeBuilder<zdButton>& type);

    zdButton();

    PropertyChangedEventHandler<ButtonState> ButtonStateChanged;

    ButtonState State() const { return state; }
    void SetState(ButtonState value);
    const std::string& PressedSprite() const { return pressedSprite; }
    void SetPressedSprite(const std::string& value) { Change(pressedSprite, value); }
    // Null when the button belongs to no group.
    zdControl* ButtonGroup() const { return group.Get(); }
    void SetButtonGroup(zdControl* value) { Change(group, value); }

    // Const, although it may have to store a font it has looked up; the field is mutable for that
    // reason.
    zdFontBase* Font() const;
    void SetFont(zdFontBase* value);
    const std::string& Text() const { return text; }
    void SetText(const std::string& value);

    /// Sizes the button to its caption and its padding; turning it on aligns the caption left.
    bool AutoSize() const { return autoSize; }
    void SetAutoSize(bool value);
    // Under AutoSize this answers Left, whatever the field holds: a Right set in the meantime goes
    // into textAlign but reads back as Left. Code that lays out the caption has to ask this getter
    // and not the field.
    zdTextAlignment TextAlignment() const { return autoSize ? zdTextAlignment::Left : textAlign; }
    void SetTextAlignment(zdTextAlignment value) { Change(textAlign, value); }
    zdVerticalAlignment VerticalAlignment() const { return vertAlign; }
    void SetVerticalAlignment(zdVerticalAlignment value) { Change(vertAlign, value); }
    const zdMargins& Padding() const { return padding; }
    void SetPadding(zdMargins value);
    /// At least 0.1.
    float TextScale() const { return textScale; }
    void SetTextScale(float value);
    zdTextScaleMode TextScaleMode() const { return textScaleMode; }
    void SetTextScaleMode(zdTextScaleMode value);
    bool WordWrap() const { return wordWrap; }
    void SetWordWrap(bool value) { Change(wordWrap, value); }
    bool ClickWhenSpacePressed() const { return clickWhenSpacePressed; }
    // A plain assignment with no redraw, as the flag concerns the keyboard and not the picture.
    void SetClickWhenSpacePressed(bool value) { clickWhenSpacePressed = value; }

    // The caption's colour in each state, and the background's.
    engine::Color32 TextColor() const { return textColor; }
    void SetTextColor(engine::Color32 value) { Always(textColor, value); }
    engine::Color32 HoverTextColor() const { return hoverText; }
    void SetHoverTextColor(engine::Color32 value) { Always(hoverText, value); }
    engine::Color32 PressedTextColor() const { return pressedText; }
    void SetPressedTextColor(engine::Color32 value) { Always(pressedText, value); }
    engine::Color32 FocusTextColor() const { return focusText; }
    void SetFocusTextColor(engine::Color32 value) { Always(focusText, value); }
    engine::Color32 DisabledTextColor() const { return disabledText; }
    void SetDisabledTextColor(engine::Color32 value) { Always(disabledText, value); }
    engine::Color32 NormalBackgroundColor() const { return normalColor; }
    void SetNormalBackgroundColor(engine::Color32 value) { Always(normalColor, value); }
    engine::Color32 HoverBackgroundColor() const { return hoverColor; }
    void SetHoverBackgroundColor(engine::Color32 value) { Always(hoverColor, value); }
    engine::Color32 PressedBackgroundColor() const { return pressedColor; }
    void SetPressedBackgroundColor(engine::Color32 value) { Always(pressedColor, value); }
    engine::Color32 FocusBackgroundColor() const { return focusColor; }
    void SetFocusBackgroundColor(engine::Color32 value) { Always(focusColor, value); }

    virtual void OnButtonStateChanged(ButtonState value);
    // Gives out a bare pointer to a list of several render data, because the caption has its own
    // beside the background's. The caller reads the list and must not free it.
    virtual const zdList<zdRenderData*>* RenderMultiple() override;
    virtual void UpdateFontInfo() override;
    // The optional lets the button answer that it has no text to show.
    std::optional<engine::ShownText> GetShownText() override;

    void Invalidate() override;

    void OnMouseEnter(zdMouseEventArgs& args) override;
    void OnMouseLeave(zdMouseEventArgs& args) override;
    void OnMouseDown(zdMouseEventArgs& args) override;
    void OnMouseUp(zdMouseEventArgs& args) override;
    void OnClick(zdMouseEventArgs& args) override;
    void OnKeyPress(zdKeyEventArgs& args) override;
    void OnEnterFocus(zdFocusEventArgs& args) override;
    void OnLeaveFocus(zdFocusEventArgs& args) override;

    void OnCreated() override;
    void OnFirstActivation() override;
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    void OnLocalize() override;
    void OnIsEnabledChanged() override;
    // Chooses the background's colour; the caption's comes from CaptionColor, so the two can
    // differ within one state.
    engine::Color32 getActiveColor() override;
    const zdAtlas::ItemInfo* getBackgroundSprite() override;

private:
    // Stores and redraws without comparing, so setting the same colour again still costs a redraw.
    // The field is written before Invalidate, so that whatever the redraw reads is already the new
    // colour.
    void Always(engine::Color32& field, engine::Color32 value) {
        field = value;
        Invalidate();
    }
    void MoveTo(ButtonState value);
    engine::Color32 CaptionColor() const;
    float TextScaleMultiplier() const;
    bool HasCaption() const;
    // The renderer comes in a pooled handle, so the caller should keep it just for one drawing and
    // not store it.
    zdPooled<zdFontRendererBase> ObtainRenderer();
    void RenderCaption();
    void FitToCaption();
    void ReleaseGroup(zdMouseEventArgs& args);
    void FollowFont();
    void OnFontTextureRebuilt();

    mutable engine::Ref<zdFontBase> font;
    std::string pressedSprite;
    ButtonState state = ButtonState::Default;
    engine::Ref<zdControl> group;
    std::string text;
    zdTextAlignment textAlign = zdTextAlignment::Center;
    zdVerticalAlignment vertAlign = zdVerticalAlignment::Middle;
    // All nine colours start out white, for caption and background alike, so the states do not
    // differ in colour until some are set. A disabled button has a caption colour here but no
    // background colour of its own.
    engine::Color32 normalColor = engine::WHITE32;
    engine::Color32 textColor = engine::WHITE32;
    engine::Color32 hoverText = engine::WHITE32;
    engine::Color32 pressedText = engine::WHITE32;
    engine::Color32 focusText = engine::WHITE32;
    engine::Color32 disabledText = engine::WHITE32;
    engine::Color32 hoverColor = engine::WHITE32;
    engine::Color32 pressedColor = engine::WHITE32;
    engine::Color32 focusColor = engine::WHITE32;
    float textScale = 1;
    zdTextScaleMode textScaleMode = zdTextScaleMode::None;
    bool wordWrap = false;
    zdMargins padding;
    bool autoSize = false;
    bool clickWhenSpacePressed = true;

    engine::Vec2 startSize{0};
    // Ties OnFontTextureRebuilt to the current font. It has to move along whenever the font
    // changes, otherwise the caption would miss the rebuilds of the new font's texture and be
    // drawn from outdated glyph positions.
    zdFontFollower fontFollower;
    // Holds the caption apart from the background, so that each can be drawn with its own texture.
    zdPooled<zdRenderData> textRenderData;
    zdPooled<zdList<zdRenderData*>> buffers;
};

// The parameter has no name because just its type counts: it selects this overload for the enum.
// Being inline, the function can sit in a header that several sources include. The order is that
// of the enum, so Pressed, with the value 3, takes the fourth name.
inline engine::EnumNames NamesOf(zdButton::ButtonState) {
    return {"Default", "Focus", "Hover", "Pressed", "Disabled"};
}
