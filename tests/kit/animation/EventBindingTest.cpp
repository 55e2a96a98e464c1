/*
 * Ties events and callback lists to handlers and tweens by bindings written in scene text or
 * completed in code. The tests raise the sources by pointer or directly, then read what happened
 * from the gadget's log, the state of the tweens or the captured errors. Gadget::Drain hands over
 * the log and empties it, so each check sees just what came after the one before.
 */
#include "kit/animation/bindings/zdEventBinding.h"
#include "kit/animation/bindings/zdTweenEventBinding.h"
#include "kit/animation/tweens/zdTweens.h"
#include "tests/kit/KitTest.h"
#include "tests/kit/Swatch.h"
#include "tests/kit/animation/Gadget.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class EventBindingTest : public KitTest {
protected:
    // Gadget must be registered before BuildWith names it in a scene. Draining gives each test an
    // empty log to start from.
    EventBindingTest() {
        Register<Gadget>();
        Gadget::Drain();
    }

    /// A button and a gadget beside it, with `bindings` on the gadget's object.
    void BuildWith(std::string_view bindings) {
        // The bindings are pasted as they are, after the gadget's last component. Their lines
        // therefore need four leading spaces to count as components of Thing, while a line that
        // starts with "- " at the margin begins another object, as "Later" does further down.
        BuildScreen(fmt::format(R"(
- {{name: Button, rect: [100, 100, 200, 100], components: {{Swatch: {{}}}}}}
- name: Thing
  rect: [600, 100, 100, 100]
  components:
    Swatch: {{}}
    Gadget: {{}}
{})",
                                bindings));
    }

    static Gadget& TheGadget() { return Get<Gadget>("Thing"); }
};

TEST_F(EventBindingTest, AClickCallsAHandlerThatTakesItsArgumentsOrNone) {
    BuildWith(R"(
    zdEventBinding#ping: {DataSource: "/Screen/Button:Swatch.Click", DataTarget: Ping}
    zdEventBinding#slow: {DataSource: "/Screen/Button:Swatch.Click", DataTarget: Slowly}
)");
    // Done in single steps, because ClickAt would wait 0.6 seconds and Slowly would have written
    // its line before the first check.
    MoveMouse(CenterOf("Button"));
    PressMouse();
    ReleaseMouse();
    EXPECT_THAT(Gadget::Drain(), ElementsAre("Thing.Ping"));
    Wait(0.5f);
    EXPECT_THAT(Gadget::Drain(), ElementsAre("Thing.Slowly"));

    auto bindings = GetObject("Thing").FindAll<zdEventBinding>();
    EXPECT_TRUE(bindings[0]->IsBound());
    EXPECT_EQ(bindings[0]->ToString(), "Bind Swatch.Click -> Gadget.Ping");
    // This binding is bound already. The single "Thing.Ping" below shows that binding again
    // attaches no second handler, and the absence of "Thing.Slowly" that a binding switched off
    // lets go of its event.
    bindings[0]->Bind();
    bindings[1]->SetSwitchedOn(false);
    ClickAt(CenterOf("Button"));
    Wait(0.6f);
    EXPECT_THAT(Gadget::Drain(), ElementsAre("Thing.Ping"));

    // Unbinding twice must do no harm. The other binding is still switched off, so the click finds
    // no handler at all.
    bindings[0]->Unbind();
    bindings[0]->Unbind();
    ClickAt(CenterOf("Button"));
    EXPECT_THAT(Gadget::Drain(), IsEmpty());
}

TEST_F(EventBindingTest, ACallbackListRunsTheBoundHandlerFirstAndAnEventLast) {
    BuildWith(R"(
    zdEventBinding#pause: {DataSource: Pause, DataTarget: Ping, AutoBind: false}
    zdEventBinding#pinged: {DataSource: Pinged, DataTarget: Ping, AutoBind: false}
    zdEventBinding#counted: {DataSource: Counted, DataTarget: Ping, AutoBind: false}
)");
    // With AutoBind off, the test's own callbacks get in before the bindings do. The order seen
    // below thus comes from the kind of source and not from who subscribed first: Pause, a
    // callback list, puts the bound handler in front, and Pinged, an event, puts it at the end.
    Gadget& gadget = TheGadget();
    gadget.Pause.Add(&gadget, [] { Gadget::Log().push_back("A"); });
    gadget.Pinged.Add(&gadget, [] { Gadget::Log().push_back("A"); });
    for (zdEventBinding* binding : GetObject("Thing").FindAll<zdEventBinding>()) binding->Bind();

    gadget.Pause.Raise();
    EXPECT_THAT(Gadget::Drain(), ElementsAre("Thing.Ping", "A"));
    gadget.Pinged.Raise();
    EXPECT_THAT(Gadget::Drain(), ElementsAre("A", "Thing.Ping"));
    // Counted passes a control and a number, yet Ping, which takes neither, can still be bound to
    // it.
    gadget.Counted.Raise(Control("Button"), 3);
    EXPECT_THAT(Gadget::Drain(), ElementsAre("Thing.Ping"));

    // Takes away the bound handler alone; the callback that the test added stays in the list.
    GetObject("Thing").FindAll<zdEventBinding>()[0]->Unbind();
    gadget.Pause.Raise();
    EXPECT_THAT(Gadget::Drain(), ElementsAre("A"));
}

