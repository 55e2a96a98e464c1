/*
 * Edits a text with a caret, a selection and horizontal scrolling. The text is stored as UTF-8
 * while the indices count characters, so an edit converts it to UTF-32, changes it, writes it
 * back, settles the indices and then calls Edited to notify and redraw. Pointer events turn a
 * position into an index and move the caret or the selection. Gaining the focus stores the text
 * for a later cancel and starts the caret's blinking; losing it undoes the selection and the
 * blinking. An on-screen keyboard, held in one slot shared through a service, is polled each frame
 * by the box that has the focus.
 */
#include "kit/controls/zdTextbox.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/input/OnScreenKeyboard.h"
#include "kit/core/zdGUIManager.h"

using engine::Vec2;

namespace {

const Vec2 DEFAULT_SIZE{100, 20};
/// Seconds of real time within which a press after getting the focus, or after a double press, counts with it.
constexpr float FOCUS_PRESS_TIME = 0.25f;
/// Seconds of real time after getting the focus before a double press selects a word.
constexpr float WORD_SELECT_DELAY = 0.5f;

// Word moves and word deletion split at these characters. SelectWordAtIndex instead gathers
// letters and digits, so a symbol that is neither punctuation nor a letter belongs to a word for
// the former but is selected by itself in the latter.
bool IsDelimiter(char32_t character) {
    return engine::IsWhiteSpace(character) || engine::IsPunctuation(character);
}

}  // namespace

