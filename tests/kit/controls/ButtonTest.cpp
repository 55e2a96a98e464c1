/*
 * Drives zdButton with posted pointer and text input and with direct calls, then checks its
 * states, clicks, group behaviour, sprites, caption shadow and automatic size. The fixture builds
 * one screen from a text description, and the state changes of five of its buttons go into one
 * shared log, so a test can compare their exact order. Clicks are observed in two places: EventLog
 * notes them at the button, ClickCounter at the object that the buttons name as their group. These
 * records keep growing during a test, so a test empties them before the step it wants to measure.
 */
#include "engine/input/Input.h"
#include "kit/controls/zdButton.h"
#include "tests/kit/EventLog.h"
#include "tests/kit/KitTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using State = zdButton::ButtonState;

namespace {

/// Hears the clicks of the buttons that name its object as their group.
class ClickCounter : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ClickCounter>& type) { type.Method("OnClick", &ClickCounter::OnClick); }
    void OnClick(zdControl& button, zdMouseEventArgs& /*args*/) { clicked.push_back(button.GetObject().Name()); }
    std::vector<std::string> clicked;
};

/// The smallest rectangle around a buffer's texture coordinates.
Rect UvBounds(const zdRenderData& buffer) {
    // The start values are inverted, so the first coordinate replaces both corners. A buffer
    // without coordinates would give back this inverted pair.
    Vec2 low(1e9f), high(-1e9f);
    for (const Vec2& uv : buffer.UV) {
        low = glm::min(low, uv);
        high = glm::max(high, uv);
    }
    return Rect::Between(low, high);
}

class ButtonTest : public KitTest {
protected:
    // ClickCounter has to be registered before BuildScreen, because the screen text names it as a
    // component of Tray.
    ButtonTest() {
        Register<ClickCounter>();
        BuildScreen(R"(
- name: Tray
  rect: [0, 0, 1200, 400]
  components: {zdPanel: {}, ClickCounter: {}}
  children:
    - {name: Soup, rect: [0, 0, 300, 104], components: {zdButton: {text: Soup, group: Tray, backgroundSprite: button, pressedSprite: button_pressed}}}
    - {name: Water, rect: [320, 0, 300, 104], components: {zdButton: {text: Water, group: Tray}}}
    - {name: Axe, rect: [640, 0, 300, 104], components: {zdButton: {text: Axe, group: Tray}}}
- {name: Outside, rect: [0, 600, 300, 104], components: {zdButton: {text: Outside, group: Tray}, EventLog: {events: [Click]}}}
- name: Lonely
  rect: [1400, 600, 300, 104]
  components:
    zdButton: {text: Go, pressedSprite: no_such_sprite, backgroundSprite: button, hoverSprite: button_hover}
    EventLog: {events: [Click]}
- {name: Plain, rect: [0, 800, 300, 104], components: {zdButton: {text: Go}}}
- {name: Shadowed, rect: [400, 800, 300, 104], components: {zdButton: {text: Go, textShadow: true}}}
)");
        // Plain and Shadowed are left out, so their changes never reach the log. Each handler
        // copies the shared pointer and the name pointer, and the name points to a string literal
        // that outlives the loop.
        for (const char* name : {"Soup", "Water", "Axe", "Outside", "Lonely"}) {
            Get<zdButton>(name).ButtonStateChanged.Add(&Get<zdButton>(name),
                                                       [log = log, name](zdControl&, State state) {
                                                           log->push_back(std::string(name) + ":" + EnumName(state));
                                                       });
        }
        // This point lies outside every rectangle above, so no button is under the pointer when a
        // test begins.
        MoveMouse({1900, 1000});
    }

    static zdButton& Button(std::string_view name) { return Get<zdButton>(name); }

    /// Kept alive by the handlers too, since the world that calls them ends after the test.
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    // A shorthand for the tests. It binds to what log points to, so log has to be declared, and
    // thus initialised, before it.
    std::vector<std::string>& states = *log;
};

TEST_F(ButtonTest, APressShowsPressedAndTheFocusStaysAfterIt) {
    MoveMouse(CenterOf("Lonely"));
    EXPECT_EQ(Button("Lonely").State(), State::Default) << "the pointer alone never shows Hover";
    PressMouse();
    ReleaseMouse();
    EXPECT_THAT(states, ElementsAre("Lonely:Pressed", "Lonely:Focus"));
    EXPECT_THAT(EventLog::Take(), ElementsAre("Lonely.Click"));

    states.clear();
    // The second click shows the order across two buttons: Soup is pressed first, then Lonely
    // gives up its focus and returns to Default, and last Soup shows Focus.
    ClickAt(CenterOf("Soup"));
    EXPECT_THAT(states, ElementsAre("Soup:Pressed", "Lonely:Default", "Soup:Focus"));
}