TEST_F(EventBindingTest, AnEndThatCannotWorkIsReportedAndNothingIsAttached) {
    LogCapture log;
    BuildWith(R"(
    zdEventBinding#missing: {DataSource: Pinged, DataTarget: Nothing}
    zdEventBinding#unfit: {DataSource: "/Screen/Button:Swatch.Click", DataTarget: Take}
    zdEventBinding#number: {DataSource: level, DataTarget: Ping}
    zdEventBinding#open: {DataSource: Pinged}
    zdEventBinding#colour: {DataSource: "/Screen/Button:Swatch.ColorChanged", DataTarget: Take}
)");
    // One error for each that cannot work: they are switched off once reported, and not tried at their first enabling.
    ASSERT_EQ(log.errors.size(), 4u) << testing::PrintToString(log.errors);
    // The errors come in the order of the bindings, with "open" left out for want of a target. So
    // errors[3] belongs to "colour", whereas bindings[3] below is "open" itself.
    EXPECT_THAT(log.errors[0], HasSubstr("no component of Screen/Thing has a member \"Nothing\""));
    EXPECT_THAT(log.errors[1], HasSubstr("Event binding failed - Failed to create event handler for Swatch.Click "
                                         "(Gadget.Take) - Gadget.Take takes (int), which is neither what Swatch.Click "
                                         "passes"));
    EXPECT_THAT(log.errors[2], HasSubstr("Gadget.level is neither an event nor a list of callbacks"));
    EXPECT_THAT(log.errors[3], HasSubstr("Failed to create event handler for Swatch.ColorChanged (Gadget.Take)"));

    auto bindings = GetObject("Thing").FindAll<zdEventBinding>();
    for (zdEventBinding* binding : bindings) EXPECT_FALSE(binding->IsBound());
    log.errors.clear();
    // Enabling passed over this incomplete binding in silence, but an explicit Bind reports it and
    // names the half that is missing.
    bindings[3]->Bind();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Invalid event binding configuration - Source:Gadget.Pinged, "
                                                  "Target:[Missing ComponentType].[Missing MemberName]")));
    // Being switched off after its failure doesn't keep a binding from being tried by hand: it
    // reports again and stays unbound.
    bindings[1]->Bind();
    EXPECT_THAT(log.errors.back(), HasSubstr("Event binding failed"));
    EXPECT_FALSE(bindings[1]->IsBound());
}

TEST_F(EventBindingTest, CodeCompletesABindingThatWasAuthoredWithoutItsTarget) {
    BuildWith(R"(
    zdEventBinding: {DataSource: "/Screen/Button:Swatch.Click"}
)");
    auto& binding = Get<zdEventBinding>("Thing");
    EXPECT_FALSE(binding.IsBound());
    // The target is given as a component and the name of its member. Enabling came too early for
    // this binding, so Bind has to be called once the target is set.
    binding.DataTarget = {&TheGadget(), "Ping"};
    binding.Bind();
    EXPECT_TRUE(binding.IsBound());
    TapAt(CenterOf("Button"));
    EXPECT_THAT(Gadget::Drain(), ElementsAre("Thing.Ping"));

    // The handler's component goes first.
    TheGadget().Destroy();
    Frames();
    // Nobody calls Unbind here. The binding must get through a click whose handler is gone and
    // then count as unbound.
    TapAt(CenterOf("Button"));
    EXPECT_FALSE(binding.IsBound());
}