void zdTextbox::Describe(engine::TypeBuilder<zdTextbox>& type) {
    using Self = zdTextbox;
    type.Base<zdInteractiveBase>()
        .Field("font", &Self::font)
        .Field("acceptsTab", &Self::acceptsTab)
        .Field("displayAsPassword", &Self::displayAsPassword)
        .Field("passwordChar", &Self::passwordChar)
        .Field("readOnly", &Self::readOnly)
        .Field("text", &Self::text)
        .Field("textColor", &Self::textColor)
        .Field("selectionBackground", &Self::selectionBackground)
        .Field("cursorColor", &Self::cursorColor)
        .Field("selectionSprite", &Self::selectionSprite)
        .Field("textScale", &Self::textScale)
        .Field("textScaleMode", &Self::textScaleMode)
        .Field("padding", &Self::padding)
        .Field("cursorBlinkTime", &Self::cursorBlinkTime)
        .Field("cursorWidth", &Self::cursorWidth)
        .Field("maxLength", &Self::maxLength)
        .Field("selectOnFocus", &Self::selectOnFocus)
        .Field("useMobileKeyboard", &Self::useMobileKeyboard)
        .Field("mobileKeyboardType", &Self::mobileKeyboardType)
        .Field("mobileAutoCorrect", &Self::mobileAutoCorrect)
        .Field("mobileHideInputField", &Self::mobileHideInputField)
        .Field("mobileKeyboardTrigger", &Self::mobileKeyboardTrigger)
        .Field("textAlign", &Self::textAlign)
        .Property("Text", &Self::Text, &Self::SetText)
        .Property("MaxLength", &Self::MaxLength, &Self::SetMaxLength)
        .Property("ReadOnly", &Self::ReadOnly, &Self::SetReadOnly)
        .Property("IsPasswordField", &Self::IsPasswordField, &Self::SetIsPasswordField)
        .Property("PasswordCharacter", &Self::PasswordCharacter, &Self::SetPasswordCharacter)
        .Property("AcceptsTab", &Self::AcceptsTab, &Self::SetAcceptsTab)
        .Property("SelectionStart", &Self::SelectionStart, &Self::SetSelectionStart)
        .Property("SelectionEnd", &Self::SelectionEnd, &Self::SetSelectionEnd)
        .Property("SelectionLength", &Self::SelectionLength)
        .Property("SelectedText", &Self::SelectedText)
        .Property("CursorIndex", &Self::CursorIndex, &Self::SetCursorIndex)
        .Property("Font", &Self::Font, &Self::SetFont)
        .Property("TextScale", &Self::TextScale, &Self::SetTextScale)
        .Property("TextScaleMode", &Self::TextScaleMode, &Self::SetTextScaleMode)
        .Property("TextColor", &Self::TextColor, &Self::SetTextColor)
        .Property("SelectionBackgroundColor", &Self::SelectionBackgroundColor, &Self::SetSelectionBackgroundColor)
        .Property("CursorColor", &Self::CursorColor, &Self::SetCursorColor)
        .Property("SelectionSprite", &Self::SelectionSprite, &Self::SetSelectionSprite)
        .Property("TextAlignment", &Self::TextAlignment, &Self::SetTextAlignment)
        .Property("Padding", &Self::Padding, &Self::SetPadding)
        .Property("CursorBlinkTime", &Self::CursorBlinkTime, &Self::SetCursorBlinkTime)
        .Property("CursorWidth", &Self::CursorWidth, &Self::SetCursorWidth)
        .Property("SelectOnFocus", &Self::SelectOnFocus, &Self::SetSelectOnFocus)
        .Property("UseMobileKeyboard", &Self::UseMobileKeyboard, &Self::SetUseMobileKeyboard)
        .Property("MobileKeyboardType", &Self::MobileKeyboardType, &Self::SetMobileKeyboardType)
        .Property("MobileAutoCorrect", &Self::MobileAutoCorrect, &Self::SetMobileAutoCorrect)
        .Property("HideMobileInputField", &Self::HideMobileInputField, &Self::SetHideMobileInputField)
        .Property("MobileKeyboardTrigger", &Self::MobileKeyboardTrigger, &Self::SetMobileKeyboardTrigger)
        .Method("ClearSelection", &Self::ClearSelection)
        .Method("SelectAll", &Self::SelectAll)
        .Method("SelectToStart", &Self::SelectToStart)
        .Method("SelectToEnd", &Self::SelectToEnd)
        .Method("SelectWordAtIndex", &Self::SelectWordAtIndex)
        .Method("MoveCursorToStart", &Self::MoveCursorToStart)
        .Method("MoveCursorToEnd", &Self::MoveCursorToEnd)
        .Method("MoveCursorToNextChar", &Self::MoveCursorToNextChar)
        .Method("MoveCursorToPreviousChar", &Self::MoveCursorToPreviousChar)
        .Method("MoveCursorToNextWord", &Self::MoveCursorToNextWord)
        .Method("MoveCursorToPreviousWord", &Self::MoveCursorToPreviousWord)
        .Method("DeleteSelection", &Self::DeleteSelection)
        .Method("DeletePreviousChar", &Self::DeletePreviousChar)
        .Method("DeleteNextChar", &Self::DeleteNextChar)
        .Method("DeletePreviousWord", &Self::DeletePreviousWord)
        .Method("DeleteNextWord", &Self::DeleteNextWord)
        .Method("PasteAtCursor", &Self::PasteAtCursor)
        .Event("ReadOnlyChanged", &Self::ReadOnlyChanged)
        .Event("PasswordCharacterChanged", &Self::PasswordCharacterChanged)
        .Event("TextChanged", &Self::TextChanged)
        .Event("TextSubmitted", &Self::TextSubmitted)
        .Event("TextCancelled", &Self::TextCancelled);
    // The shadow's fields belong to the zdTextShadow base, which adds them itself under its
    // default name, "shadow".
    DescribeTextShadow(type);
}

zdTextbox::zdTextbox() : buffers(zdList<zdRenderData*>::Obtain()) {}

// Returned by reference so that callers can fill, replace or empty the shared slot.
std::shared_ptr<engine::OnScreenKeyboard>& zdTextbox::Keyboard() {
    return engine::Service<SharedKeyboard>().keyboard;
}

// Settings

