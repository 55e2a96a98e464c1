// The kit's one-line text field. Typed text reaches it only through the device's on-screen keyboard, which it opens
// on getting the focus or on a click, as it is set up, and whose text it takes when the player confirms; code may also
// write Text. The pointer places the caret, drags a selection, selects a word on a double press and everything on a
// press right after that. The editing operations are there for code: no key edits the text by itself.
//
// It scrolls the text sideways to keep the caret in view, masks it in password mode and limits its length. Indices
// count characters, not bytes. The drawing is in zdTextboxRendering.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/text/Unicode.h"
#include "kit/controls/zdFontFollower.h"
#include "kit/controls/zdTextShadow.h"
#include "kit/core/zdInteractiveBase.h"
#include "kit/text/fonts/IRendersText.h"

namespace engine {
class OnScreenKeyboard;
}

enum class zdMobileKeyboardTrigger { Manual, ShowOnFocus, ShowOnClick };

inline engine::EnumNames NamesOf(zdMobileKeyboardTrigger) {
    return {"Manual", "ShowOnFocus", "ShowOnClick"};
}

class zdTextbox : public zdInteractiveBase,
                  public IZDMultiRender,
                  public IRendersText,
                  public engine::ITextSource,
                  public zdTextShadow<zdTextbox> {
public:
    static void Describe(engine::TypeBuilder<zdTextbox>& type);

    zdTextbox();

    PropertyChangedEventHandler<bool> ReadOnlyChanged;
    PropertyChangedEventHandler<const std::string&> PasswordCharacterChanged;
    PropertyChangedEventHandler<const std::string&> TextChanged;
    PropertyChangedEventHandler<const std::string&> TextSubmitted;
    PropertyChangedEventHandler<const std::string&> TextCancelled;

    /// Cut to MaxLength characters, with every tab made a blank. A new text puts the caret at its start.
    const std::string& Text() const { return text; }
    void SetText(const std::string& value);
    int MaxLength() const { return maxLength; }
    void SetMaxLength(int value);
    bool ReadOnly() const { return readOnly; }
    void SetReadOnly(bool value);
    bool IsPasswordField() const { return displayAsPassword; }
    void SetIsPasswordField(bool value) { Change(displayAsPassword, value); }
    /// Only the first character counts.
    const std::string& PasswordCharacter() const { return passwordChar; }
    void SetPasswordCharacter(const std::string& value);
    bool AcceptsTab() const { return acceptsTab; }
    void SetAcceptsTab(bool value) { acceptsTab = value; }

    // The selection, [start, end), and the caret, all between 0 and the length.

    int SelectionStart() const { return selectionStart; }
    void SetSelectionStart(int value);
    int SelectionEnd() const { return selectionEnd; }
    void SetSelectionEnd(int value);
    int SelectionLength() const { return selectionEnd - selectionStart; }
    std::string SelectedText() const;
    int CursorIndex() const { return cursorIndex; }
    void SetCursorIndex(int value);

    zdFontBase* Font() const;
    void SetFont(zdFontBase* value);
    /// At least 0.1.
    float TextScale() const { return textScale; }
    void SetTextScale(float value);
    zdTextScaleMode TextScaleMode() const { return textScaleMode; }
    void SetTextScaleMode(zdTextScaleMode value);
    engine::Color32 TextColor() const { return textColor; }
    void SetTextColor(engine::Color32 value);
    engine::Color32 SelectionBackgroundColor() const { return selectionBackground; }
    void SetSelectionBackgroundColor(engine::Color32 value);
    engine::Color32 CursorColor() const { return cursorColor; }
    void SetCursorColor(engine::Color32 value);
    /// The atlas item that both the selection and the caret are drawn with; without it neither shows.
    const std::string& SelectionSprite() const { return selectionSprite; }
    void SetSelectionSprite(const std::string& value) { Change(selectionSprite, value); }
    zdTextAlignment TextAlignment() const { return textAlign; }
    void SetTextAlignment(zdTextAlignment value) { Change(textAlign, value); }
    const zdMargins& Padding() const { return padding; }
    void SetPadding(zdMargins value);

    /// Seconds of game time that the caret stays on, and off.
    float CursorBlinkTime() const { return cursorBlinkTime; }
    void SetCursorBlinkTime(float value) { cursorBlinkTime = value; }
    int CursorWidth() const { return cursorWidth; }
    void SetCursorWidth(int value) { cursorWidth = value; }
    bool SelectOnFocus() const { return selectOnFocus; }
    void SetSelectOnFocus(bool value) { selectOnFocus = value; }

    bool UseMobileKeyboard() const { return useMobileKeyboard; }
    void SetUseMobileKeyboard(bool value) { useMobileKeyboard = value; }
    int MobileKeyboardType() const { return mobileKeyboardType; }
    void SetMobileKeyboardType(int value) { mobileKeyboardType = value; }
    bool MobileAutoCorrect() const { return mobileAutoCorrect; }
    void SetMobileAutoCorrect(bool value) { mobileAutoCorrect = value; }
    /// Whether the typing shows in the box as it happens, and not only once it is confirmed.
    bool HideMobileInputField() const { return mobileHideInputField; }
    void SetHideMobileInputField(bool value) { mobileHideInputField = value; }
    zdMobileKeyboardTrigger MobileKeyboardTrigger() const { return mobileKeyboardTrigger; }
    void SetMobileKeyboardTrigger(zdMobileKeyboardTrigger value) { mobileKeyboardTrigger = value; }

    // Editing

    void ClearSelection();
    void SelectAll();
    void SelectToStart();
    void SelectToEnd();
    void SelectWordAtIndex(int index);
    void MoveCursorToStart();
    void MoveCursorToEnd();
    void MoveCursorToNextChar();
    void MoveCursorToPreviousChar();
    void MoveCursorToNextWord();
    void MoveCursorToPreviousWord();
    void DeleteSelection();
    void DeletePreviousChar();
    void DeleteNextChar();
    void DeletePreviousWord();
    void DeleteNextWord();
    /// Leaves out control characters, and what goes beyond MaxLength.
    void PasteAtCursor(const std::string& value);

    const zdList<zdRenderData*>* RenderMultiple() override;
    void UpdateFontInfo() override;
    std::optional<engine::ShownText> GetShownText() override;

    void OnMouseMove(zdMouseEventArgs& args) override;
    void OnMouseDown(zdMouseEventArgs& args) override;
    void OnClick(zdMouseEventArgs& args) override;
    void OnDoubleClick(zdMouseEventArgs& args) override;
    void OnKeyPress(zdKeyEventArgs& args) override;
    void OnKeyDown(zdKeyEventArgs& args) override;
    void OnTabKeyPressed(zdKeyEventArgs& args) override;
    void OnEnterFocus(zdFocusEventArgs& args) override;
    void OnLeaveFocus(zdFocusEventArgs& args) override;

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

protected:
    virtual void OnTextChanged();
    virtual void OnReadOnlyChanged();
    virtual void OnPasswordCharacterChanged();
    virtual void OnSubmit();
    virtual void OnCancel();

private:
    /// What all text boxes share: the one keyboard that is open.
    struct SharedKeyboard {
        std::shared_ptr<engine::OnScreenKeyboard> keyboard;
    };
    static std::shared_ptr<engine::OnScreenKeyboard>& Keyboard();

    int Length() const;
    std::u32string Characters() const { return engine::ToUtf32(text); }
    void SetCharacters(const std::u32string& characters) { text = engine::ToUtf8(characters); }
    /// Keeps the selection and the caret within the text, after it changed under them.
    void ClampIndices();
    void Edited();
    void ShowCaret();
    int findNextWord(int index) const;
    int findPreviousWord(int index) const;
    int getCharIndexOfMouse(const zdMouseEventArgs& args) const;
    bool IsLeftPressOnThis(const zdMouseEventArgs& args) const;
    void OpenKeyboard();
    void FollowKeyboard();
    void UpdateFontInfoAndInvalidate();
    engine::Routine Blink();

    // Drawing
    float TextScaleMultiplier() const;
    std::string DisplayedText() const;
    void LayOutText(zdFontRendererBase& renderer, const std::u32string& shown, float innerWidth);
    float WidthOf(int from, int to) const;
    void AddQuad(const zdAtlas::ItemInfo& item, engine::Vec2 upperLeft, engine::Vec2 quadSize, engine::Color32 tint,
                 bool insetOneTexel);
    void RenderSelection(float innerWidth);
    void RenderCursor();

    mutable engine::Ref<zdFontBase> font;
    bool acceptsTab = false;
    bool displayAsPassword = false;
    std::string passwordChar = "*";
    bool readOnly = false;
    std::string text;
    engine::Color32 textColor = engine::WHITE32;
    engine::Color32 selectionBackground{0, 105, 210, 255};
    engine::Color32 cursorColor = engine::WHITE32;
    std::string selectionSprite;
    float textScale = 1;
    zdTextScaleMode textScaleMode = zdTextScaleMode::None;
    zdMargins padding;
    float cursorBlinkTime = 0.45f;
    int cursorWidth = 1;
    int maxLength = 1024;
    bool selectOnFocus = false;
    bool useMobileKeyboard = false;
    int mobileKeyboardType = 0;
    bool mobileAutoCorrect = false;
    bool mobileHideInputField = false;
    zdMobileKeyboardTrigger mobileKeyboardTrigger = zdMobileKeyboardTrigger::Manual;
    zdTextAlignment textAlign = zdTextAlignment::Left;

    engine::Vec2 startSize{0};
    int selectionStart = 0;
    int selectionEnd = 0;
    int mouseSelectionAnchor = 0;
    int scrollIndex = 0;
    int cursorIndex = 0;
    float leftOffset = 0;  // render units
    bool cursorShown = false;
    std::vector<float> charWidths;  // render units, of each character shown at the last rebuild
    float whenGotFocus = 0;         // seconds of real time
    std::string undoText;
    float tripleClickTimer = 0;  // seconds of real time of the last double press
    zdFontFollower fontFollower;
    zdPooled<zdRenderData> textRenderData;
    zdPooled<zdList<zdRenderData*>> buffers;
};
