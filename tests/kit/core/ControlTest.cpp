/*
 * Builds a panel with the children A, B, C and the inactive Late, beside a separate control Other,
 * and checks how controls are ordered, found, nested, focused and signalled. Tests act on the
 * objects, by switching, moving or destroying them, or on their controls, and then read the order,
 * a hit test or the shared event log. Since Panel logs some of the same events as its children,
 * the log shows how far an event climbs. New parents, destruction and auto focus are checked after
 * a frame or two, while switching off and hiding show at once.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "kit/core/zdInputManager.h"
#include "tests/kit/EventLog.h"
#include "tests/kit/KitTest.h"
#include "tests/kit/Swatch.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A scene script that listens to signals.
struct Listener : Component {
    // Registers two overloads under the name OnClick, the bare one first. A click must still pick
    // the one with parameters; calling the bare one fails the test.
    static void Describe(TypeBuilder<Listener>& type) {
        type.Method("OnClick", &Listener::OnBareClick)
            .Method("OnClick", &Listener::OnClick)
            .Method("OnValueChanged", &Listener::OnValueChanged)
            .Method("OnMouseUp", &Listener::OnMouseUp);
    }

    void OnBareClick() { ADD_FAILURE() << "The overload with parameters comes first"; }
    void OnClick(zdControl&, zdMouseEventArgs& args) {
        ++clicks;
        if (usesClicks) args.Use();
    }
    void OnValueChanged(zdControl& control, int value) {
        values.push_back(value);
        // Sends a second signal from inside the first. The test for a positive value ends the
        // recursion: 7 sends -7, and -7 sends nothing.
        if (value > 0) control.SignalHierarchy("OnValueChanged", -value);
    }
    // Takes shared ownership of the arguments because it reads them 0.1 seconds after the signal.
    // A coroutine keeps a reference parameter as a mere reference, which would not hold them alive
    // that long.
    Routine OnMouseUp(Ref<zdControl>, std::shared_ptr<zdMouseEventArgs> args) {
        co_await Seconds(0.1f);
        releasedAt = args->Position;
    }

    int clicks = 0;
    bool usesClicks = false;
    std::vector<int> values;
    Vec2 releasedAt;
};

class ControlTest : public KitTest {
protected:
    ControlTest() {
        BuildScreen(R"(
- name: Panel
  rect: [0, 0, 900, 300]
  components: {Swatch: {}, EventLog: {events: [Click, ControlRemoved, EnterFocus, LeaveFocus, GotFocus]}}
  children:
  - {name: Late, active: false, rect: [0, 0, 100, 100], components: {Swatch: {}}}
  - name: A
    rect: [0, 0, 100, 100]
    components: {Swatch: {canFocus: true, tabIndex: 0}, EventLog: {events: [Click, LeaveFocus, LostFocus, ControlHidden]}}
  - name: B
    rect: [200, 0, 100, 100]
    components: {Swatch: {canFocus: true, tabIndex: 3}, EventLog: {events: [EnterFocus, GotFocus]}}
  - {name: C, rect: [400, 0, 100, 100], components: {Swatch: {canFocus: true, tabIndex: 1}}}
- {name: Other, rect: [0, 500, 100, 100], components: {Swatch: {canFocus: true}}}
)");
    }

    static std::string ChildrenOf(std::string_view path) {
        std::string names;
        for (const Ref<zdControl>& child : Control(path).Controls()) names += child->GetObject().Name() + " ";
        return names;
    }
};

TEST_F(ControlTest, ChildrenKeepTheOrderOfTheirFileUntilTheyAreMoved) {
    GetObject("A").SetActive(false);
    // Searches while A is away, so a child list brought up to date at this moment lacks A. The
    // order of the file must still come back.
    Control("Panel").Find("Nobody");
    GetObject("Late").SetActive(true);
    GetObject("A").SetActive(true);
    EXPECT_EQ(ChildrenOf("Panel"), "Late A B C ");

    Control("A").BringToFront();
    Control("C").SendToBack();
    EXPECT_EQ(Control("Panel").AddControl<Swatch>().ZOrder(), 4);
    // A negative order puts the control last, which is in front, while SendToBack has put C first.
    Control("Late").SetZOrder(-7);
    EXPECT_EQ(ChildrenOf("Panel"), "C B A Swatch Late ");
}

TEST_F(ControlTest, TopLevelControlsAreAddedInFront) {
    EXPECT_GT(Manager().AddControl<Swatch>().ZOrder(), Control("Other").ZOrder());
    Control("Other").SetZOrder(INT_MAX);
    EXPECT_EQ(Manager().AddControl<Swatch>().ZOrder(), INT_MAX);
    // A lies inside Panel, so Panel is what comes to the front. With Other and the two added
    // controls there are four at the top level, and the front one gets 3, not INT_MAX.
    Manager().BringToFront(Control("A"));
    EXPECT_EQ(Control("Panel").ZOrder(), 3);

    EXPECT_THROW(Manager().AddControl(TypeOf<EventLog>()), CastError);
    EXPECT_THROW(Control("Panel").AddPrefab(GetObject("Camera")), CastError);
}

TEST_F(ControlTest, FollowsItsObjectToAnotherParent) {
    GetObject("B").SetParent(&GetObject("Other"));
    Frames(2);
    EXPECT_EQ(ChildrenOf("Panel"), "A C ");
    EXPECT_EQ(ChildrenOf("Other"), "B ");
    // B kept its place on the screen when it changed parents: (200, 0) seen from Other at (0, 500)
    // is (200, -500). Widening Other must not shift it.
    Control("Other").SetWidth(300);
    EXPECT_THAT(RectOf("B"), IsAbout(Rect{200, -500, 100, 100}));
}

TEST_F(ControlTest, HandlersMaySearchWhileTheChildrenChange) {
    zdControl& panel = Control("Panel");
    // Searches the panel from inside its own removal event, so the child list must bear being read
    // while it is being changed.
    panel.ControlRemoved.Add(&panel, [&] { panel.Find("Nobody"); });
    GetObject("A").SetActive(false);
    EXPECT_EQ(panel.Find("A"), nullptr);
    EXPECT_EQ(panel.Find<Swatch>("C"), &Control("C"));

    GetObject("B").Destroy();
    Frames(2);
    EXPECT_THAT(EventLog::Take(), ElementsAre("Panel.ControlRemoved", "Panel.ControlRemoved"));
    EXPECT_EQ(ChildrenOf("Panel"), "C ");
}

TEST_F(ControlTest, AllNamesAreFoundAsEachIsFoundAlone) {
    // A name under the first child is found before one nearer the top under the second.
    const auto add = [](zdControl& parent, std::string name) -> zdControl& {
        zdControl& child = parent.AddControl<Swatch>();
        child.GetObject().SetName(std::move(name));
        return child;
    };
    // Names are looked up depth first: the "Twice" under A and Mid wins over the one directly
    // under B, although that is nearer to Panel.
    add(add(Control("A"), "Deep"), "Deeper");
    add(add(Control("A"), "Mid"), "Twice");
    add(Control("B"), "Twice");
    add(Control("C"), "A");

    zdControl& panel = Control("Panel");
    const zdControl::ControlsByName& all = *panel.FindAll();
    for (const char* name : {"Panel", "A", "C", "Deep", "Deeper", "Mid", "Twice", "Late", "Other", "Nobody"}) {
        const auto found = all.find(name);
        EXPECT_EQ(found == all.end() ? nullptr : found->second.Get(), panel.Find(name)) << name;
    }
    EXPECT_EQ(all.at("Twice")->GetObject().Parent(), &GetObject("Panel/A/Mid"));
    // Six controls were added to the four active ones, but the second "Twice" and the "A" under C
    // repeat names that are taken: 4 + 6 - 2 = 8.
    EXPECT_EQ(all.size(), 8) << "Panel, its three active children and the four names added below them";
}

TEST_F(ControlTest, AllNamesAreWalkedAgainOnlyOnceTheTreeChanges) {
    zdControl& panel = Control("Panel");
    panel.AddControl<Swatch>().GetObject().SetName("Twice");
    zdControl& second = panel.AddControl<Swatch>();
    second.GetObject().SetName("Twice");
    const auto agrees = [&](const std::string& change) {
        const std::shared_ptr<const zdControl::ControlsByName> all = panel.FindAll();
        for (const char* name : {"Panel", "Late", "A", "B", "C", "Other", "Twice", "Renamed", "New"}) {
            const auto found = all->find(name);
            EXPECT_EQ(found == all->end() ? nullptr : found->second.Get(), panel.Find(name)) << change << ": " << name;
        }
    };
    agrees("at first");
    // Holds the map itself, so the comparison below is one of pointers: an equal map built by a
    // new walk would fail it.
    const std::shared_ptr<const zdControl::ControlsByName> kept = panel.FindAll();
    panel.Find("A");
    Control("B").SetWidth(120);
    Frames(2);
    EXPECT_EQ(panel.FindAll(), kept) << "nothing that a walk finds has changed";

    // The changes pile up on one tree, so their order matters. Late is switched on before it is
    // destroyed, and "sent back" makes `second` the first "Twice" to be found, so that "given up"
    // must bring the other one back.
    const std::pair<std::string, std::function<void()>> changes[] = {
        {"renamed", [&] { GetObject("Panel/C").SetName("Renamed"); }},
        {"switched off", [&] { GetObject("Panel/A").SetActive(false); }},
        {"switched on", [&] { GetObject("Panel/Late").SetActive(true); }},
        {"moved away", [&] { GetObject("Panel/B").SetParent(&GetObject("Other")); }},
        {"added", [&] { panel.AddControl<Swatch>().GetObject().SetName("New"); }},
        {"sent back", [&] { second.SendToBack(); }},
        {"given up", [&] { panel.RemoveControl(second); }},
        {"destroyed",
         [&] {
             GetObject("Panel/Late").Destroy();
             Frames(2);
         }},
    };
    for (const auto& [change, make] : changes) {
        make();
        agrees(change);
    }
    EXPECT_EQ(kept->count("Renamed"), 0) << "what was handed out stays as it was";
}

TEST_F(ControlTest, StateIsInheritedAndTakesTheFocusAway) {
    Control("A").Focus();
    Control("Panel").Disable();
    EXPECT_FALSE(Control("A").IsEnabled());
    EXPECT_EQ(zdGUIManager::ActiveControl(), nullptr);
    EXPECT_EQ(HitAt({50, 50}), "");

    Control("Panel").Enable();
    Control("A").Focus();
    EventLog::Take();
    Control("Panel").Hide();
    EXPECT_FALSE(Control("A").IsVisible());
    // Hiding Panel leaves A's own flag set; IsVisible is false only because it takes the parents
    // into account.
    EXPECT_TRUE(Control("A").GetIsVisibleRaw());
    EXPECT_THAT(EventLog::Take(), ElementsAre("A.LeaveFocus", "Panel.LeaveFocus", "A.LostFocus", "A.ControlHidden"));
    EXPECT_EQ(HitAt({50, 50}), "") << "even before the screen is drawn again";
}

TEST_F(ControlTest, ColourAndOpacityAreSetApart) {
    Control("Panel").SetOpacity(0.5f);
    Control("Panel").SetColor({10, 20, 30, 9});
    EXPECT_EQ(Control("Panel").Color(), (Color32{10, 20, 30, 127}));
    EXPECT_EQ(Control("Panel").ApplyOpacity(Control("Panel").Color()).a, 63);
    // Opacity passes through the alpha byte: 0.5 * 255 is cut to 127, so it counts as 127/255. A
    // inherits that: 200 * 127 / 255 = 99.6, cut to 99, where an exact half would give 100.
    EXPECT_EQ(Control("A").ApplyOpacity({0, 0, 0, 200}).a, 99);
}

TEST_F(ControlTest, AnotherKindOfColliderBlocksHiding) {
    const LogCapture log;
    Control("Other").CachedCollider()->Destroy();
    GetObject("Other").Add<SphereCollider>();
    Frames();
    Control("Other").Hide();
    EXPECT_TRUE(Control("Other").IsVisible());
    EXPECT_THAT(log.errors, testing::Contains("Invalid collider type on control: SphereCollider"));
    // The log capture is a local and ends before the fixture does, so Other is destroyed here,
    // while messages are still being captured.
    GetObject("Other").Destroy();
    Frames();
}

TEST_F(ControlTest, UsedArgumentsSilenceOnlyTheControlsAbove) {
    Listener& first = GetObject("A").Add<Listener>();
    Listener& second = GetObject("A").Add<Listener>();
    Listener& above = GetObject("Panel").Add<Listener>();
    Control("A").DoClick();
    EXPECT_THAT(EventLog::Take(), ElementsAre("A.Click", "Panel.Click"));

    first.usesClicks = true;
    Control("A").DoClick();
    EXPECT_THAT(EventLog::Take(), ElementsAre("A.Click"));
    EXPECT_EQ(second.clicks, 2);
    EXPECT_EQ(above.clicks, 1);

    second.SetSwitchedOn(false);
    // Takes away A's logging handler but not its scripts. The next click still counts for `first`,
    // which uses it up before it reaches Panel. The click after that sends no signals, so nothing
    // uses it: the one Panel.Click comes from there, and `first` ends at 3.
    Control("A").RemoveEventHandlers("Click");
    Control("A").DoClick();
    Control("A").SetAllowSignalEvents(false);
    Control("A").DoClick();
    EXPECT_EQ(first.clicks, 3);
    EXPECT_EQ(second.clicks, 2);
    EXPECT_THAT(EventLog::Take(), ElementsAre("Panel.Click"));
}

TEST_F(ControlTest, ASignalClimbsToTheFirstListenersAndKeepsItsArguments) {
    GetObject("Panel").Add<Listener>();
    Listener& second = GetObject("Panel").Add<Listener>();
    Listener& above = GetObject("Screen").Add<Listener>();
    EXPECT_TRUE(Control("A").SignalHierarchy("OnValueChanged", Control("A"), 7));
    // The first listener sends -7 before `second` has seen the 7. So `second` gets that -7, then
    // the 7 with its arguments intact, then the -7 it sends itself. Both listeners on Panel are
    // served, and the climb ends there.
    EXPECT_THAT(second.values, ElementsAre(-7, 7, -7));
    EXPECT_THAT(above.values, IsEmpty());
    EXPECT_FALSE(Control("A").SignalHierarchy("OnNothing"));
}

TEST_F(ControlTest, ARoutineStartedByASignalKeepsTheArguments) {
    Listener& listener = GetObject("A").Add<Listener>();
    TapAt({50, 50});
    EXPECT_THAT(listener.releasedAt, IsAbout(ToScreen({50, 50})));
}

TEST_F(ControlTest, FocusMovesBetweenSiblingsWithoutLeavingTheirParent) {
    Control("A").Focus();
    EventLog::Take();
    Control("B").Focus();
    // The focus stays inside Panel, so Panel logs neither LeaveFocus nor EnterFocus; it logs
    // GotFocus, which climbs from B.
    EXPECT_THAT(EventLog::Take(),
                ElementsAre("A.LeaveFocus", "A.LostFocus", "B.EnterFocus", "B.GotFocus", "Panel.GotFocus"));

    zdGUIManager::SetFocus(&Control("Panel"));
    EXPECT_TRUE(Control("B").HasFocus()) << "the panel cannot take it";
    EXPECT_TRUE(Control("Panel").ContainsFocus());
}

TEST_F(ControlTest, TabWalksTheIndicesAndWraps) {
    Control("A").Focus();
    std::string visited;
    // The indices are A 0, C 1 and B 3, and the gap at 2 does no harm. Three tabs give C, B and,
    // by wrapping, A; two with shift wrap back to B and then C.
    for (const bool shift : {false, false, false, true, true}) {
        zdKeyEventArgs tab(zdGUIManager::ActiveControl(), zdKeyCode::Tab, false, shift, false);
        zdGUIManager::ActiveControl()->OnKeyDown(tab);
        visited += zdGUIManager::ActiveControl()->GetObject().Name();
    }
    EXPECT_EQ(visited, "CBABC");
}

TEST_F(ControlTest, AutoFocusComesAFrameAfterShowing) {
    Control("C").Hide();
    Control("C").SetAutoFocus(true);
    Control("C").Show();
    EXPECT_FALSE(Control("C").HasFocus());
    Frames();
    EXPECT_TRUE(Control("C").HasFocus());
}

TEST_F(ControlTest, AModalControlTakesAllHitsUntilItGoes) {
    int popped = 0;
    zdGUIManager::PushModal(&Control("B"));
    zdGUIManager::PushModal(&Control("Panel"));
    zdGUIManager::PushModal(&Control("Other"), [&](zdControl&) { ++popped; });
    Control("Other").Focus();
    TapAt({50, 50});
    EXPECT_THAT(EventLog::Take(), IsEmpty());

    Control("Other").Focus();
    // Switching off the topmost modal control pops it and runs its callback. Panel is then the
    // modal one, and A can be hit because it lies inside Panel.
    GetObject("Other").SetActive(false);
    EXPECT_EQ(popped, 1);
    EXPECT_EQ(HitAt({50, 50}), "A");

    GetObject("B").Destroy();
    Frames();
    // Pops Panel. B, still below it on the stack, has been destroyed, so no modal control is left
    // and a further pop throws.
    zdGUIManager::PopModal();
    EXPECT_EQ(zdGUIManager::GetModalControl(), nullptr);
    EXPECT_THROW(zdGUIManager::PopModal(), std::logic_error);
    EXPECT_THROW(zdGUIManager::PushModal(nullptr), std::invalid_argument);
}

TEST_F(ControlTest, OffersItselfAsATargetOnlyWhileATapWouldReachIt) {
    EXPECT_THAT(Control("A").GetTapArea().value().Center(), IsAbout(ToScreen({50, 50})));
    // Moves B onto A, where the later sibling lies in front, and C out to the left of the screen.
    // B itself stays uncovered, so the last check fails to find it only because the input is off.
    Control("B").SetRelativePosition({0, 0, 0});
    Control("C").SetRelativePosition({-500, 0, 0});
    Frames();
    EXPECT_FALSE(Control("A").GetTapArea()) << "covered";
    EXPECT_FALSE(Control("C").GetTapArea()) << "off the screen";
    Get<zdInputManager>("Screen").SetSwitchedOn(false);
    EXPECT_FALSE(Control("B").GetTapArea());
}

TEST_F(KitTest, AControlWithoutAManagerDoesNothing) {
    // Builds a control with no screen above it. The calls below must all return quietly, and the
    // screen rectangle stays empty.
    Build("- {name: Folder, children: [{name: Lost, components: {Swatch: {size: 50, canFocus: true}}}]}");
    Frames();
    zdControl& lost = Control("Lost");
    zdKeyEventArgs tab(&lost, zdKeyCode::Tab, false, true, false);
    lost.OnKeyDown(tab);
    lost.BringToFront();
    lost.SendToBack();
    lost.DoClick();
    lost.SetSize({80, 80});
    lost.PerformLayout();
    EXPECT_EQ(lost.GetScreenRect(), Rect{});
    EXPECT_EQ(tab.ToString(), "Key: Tab, Control: False, Shift: True, Alt: False");
}

}  // namespace