void zdTextbox::SetText(const std::string& value) {
    // The limit counts characters, not bytes, and tabs become spaces: with a maxLength of 5, "ab",
    // a tab and "cdef" are stored as "ab cd".
    std::u32string characters = engine::ToUtf32(value);
    if (characters.size() > static_cast<std::size_t>(maxLength)) characters.resize(maxLength);
    std::ranges::replace(characters, U'\t', U' ');
    const std::string result = engine::ToUtf8(characters);
    // Compared after cutting and replacing, so a value that ends up the same raises no event and
    // leaves the caret where it is.
    if (result == text) return;
    text = result;
    // New text puts the caret at the start. The selection is not cleared, only clamped to the new
    // length.
    scrollIndex = cursorIndex = 0;
    ClampIndices();
    OnTextChanged();
    Invalidate();
}

void zdTextbox::SetMaxLength(int value) {
    if (value == maxLength) return;
    maxLength = std::max(value, 0);
    // SetText does the cutting and raises TextChanged. Passing it the member itself works because
    // it copies the characters out before it writes to text.
    if (Length() > maxLength) SetText(text);
    Invalidate();
}

void zdTextbox::SetReadOnly(bool value) {
    if (value == readOnly) return;
    readOnly = value;
    OnReadOnlyChanged();
    Invalidate();
}

void zdTextbox::SetPasswordCharacter(const std::string& value) {
    // Keeps the first whole character, which may be several bytes long; an empty value stays
    // empty.
    passwordChar = value.empty() ? value : std::string(engine::Characters(value, 0, 1));
    OnPasswordCharacterChanged();
    Invalidate();
}

void zdTextbox::SetSelectionStart(int value) {
    if (value == selectionStart) return;
    selectionStart = std::clamp(value, 0, Length());
    // A start moved past the end takes the end with it: in a text of 10, setting the start of 2..5
    // to 8 gives the empty selection 8..8.
    selectionEnd = std::max(selectionEnd, selectionStart);
    Invalidate();
}

void zdTextbox::SetSelectionEnd(int value) {
    if (value == selectionEnd) return;
    selectionEnd = std::clamp(value, 0, Length());
    // The mirror case: setting the end of 2..5 to 1 gives 1..1.
    selectionStart = std::min(selectionStart, selectionEnd);
    Invalidate();
}

std::string zdTextbox::SelectedText() const {
    if (SelectionLength() <= 0) return "";
    return std::string(engine::Characters(text, selectionStart, SelectionLength()));
}

void zdTextbox::SetCursorIndex(int value) {
    // Callers rely on this clamp and pass values such as cursorIndex - 1 without checking them.
    value = std::clamp(value, 0, Length());
    // An unmoved caret asks for no redraw, so a caller that also changes the selection has to
    // invalidate by itself.
    if (value == cursorIndex) return;
    cursorIndex = value;
    cursorShown = HasFocus();
    // Scrolls back when the caret moves left of the first shown character, as from 7 to 3.
    // Scrolling to the right is not done here.
    scrollIndex = std::min(scrollIndex, cursorIndex);
    Invalidate();
}

zdFontBase* zdTextbox::Font() const {
    // The default font is stored in the field once found, which is why a const getter writes to
    // it. Without a manager the result stays null and the next call tries again.
    if (const zdGUIManager* manager = font ? nullptr : GetManager()) font = manager->DefaultFont();
    return font.Get();
}

void zdTextbox::SetFont(zdFontBase* value) {
    if (value == font.Get()) return;
    // The old font must be let go before the field is overwritten.
    fontFollower.Stop(*this);
    font = value;
    // A box that is switched off does not follow its font; OnEnabled starts that later.
    if (IsSwitchedOn()) fontFollower.Follow(font.Get(), *this, &zdTextbox::UpdateFontInfoAndInvalidate);
    Invalidate();
}

void zdTextbox::SetTextScale(float value) {
    zdTextDrawing::SetTextScale(*this, Font(), textScale, value);
}

void zdTextbox::SetTextScaleMode(zdTextScaleMode value) {
    textScaleMode = value;
    Invalidate();
}

void zdTextbox::SetTextColor(engine::Color32 value) {
    textColor = value;
    Invalidate();
}