TEST_F(ButtonTest, ADisabledButtonStaysDisabledAndComesBackInDefault) {
    // The focus is given first, so that the Default after Enable proves that an earlier focus
    // state is not brought back.
    Button("Lonely").Focus();
    Button("Lonely").Disable();
    // A disabled button refuses a state set from code just as it refuses the click below; Enable
    // is what ends Disabled here.
    Button("Lonely").SetState(State::Pressed);
    EXPECT_EQ(Button("Lonely").State(), State::Disabled);
    ClickAt(CenterOf("Lonely"));
    EXPECT_EQ(Button("Lonely").State(), State::Disabled);
    Button("Lonely").Enable();
    EXPECT_EQ(Button("Lonely").State(), State::Default);
}

TEST_F(ButtonTest, AClickReleasesTheOthersOfItsGroupAndTellsAGroupThatIsNotAbove) {
    // Both neighbours are moved out of Default by code, so that the click on Axe has something to
    // reset in each of them.
    Button("Soup").SetState(State::Focus);
    Button("Water").SetState(State::Pressed);
    states.clear();
    ClickAt(CenterOf("Axe"));
    EXPECT_EQ(Button("Soup").State(), State::Default);
    EXPECT_EQ(Button("Water").State(), State::Default);
    EXPECT_EQ(Button("Axe").State(), State::Focus);

    // Tray is no ancestor of Outside, so it hears the click by name; Outside's own click still happens.
    EventLog::Take();
    // Emptied, like the EventLog above, so that the comparison below sees nothing but the click on
    // Outside.
    Get<ClickCounter>("Tray").clicked.clear();
    Button("Soup").SetState(State::Pressed);
    ClickAt(CenterOf("Outside"));
    EXPECT_THAT(EventLog::Take(), ElementsAre("Outside.Click"));
    EXPECT_THAT(Get<ClickCounter>("Tray").clicked, ElementsAre("Outside"));
    EXPECT_EQ(Button("Soup").State(), State::Default) << "found below the parent object of Outside";
}

TEST_F(ButtonTest, SpaceClicksTheFocusedButtonUnlessSwitchedOff) {
    Button("Lonely").Focus();
    Frames();
    // The space is posted as text, not as a key, and a frame has to run before its effect can be
    // checked.
    Input::PostText(" ");
    Frames();
    EXPECT_THAT(EventLog::Take(), ElementsAre("Lonely.Click"));

    Button("Lonely").SetClickWhenSpacePressed(false);
    Input::PostText(" ");
    Frames();
    EXPECT_THAT(EventLog::Take(), IsEmpty());
}

TEST_F(ButtonTest, EachStateShowsItsSpriteOrElseTheBackground) {
    OpenWindow(480, 270);
    Frames();
    zdButton& button = Button("Lonely");
    struct Case {
        State state;
        const char* shown;
    };
    // Lonely names a hover sprite of its own, a pressed sprite called no_such_sprite and a
    // background, so Hover shows its own sprite while Pressed and Default both end at "button".
    for (const auto& [state, shown] :
         {Case{State::Hover, "button_hover"}, Case{State::Pressed, "button"}, Case{State::Default, "button"}}) {
        button.SetState(state);
        const zdList<zdRenderData*>* buffers = button.RenderMultiple();
        // The first buffer carries the background, and its texture coordinates must span the atlas
        // region of the expected sprite. An assertion, since the next line reads element 0.
        ASSERT_TRUE(buffers && !buffers->IsEmpty());
        EXPECT_THAT(UvBounds(*(*buffers)[0]), IsAbout(button.Atlas()->Item(shown)->region)) << EnumName(state);
    }
}

TEST_F(ButtonTest, ACaptionCastsTheShadowThatItsContentAsksFor) {
    const auto glyphVertices = [](std::string_view name) {
        const zdList<zdRenderData*>* buffers = Button(name).RenderMultiple();
        // The caption's glyphs are in the last buffer. With a single buffer there is no caption to
        // count, so the result is 0.
        return buffers->Count() > 1 ? (*buffers)[buffers->Count() - 1]->Vertices.Count() : 0;
    };
    EXPECT_TRUE(Button("Shadowed").Shadow());
    // Without this check the doubling below would also hold for two captions that draw nothing, as
    // 0 equals 2 * 0.
    EXPECT_GT(glyphVertices("Plain"), 0);
    EXPECT_EQ(glyphVertices("Shadowed"), 2 * glyphVertices("Plain"));
}

TEST_F(ButtonTest, AutoSizeFitsTheCaptionAndItsPadding) {
    zdButton& button = Button("Lonely");
    button.SetPadding({.left = 10, .right = 30, .top = 5, .bottom = 7});
    button.SetAutoSize(true);
    EXPECT_EQ(button.TextAlignment(), zdTextAlignment::Left);
    const Vec2 single = button.Size();
    // Four words are more than twice as wide as one even with the same 40 units of side padding in
    // both widths, and the height shows that the caption stays on one line.
    button.SetText("Go Go Go Go");
    EXPECT_GT(button.Width(), single.x * 2);
    EXPECT_EQ(button.Height(), single.y);
    // A scale of 0 is raised to the smallest allowed one, 0.1.
    button.SetTextScale(0);
    EXPECT_FLOAT_EQ(button.TextScale(), 0.1f);
}

}  // namespace