TEST_F(EventBindingTest, ATweenPlaysStopsAndResetsOnTheSourcesEvents) {
    BuildWith(R"(
    zdTweenFloat: {tweenName: Glow, target: level, endValue: 10}
    zdTweenEventBinding: {Tween: ".:zdTweenFloat", EventSource: ".:Gadget", StartEvent: Pause, StopEvent: Pinged, ResetEvent: Touched}
- name: Later
  components:
    Gadget: {}
    zdTweenFloat: {tweenName: Show, target: level, endValue: 1}
    zdTweenEventBinding: {Tween: ".:zdTweenFloat"}
)");
    Gadget& gadget = TheGadget();
    auto& tween = Get<zdTweenFloat>("Thing");
    auto& binding = Get<zdTweenEventBinding>("Thing");
    EXPECT_TRUE(binding.IsBound());
    // It was bound on being enabled, so this call must change nothing.
    binding.Bind();
    gadget.Pause.Raise();
    EXPECT_EQ(tween.State(), zdTweenState::Started);
    gadget.Pinged.Raise();
    EXPECT_FALSE(tween.IsPlaying());
    // The tween runs for half a second so that level has left 0; otherwise the check after the
    // reset would prove nothing.
    gadget.Pause.Raise();
    Wait(0.5f);
    gadget.Touched.Raise(gadget);
    EXPECT_EQ(gadget.level, 0);
    EXPECT_FALSE(tween.IsPlaying());

    // Switching it off and on again binds one set of handlers anew.
    binding.SetSwitchedOn(false);
    gadget.Pause.Raise();
    EXPECT_FALSE(tween.IsPlaying());
    binding.SetSwitchedOn(true);
    int plays = 0;
    // Counting the starts can reveal a handler that was attached twice, which IsPlaying could not.
    tween.TweenStarted.Add(&gadget, [&plays] { ++plays; });
    gadget.Pause.Raise();
    EXPECT_EQ(plays, 1);

    // Without a source this binding stayed unbound and can be completed in code. It then starts
    // its tween on Pinged, the same event that stops the tween of Thing.
    auto& later = Get<zdTweenEventBinding>("Later");
    EXPECT_FALSE(later.IsBound());
    later.EventSource = &gadget;
    later.StartEvent = "Pinged";
    later.Bind();
    gadget.Pinged.Raise();
    EXPECT_TRUE(Get<zdTweenFloat>("Later").IsPlaying());
}

TEST_F(EventBindingTest, OneTweensEndStartsAnother) {
    // As the shelter's fan does: a short run-up, then a loop that nothing in the code plays.
    BuildWith(R"(
    zdTweenFloat#cycle: {tweenName: Cycle, target: level, endValue: 1, length: 0.25}
    zdTweenFloat#runner: {tweenName: Runner, target: Brightness, endValue: 1, loopType: Loop}
    zdTweenFloat#echo: {tweenName: Echo, target: count, endValue: 1}
    zdEventBinding#direct: {DataSource: ".:#cycle.TweenCompleted", DataTarget: ".:#runner.PlayGUIInvoke"}
    zdEventBinding#adapted: {DataSource: ".:#cycle.TweenCompleted", DataTarget: ".:#echo.Play"}
)");
    auto tweens = GetObject("Thing").FindAll<zdTweenFloat>();
    // Just the first tween is played by hand. It lasts 0.25 seconds, so after 0.5 its end has
    // started the other two, one through PlayGUIInvoke and one through Play. The three drive
    // different members and don't overwrite each other's values.
    tweens[0]->Play();
    EXPECT_FALSE(tweens[1]->IsPlaying());
    Wait(0.5f);
    EXPECT_TRUE(tweens[1]->IsPlaying());
    EXPECT_TRUE(tweens[2]->IsPlaying());
    // The runner loops, so it must still be playing 2.5 seconds after the start.
    Wait(2);
    EXPECT_TRUE(tweens[1]->IsPlaying());

    // A tween made in code waits for Play, and an empty member name is refused with an exception.
    auto& made = zdTweenFloat::Create(TheGadget(), "level", 2, 4, 0.5f, zdEasingType::QuadEaseOut);
    EXPECT_FALSE(made.IsPlaying());
    EXPECT_EQ(made.Target().ToString(), "Gadget.level");
    EXPECT_EQ(made.Function(), zdEasingType::QuadEaseOut);
    EXPECT_THROW(zdTweenFloat::Create(TheGadget(), "", 0, 1, 1), std::invalid_argument);
}

TEST_F(EventBindingTest, ATweenEventBindingRefusesAGroupAndUnknownEvents) {
    LogCapture log;
    BuildWith(R"(
    zdTweenFloat: {target: level, endValue: 10}
    zdTweenGroup: {}
    zdTweenEventBinding#group: {Tween: ".:zdTweenGroup", EventSource: ".:Gadget", StartEvent: Pause}
    zdTweenEventBinding#unknown: {Tween: ".:zdTweenFloat", EventSource: ".:Gadget", StartEvent: Paused}
)");
    // Each binding has a single flaw: the first names a real event but a group as its tween, the
    // second a real tween but "Paused" where the gadget has Pause.
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_THAT(log.errors[0], HasSubstr("binds itself to a single tween only"));
    EXPECT_THAT(log.errors[1], HasSubstr("Gadget has no event \"Paused\""));
    for (auto* binding : GetObject("Thing").FindAll<zdTweenEventBinding>()) EXPECT_FALSE(binding->IsBound());
}

}  // namespace