void zdTextbox::SetSelectionBackgroundColor(engine::Color32 value) {
    selectionBackground = value;
    Invalidate();
}

void zdTextbox::SetCursorColor(engine::Color32 value) {
    cursorColor = value;
    Invalidate();
}

void zdTextbox::SetPadding(zdMargins value) {
    Change(padding, zdRectExtensions::ConstrainPadding(value));
}

// Indices

int zdTextbox::Length() const {
    // Counts characters: "né" takes three bytes in UTF-8 but has a length of 2.
    return engine::CharacterCount(text);
}

// Restores 0 <= selectionStart <= selectionEnd <= length and scrollIndex <= cursorIndex <= length
// after the text changes. The order matters, because the selection's end and the scroll index are
// clamped against values settled just before. With a length of 4, a selection of 6..9 becomes
// 4..4.
void zdTextbox::ClampIndices() {
    const int length = Length();
    selectionStart = std::clamp(selectionStart, 0, length);
    selectionEnd = std::clamp(selectionEnd, selectionStart, length);
    mouseSelectionAnchor = std::clamp(mouseSelectionAnchor, 0, length);
    cursorIndex = std::clamp(cursorIndex, 0, length);
    scrollIndex = std::clamp(scrollIndex, 0, cursorIndex);
}

int zdTextbox::findNextWord(int index) const {
    const std::u32string characters = Characters();
    const int length = static_cast<int>(characters.size());
    // Passes the rest of the current word, then the delimiters after it: in "one, two" index 1
    // goes to 3 and then to 5.
    int at = index;
    while (at < length && !IsDelimiter(characters[at])) ++at;
    // No delimiter follows, so there is no next word. The unchanged index tells the caller so: the
    // caret stays, while DeleteNextWord deletes to the end.
    if (at == length) return index;
    while (at < length && IsDelimiter(characters[at])) ++at;
    return at;
}

int zdTextbox::findPreviousWord(int index) const {
    const std::u32string characters = Characters();
    // Goes back over delimiters first, then over the word before them: in "one, two" index 5 goes
    // to 3 and then to 0, and index 7 goes to 5.
    int at = std::min(index, static_cast<int>(characters.size()));
    while (at > 0 && IsDelimiter(characters[at - 1])) --at;
    while (at > 0 && !IsDelimiter(characters[at - 1])) --at;
    return at;
}

// Editing

void zdTextbox::Edited() {
    // The edits call this last, once text and caret are settled, so that TextChanged handlers see
    // a consistent box.
    OnTextChanged();
    Invalidate();
}

void zdTextbox::ShowCaret() {
    cursorShown = true;
}

void zdTextbox::ClearSelection() {
    // The empty selection lies at 0, not at the caret, which does not move.
    selectionStart = selectionEnd = mouseSelectionAnchor = 0;
}

void zdTextbox::SelectAll() {
    selectionStart = 0;
    selectionEnd = Length();
    scrollIndex = 0;
    SetCursorIndex(0);
    // Needed because SetCursorIndex returns early when the caret is already at 0.
    Invalidate();
}

// Extends the selection from the caret to the start. With nothing selected and the caret at 5 it
// gives 0..5.
void zdTextbox::SelectToStart() {
    if (cursorIndex == 0) return;
    if (SelectionLength() == 0) {
        selectionEnd = cursorIndex;
    } else if (cursorIndex == selectionEnd) {
        // With the caret at the end, the start is the fixed side, so the old range is dropped:
        // 3..7 with the caret at 7 becomes 0..3. With the caret at 3 the end is kept, giving 0..7.
        selectionEnd = selectionStart;
    }
    selectionStart = 0;
    SetCursorIndex(0);
    Invalidate();
}

void zdTextbox::SelectToEnd() {
    const int length = Length();
    if (cursorIndex == length) return;
    if (SelectionLength() == 0) {
        selectionStart = cursorIndex;
    } else if (cursorIndex == selectionStart) {
        // The mirror of SelectToStart: in a text of 10, 3..7 with the caret at 3 becomes 7..10,
        // and with the caret at 7 it becomes 3..10.
        selectionStart = selectionEnd;
    }
    selectionEnd = length;
    SetCursorIndex(length);
    Invalidate();
}

