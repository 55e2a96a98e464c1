/*
 * Drives two text boxes on one screen, by direct calls and by posted mouse, key and text input,
 * and checks their text, caret, selection and events. The fixture builds the screen for a test:
 * "Name" starts with a text, "Note" starts empty, with a prompt and the on-screen keyboard. Posted
 * input is followed by a frame before its effect is checked. Both boxes write to one event log,
 * which a test empties with Take before the step whose events it compares.
 */
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/input/OnScreenKeyboard.h"
#include "kit/controls/TextboxPrompt.h"
#include "kit/controls/zdTextbox.h"
#include "tests/kit/EventLog.h"
#include "tests/kit/KitTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TextboxTest : public KitTest {
protected:
    TextboxTest() {
        BuildScreen(R"(
- name: Name
  rect: [100, 100, 1000, 96]
  components:
    zdTextbox: {text: Veradine Tillock, selectionSprite: white, padding: 20, backgroundSprite: textbox}
    EventLog: {events: [TextChanged, TextSubmitted, TextCancelled]}
- name: Note
  rect: [100, 400, 600, 96]
  components:
    zdTextbox: {useMobileKeyboard: true, mobileKeyboardTrigger: ShowOnClick, selectionSprite: white}
    TextboxPrompt: {}
    EventLog: {events: [TextChanged, TextSubmitted, TextCancelled]}
)");
        MoveMouse({1900, 1000});
    }

    static zdTextbox& Box(std::string_view name = "Name") { return Get<zdTextbox>(name); }

    /// The place of the left edge of a character of the box's text.
    static Vec2 PlaceOf(zdTextbox& box, int index) {
        // Starts at the padding given to "Name", so the places are meant for that box, and they
        // ignore scrolling. Index 0 gives (120, 148): the corner at (100, 100), plus 20 across and
        // half the height of 96 down.
        float x = 20;
        const std::vector<float> widths = WidthsOf(box);
        for (int i = 0; i < index; ++i) x += widths[i] / box.PixelsToUnits();
        return Vec2(box.GetAbsolutePosition()) + Vec2(x, box.Height() / 2);
    }
    static std::vector<float> WidthsOf(zdTextbox& box) {
        zdPooled<zdFontRendererBase> renderer = box.Font()->ObtainRenderer();
        // Measures at the box's own ratio. PlaceOf divides by the same factor to get back to
        // layout pixels, so the two must change together.
        renderer->PixelRatio = box.PixelsToUnits();
        return renderer->GetCharacterWidths(box.Text());
    }

    void Type(std::string_view text) {
        Input::PostText(text);
        Frames();
    }
};

TEST_F(TextboxTest, WrittenTextIsCutAndItsTabsBecomeBlanks) {
    Box().SetText(std::string(2000, 'a'));
    EXPECT_EQ(Box().Text().size(), 1024u);
    Box().SetText("tin\topener");
    EXPECT_EQ(Box().Text(), "tin opener");
    Box().SetMaxLength(3);
    EXPECT_EQ(Box().Text(), "tin");
    // In UTF-8 this is 5 characters in 7 bytes. The three that stay take 4 bytes; a cut after 3
    // bytes would leave "ña".
    Box().SetText("ñandú");
    EXPECT_EQ(Box().Text(), "ñan") << "characters, not bytes";

    Box().SetPasswordCharacter("#!");
    EXPECT_EQ(Box().PasswordCharacter(), "#");
}

TEST_F(TextboxTest, TheSelectionKeepsItsEndsInOrder) {
    Box().SetSelectionStart(2);
    Box().SetSelectionEnd(5);
    EXPECT_EQ(Box().SelectedText(), "rad");
    // An end before the start pulls the start along, from 2 to 1, which leaves an empty selection
    // rather than a reversed one.
    Box().SetSelectionEnd(1);
    EXPECT_EQ(Box().SelectionStart(), 1);
    EXPECT_EQ(Box().SelectionLength(), 0);

    Box().SelectAll();
    Box().SetText("Wick");
    Box().SetSelectionEnd(2);
    EXPECT_EQ(Box().SelectedText(), "Wi") << "the selection was held to the new text";
}