void zdTextbox::SelectWordAtIndex(int index) {
    const std::u32string characters = Characters();
    const int length = static_cast<int>(characters.size());
    if (length == 0) return;
    // A press behind the last character gives an index equal to the length, which counts as the
    // last character here.
    index = std::clamp(index, 0, length - 1);
    if (engine::IsLetterOrDigit(characters[index])) {
        // Grows outwards in both directions, with end exclusive: in "foo bar" index 5 gives 4..7
        // and puts the caret at 4.
        int start = index, end = index;
        while (start > 0 && engine::IsLetterOrDigit(characters[start - 1])) --start;
        while (end < length && engine::IsLetterOrDigit(characters[end])) ++end;
        selectionStart = start;
        selectionEnd = end;
        SetCursorIndex(start);
    } else {
        // Anything but a letter or digit is selected alone: index 3 of "foo bar" gives 3..4.
        selectionStart = index;
        selectionEnd = index + 1;
        mouseSelectionAnchor = 0;
        SetCursorIndex(index);
    }
    Invalidate();
}

void zdTextbox::MoveCursorToStart() {
    ClearSelection();
    SetCursorIndex(0);
}

void zdTextbox::MoveCursorToEnd() {
    ClearSelection();
    SetCursorIndex(Length());
}

void zdTextbox::MoveCursorToNextChar() {
    ClearSelection();
    SetCursorIndex(cursorIndex + 1);
}

void zdTextbox::MoveCursorToPreviousChar() {
    ClearSelection();
    SetCursorIndex(cursorIndex - 1);
}

void zdTextbox::MoveCursorToNextWord() {
    ClearSelection();
    if (cursorIndex < Length()) SetCursorIndex(findNextWord(cursorIndex));
}

void zdTextbox::MoveCursorToPreviousWord() {
    ClearSelection();
    if (cursorIndex > 0) SetCursorIndex(findPreviousWord(cursorIndex));
}

void zdTextbox::DeleteSelection() {
    if (SelectionLength() <= 0) return;
    std::u32string characters = Characters();
    // Kept aside because ClearSelection sets selectionStart to 0 before the caret is placed.
    const int start = selectionStart;
    characters.erase(start, SelectionLength());
    SetCharacters(characters);
    ClearSelection();
    // The caret may lie beyond the shortened text. Deleting 5..11 from "hello world" leaves a
    // length of 5, and a caret at 11 comes back to 5.
    ClampIndices();
    SetCursorIndex(start);
    Edited();
}

void zdTextbox::DeletePreviousChar() {
    // With a selection, that is deleted in place of the character before the caret.
    if (SelectionLength() > 0) {
        const int start = selectionStart;
        DeleteSelection();
        SetCursorIndex(start);
        return;
    }
    ClearSelection();
    if (cursorIndex == 0) return;
    std::u32string characters = Characters();
    // The caret stands before the character of its own index, so the one to its left is at
    // cursorIndex - 1.
    characters.erase(cursorIndex - 1, 1);
    SetCharacters(characters);
    SetCursorIndex(cursorIndex - 1);
    ShowCaret();
    Edited();
}

void zdTextbox::DeleteNextChar() {
    ClearSelection();
    if (cursorIndex >= Length()) return;
    std::u32string characters = Characters();
    characters.erase(cursorIndex, 1);
    SetCharacters(characters);
    ShowCaret();
    Edited();
}

void zdTextbox::DeletePreviousWord() {
    ClearSelection();
    if (cursorIndex == 0) return;
    int boundary = findPreviousWord(cursorIndex);
    if (boundary == cursorIndex) boundary = 0;
    std::u32string characters = Characters();
    // Takes the delimiters behind the word along with it, since the boundary is the word's start:
    // "one two " with the caret at 8 becomes "one ".
    characters.erase(boundary, cursorIndex - boundary);
    SetCharacters(characters);
    SetCursorIndex(boundary);
    Edited();
}