TEST_F(TextboxTest, PressesPlaceTheCaretAndADoublePressSelectsAWord) {
    zdTextbox& box = Box();
    ClickAt(PlaceOf(box, 3) + Vec2(2, 0));
    ASSERT_TRUE(box.HasFocus());
    EXPECT_EQ(box.CursorIndex(), 3) << "before the character under the press";
    ClickAt(PlaceOf(box, 5) + Vec2(2, 0));
    EXPECT_EQ(box.CursorIndex(), 5);

    // Character 11 is inside "Tillock", which begins at 9. A double press selects the word and
    // puts the caret at its start, not at the press.
    const Vec2 onTillock = PlaceOf(box, 11) + Vec2(2, 0);
    MoveMouse(onTillock);
    PressMouse();
    ReleaseMouse();
    PressMouse();
    ReleaseMouse();
    EXPECT_EQ(box.SelectedText(), "Tillock");
    EXPECT_EQ(box.CursorIndex(), 9);
    PressMouse();
    ReleaseMouse();
    EXPECT_EQ(box.SelectedText(), "Veradine Tillock") << "a third press selects everything";

    // Lets the run of quick presses lapse, so that the next one begins a plain drag instead of
    // counting as a fourth.
    Wait(0.6f);
    MoveMouse(PlaceOf(box, 1) + Vec2(2, 0));
    PressMouse();
    MoveMouse(PlaceOf(box, 5) + Vec2(2, 0));
    ReleaseMouse();
    EXPECT_EQ(box.SelectedText(), "erad");
}

TEST_F(TextboxTest, TheKeyboardOpensOnAClickAndItsTextIsTakenWhenDone) {
    ClickAt(CenterOf("Note"));
    ASSERT_TRUE(OnScreenKeyboard::IsVisible());
    EventLog::Take();
    Type("Dear diary");
    EXPECT_EQ(Box("Note").Text(), "") << "the typing shows only when done";
    Input::PostKey(Key::Return, true);
    Frames();
    EXPECT_EQ(Box("Note").Text(), "Dear diary");
    EXPECT_THAT(EventLog::Take(), ElementsAre("Note.TextChanged", "Note.TextSubmitted"));
    EXPECT_FALSE(OnScreenKeyboard::IsVisible());

    Box("Note").SetHideMobileInputField(true);
    // Takes the focus from "Note", so that the next click gives it again, with "Dear diary" as the
    // text that Escape brings back.
    Box("Name").Focus();
    Wait(0.6f);
    ClickAt(CenterOf("Note"));
    EventLog::Take();
    Type("!");
    EXPECT_EQ(Box("Note").Text(), "Dear diary!") << "live";
    EXPECT_EQ(Box("Note").CursorIndex(), 11);
    Input::PostKey(Key::Escape, true);
    Frames();
    EXPECT_EQ(Box("Note").Text(), "Dear diary") << "what it was when the box got the focus";
    // The log was last emptied before the "!" was typed, so a single TextChanged covers both the
    // live typing and the return to the old text.
    EXPECT_THAT(EventLog::Take(), ElementsAre("Note.TextChanged", "Note.TextCancelled"));
}

TEST_F(TextboxTest, AReadOnlyBoxOpensNoKeyboard) {
    Box("Note").SetReadOnly(true);
    ClickAt(CenterOf("Note"));
    EXPECT_FALSE(OnScreenKeyboard::IsVisible());
}

TEST_F(TextboxTest, ThePromptShowsWhileTheBoxIsEmptyAndUnfocused) {
    zdTextbox& note = Box("Note");
    EXPECT_EQ(note.Text(), "(enter some text)");
    EXPECT_EQ(note.TextColor(), Color32(127, 127, 127, 255));
    note.Focus();
    Frames();
    EXPECT_EQ(note.Text(), "");
    EXPECT_EQ(note.TextColor(), WHITE32);
    Box("Name").Focus();
    Frames();
    EXPECT_EQ(note.Text(), "(enter some text)");
}