void zdTextbox::DeleteNextWord() {
    ClearSelection();
    const int length = Length();
    if (cursorIndex >= length) return;
    int boundary = findNextWord(cursorIndex);
    // Without a later word the rest of the text goes: "one two" with the caret at 4 becomes "one
    // ". The caret keeps its index, because only characters after it are removed.
    if (boundary == cursorIndex) boundary = length;
    std::u32string characters = Characters();
    characters.erase(cursorIndex, boundary - cursorIndex);
    SetCharacters(characters);
    Edited();
}

void zdTextbox::PasteAtCursor(const std::string& value) {
    // Pasted text replaces the selection; this also raises TextChanged of its own when something
    // was selected.
    DeleteSelection();
    std::u32string characters = Characters();
    int caret = std::min(cursorIndex, static_cast<int>(characters.size()));
    for (const char32_t character : engine::ToUtf32(value)) {
        // Control characters below the space are dropped, so line breaks and tabs do not get in:
        // "a", a line break and "b" are pasted as "ab".
        if (character < U' ') continue;
        characters.insert(characters.begin() + caret, character);
        ++caret;
    }
    // The limit cuts the end of the whole text, not of the pasted part: with a maxLength of 5,
    // pasting "XY" at index 1 of "abcd" gives "aXYbc", with the caret at 3.
    if (characters.size() > static_cast<std::size_t>(maxLength)) characters.resize(maxLength);
    SetCharacters(characters);
    ClampIndices();
    SetCursorIndex(caret);
    Edited();
}

// Notifications

void zdTextbox::OnTextChanged() {
    SignalHierarchy("OnTextChanged", text);
    TextChanged.Raise(*this, text);
}

void zdTextbox::OnSubmit() {
    SignalHierarchy("OnTextSubmitted", text);
    TextSubmitted.Raise(*this, text);
}

void zdTextbox::OnCancel() {
    // Goes back to the text stored when the focus arrived. The field is written directly, so
    // TextCancelled is raised but TextChanged is not.
    text = undoText;
    ClampIndices();
    Invalidate();
    SignalHierarchy("OnTextCancelled", text);
    TextCancelled.Raise(*this, text);
}

void zdTextbox::OnReadOnlyChanged() {
    ReadOnlyChanged.Raise(*this, readOnly);
}

void zdTextbox::OnPasswordCharacterChanged() {
    PasswordCharacterChanged.Raise(*this, passwordChar);
}

// The pointer

bool zdTextbox::IsLeftPressOnThis(const zdMouseEventArgs& args) const {
    return args.Source.Get() == this && !readOnly && IsSet(args.Buttons, zdMouseButtons::Left);
}

// Adds up character widths from the first shown character until an edge reaches the press. With a
// left padding of 4, no offset, a PixelsToUnits of 1 and widths of 10, the edges are 14, 24 and
// 34, so a press at 27 gives index 2. A press behind the last character gives the index after it.
int zdTextbox::getCharIndexOfMouse(const zdMouseEventArgs& args) const {
    const float press = GetHitPosition(args).x;
    const float pixelsToUnits = PixelsToUnits();
    float edge = static_cast<float>(padding.left) + leftOffset / pixelsToUnits;
    // The widths and the text may differ in length, so only indices that both have are read.
    const int shown = std::min(static_cast<int>(charWidths.size()), Length());
    int index = std::min(scrollIndex, shown);
    while (index < shown) {
        edge += charWidths[index] / pixelsToUnits;
        if (edge >= press) break;
        ++index;
    }
    return index;
}

void zdTextbox::OnMouseDown(zdMouseEventArgs& args) {
    if (IsLeftPressOnThis(args)) {
        const float now = engine::Clock::RealTime();
        // The press that brings the focus must not place the caret, or it would at once undo the
        // selection made by selectOnFocus.
        const bool isFocusingPress = (HasFocus() || selectOnFocus) && now - whenGotFocus <= FOCUS_PRESS_TIME;
        if (!isFocusingPress) {
            const int index = getCharIndexOfMouse(args);
            if (index != cursorIndex) {
                SetCursorIndex(index);
                ShowCaret();
                Invalidate();
                args.Use();
            }
            // A plain press empties the selection and fixes the point from which OnMouseMove
            // drags.
            mouseSelectionAnchor = selectionStart = selectionEnd = cursorIndex;
            // A press shortly after a double click is the third of a triple click and selects the
            // whole text. Resetting the timer keeps a fourth press from doing so again.
            if (now - tripleClickTimer < FOCUS_PRESS_TIME) {
                SelectAll();
                tripleClickTimer = 0;
            }
        }
    }
    zdInteractiveBase::OnMouseDown(args);
}

void zdTextbox::OnMouseMove(zdMouseEventArgs& args) {
    if (args.Source.Get() == this && !readOnly && HasFocus() && IsSet(args.Buttons, zdMouseButtons::Left)) {
        const int index = getCharIndexOfMouse(args);
        if (index != cursorIndex) {
            SetCursorIndex(index);
            ShowCaret();
            Invalidate();
            args.Use();
            // The anchor stays put while the pointer crosses it: with the anchor at 6, dragging to
            // 2 selects 2..6 and dragging to 9 selects 6..9.
            selectionStart = std::min(mouseSelectionAnchor, index);
            selectionEnd = std::max(mouseSelectionAnchor, index);
            return;
        }
    }
    zdInteractiveBase::OnMouseMove(args);
}

void zdTextbox::OnDoubleClick(zdMouseEventArgs& args) {
    const float now = engine::Clock::RealTime();
    // Noted for the triple click in OnMouseDown, even if no word is selected here.
    tripleClickTimer = now;
    // The delay keeps a double click that has just given the box its focus from replacing the
    // selection with a word.
    if (IsLeftPressOnThis(args) && HasFocus() && now - whenGotFocus > WORD_SELECT_DELAY) {
        SelectWordAtIndex(getCharIndexOfMouse(args));
    }
    zdInteractiveBase::OnDoubleClick(args);
}

void zdTextbox::OnClick(zdMouseEventArgs& args) {
    zdInteractiveBase::OnClick(args);
    Focus();
    if (!useMobileKeyboard || mobileKeyboardTrigger != zdMobileKeyboardTrigger::ShowOnClick || readOnly) return;
    // Emptied first so that SelectToEnd starts from the caret: with the caret at 2 in a text of 6
    // it selects 2..6, and with the caret at the end nothing.
    ClearSelection();
    SelectToEnd();
    OpenKeyboard();
}

// The focus and the keyboard

void zdTextbox::OpenKeyboard() {
    // Starts from the current text; FollowKeyboard brings the result back.
    Keyboard() = engine::OnScreenKeyboard::Open(text);
}

void zdTextbox::OnEnterFocus(zdFocusEventArgs& args) {
    zdInteractiveBase::OnEnterFocus(args);
    // OnCancel returns to this text.
    undoText = text;
    if (!readOnly) {
        whenGotFocus = engine::Clock::RealTime();
        // An earlier Blink must end first, or two of them would toggle the same caret.
        StopAllRoutines();
        StartRoutine(Blink());
    }
    if (selectOnFocus) {
        selectionStart = 0;
        selectionEnd = Length();
    } else {
        ClearSelection();
    }
    const bool opensOnFocus = mobileKeyboardTrigger == zdMobileKeyboardTrigger::ShowOnFocus;
    // On focus a keyboard opens only if the shared slot is empty, whereas OnClick replaces what
    // the slot holds.
    if (useMobileKeyboard && opensOnFocus && !readOnly && !Keyboard()) OpenKeyboard();
    Invalidate();
}