TEST_F(TextboxTest, EditingMovesByWordsAndCharacters) {
    zdTextbox& box = Box();
    box.SetText("tins, soup and candles");
    // An edit with the text and caret expected after it. The steps build on one another in one
    // box, so moving or dropping one changes what follows.
    struct Step {
        void (zdTextbox::*edit)();
        const char* text;
        int caret;
    };
    box.SetCursorIndex(0);
    // DeleteNextWord at 11 first takes "and" with the blank behind it. Once the caret is on the
    // last word, MoveCursorToNextWord stays at 11, and DeleteNextWord removes the rest of the
    // text.
    for (const auto& [edit, text, caret] : {
             Step{&zdTextbox::MoveCursorToNextWord, "tins, soup and candles", 6},
             Step{&zdTextbox::MoveCursorToNextWord, "tins, soup and candles", 11},
             Step{&zdTextbox::DeleteNextWord, "tins, soup candles", 11},
             Step{&zdTextbox::MoveCursorToEnd, "tins, soup candles", 18},
             Step{&zdTextbox::MoveCursorToPreviousWord, "tins, soup candles", 11},
             Step{&zdTextbox::MoveCursorToNextWord, "tins, soup candles", 11},
             Step{&zdTextbox::DeleteNextWord, "tins, soup ", 11},
             Step{&zdTextbox::DeletePreviousChar, "tins, soup", 10},
             Step{&zdTextbox::DeletePreviousWord, "tins, ", 6},
             Step{&zdTextbox::MoveCursorToStart, "tins, ", 0},
             Step{&zdTextbox::DeleteNextChar, "ins, ", 0},
         }) {
        (box.*edit)();
        EXPECT_EQ(box.Text(), text);
        EXPECT_EQ(box.CursorIndex(), caret) << text;
    }
    box.SetSelectionStart(1);
    box.SetSelectionEnd(3);
    box.PasteAtCursor("k\n!");
    EXPECT_EQ(box.Text(), "ik!, ") << "the selection replaced, the line feed left out";
}

TEST_F(TextboxTest, AlignedTextAndTheCaretSitWhereTheAlignmentPutsThem) {
    OpenWindow(480, 270);
    zdTextbox& note = Box("Note");
    note.SetUseMobileKeyboard(false);
    note.SetTextAlignment(zdTextAlignment::Center);
    note.Focus();
    Frames();
    note.SetText("");
    // The caret of an empty centred box stands in the middle, in pixels from the box's left edge.
    const auto caretX = [&note] {
        // Takes the last quad of the first buffer for the caret, and that quad's first vertex for
        // a point on its left edge. Anything drawn after the caret in that buffer would break this
        // reading.
        const zdList<zdRenderData*>* buffers = note.RenderMultiple();
        const zdRenderData& own = *(*buffers)[0];
        const Vec3 left = own.Transform * Vec4(own.Vertices[own.Vertices.Count() - 4], 1);
        return (left.x - note.GetCorners()[0].x) / note.PixelsToUnits();
    };
    EXPECT_NEAR(caretX(), 300, 1);

    note.SetTextAlignment(zdTextAlignment::Right);
    note.SetText("Soup");
    note.MoveCursorToEnd();
    EXPECT_NEAR(caretX(), 600, 1) << "a short text ends at the right edge";
}

TEST_F(TextboxTest, ALongTextScrollsToKeepTheCaretInView) {
    zdTextbox& box = Box();
    box.SetText(std::string(200, 'm'));
    box.Focus();
    box.MoveCursorToEnd();
    ASSERT_TRUE(box.RenderMultiple());
    const std::optional<ShownText> shown = box.GetShownText();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->overflows);

    // PlaceOf knows nothing of the scrolling, so this press falls near the left end of the view,
    // not on character 1 of the text.
    ClickAt(PlaceOf(box, 1) + Vec2(2, 0));
    EXPECT_GT(box.CursorIndex(), 100) << "the press counts from the first character shown";
    box.MoveCursorToStart();
    ASSERT_TRUE(box.RenderMultiple());
    // The text still has its 200 characters; the flag is false because the view is back at the
    // start, not because the whole text fits.
    EXPECT_FALSE(box.GetShownText()->overflows);
}

}  // namespace