void zdTextbox::OnLeaveFocus(zdFocusEventArgs& args) {
    zdInteractiveBase::OnLeaveFocus(args);
    // The slot is emptied so that the next box to get the focus can open a keyboard of its own.
    if (const std::shared_ptr<engine::OnScreenKeyboard> keyboard = std::exchange(Keyboard(), nullptr)) {
        keyboard->Close();
    }
    StopAllRoutines();
    cursorShown = false;
    ClearSelection();
    Invalidate();
    whenGotFocus = 0;
}

void zdTextbox::FollowKeyboard() {
    // A copy of the pointer keeps the keyboard alive after the slot is emptied below.
    const std::shared_ptr<engine::OnScreenKeyboard> keyboard = Keyboard();
    // The slot is shared, so without the focus test another box would take over text typed for
    // this one.
    if (!keyboard || !HasFocus()) return;
    if (keyboard->IsDone()) {
        ClearSelection();
        SetText(keyboard->Text());
        // Emptied before OnSubmit, so that the next frame does not submit again and a keyboard
        // opened by a handler is not lost.
        Keyboard() = nullptr;
        OnSubmit();
    } else if (keyboard->WasCancelled()) {
        Keyboard() = nullptr;
        OnCancel();
    } else if (mobileHideInputField) {
        // With the keyboard's own input field hidden, the typing has to show in the box while it
        // goes on; otherwise the text arrives when the keyboard is done.
        SetText(keyboard->Text());
        // SetText puts the caret at the start when the text changes, so it is moved back behind
        // the last character.
        SetCursorIndex(Length());
    }
}

engine::Routine zdTextbox::Blink() {
    ShowCaret();
    while (ContainsFocus()) {
        // The blink time is read anew for each wait, so a changed setting takes effect from the
        // next one.
        co_await engine::Seconds(cursorBlinkTime);
        cursorShown = !cursorShown;
        Invalidate();
    }
    cursorShown = false;
}

// Keys

void zdTextbox::OnKeyPress(zdKeyEventArgs& args) {
    zdInteractiveBase::OnKeyPress(args);
}

void zdTextbox::OnKeyDown(zdKeyEventArgs& args) {
    // A read-only box does not pass the key on to the base either.
    if (readOnly) return;
    zdInteractiveBase::OnKeyDown(args);
}

void zdTextbox::OnTabKeyPressed(zdKeyEventArgs& args) {
    if (!acceptsTab) {
        zdInteractiveBase::OnTabKeyPressed(args);
        return;
    }
    // Handlers of an ordinary key press come first; if one uses the key, no tab is inserted.
    zdInteractiveBase::OnKeyPress(args);
    if (args.Used) return;
    DeleteSelection();
    // Tested after the selection is gone, since that makes room: a full box of 5 with two
    // characters selected drops to 3 and takes the tab. Unlike SetText, this keeps the tab as a
    // tab.
    if (Length() < maxLength) {
        std::u32string characters = Characters();
        characters.insert(characters.begin() + std::min(cursorIndex, static_cast<int>(characters.size())), U'\t');
        SetCharacters(characters);
        SetCursorIndex(cursorIndex + 1);
        Edited();
    }
    // Used even when the box is full, so that Tab does not go on to have another effect.
    args.Use();
}

// Hooks

void zdTextbox::OnCreated() {
    zdInteractiveBase::OnCreated();
    startSize = size;
}

void zdTextbox::OnEnabled() {
    zdInteractiveBase::OnEnabled();
    if (size == Vec2(0)) SetSize(DEFAULT_SIZE);
    cursorShown = false;
    scrollIndex = cursorIndex = 0;
    const zdGUIManager* manager = GetManager();
    // The font must be settled before fontFollower starts on it.
    if (manager && (!font || !font->IsValid())) font = manager->DefaultFont();
    fontFollower.Follow(font.Get(), *this, &zdTextbox::UpdateFontInfoAndInvalidate);
}

void zdTextbox::OnFrame() {
    zdInteractiveBase::OnFrame();
    FollowKeyboard();
}

void zdTextbox::OnDisabled() {
    zdInteractiveBase::OnDisabled();
    // Ends what OnEnabled began; SetFont does not start it again while the box is switched off.
    fontFollower.Stop(*this);
}
