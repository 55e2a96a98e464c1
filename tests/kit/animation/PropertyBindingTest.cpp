/*
 * Checks how bindings copy a member of one component to a member of another: frame by frame, on
 * events, through a proxy object or through an expression. The fixture builds two gadgets, A as
 * the usual source and B as the target that also holds the bindings. Tests change a field on one
 * side, then run a frame or raise an event and read the other side. Configuration errors are
 * caught in a LogCapture made before the scene is built, since most are reported during loading.
 */
#include "kit/animation/bindings/zdDataObjectProxy.h"
#include "kit/animation/bindings/zdEventDrivenPropertyBinding.h"
#include "kit/animation/bindings/zdExpressionPropertyBinding.h"
#include "kit/animation/bindings/zdProxyPropertyBinding.h"
#include "tests/kit/KitTest.h"
#include "tests/kit/animation/Gadget.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class PropertyBindingTest : public KitTest {
protected:
    PropertyBindingTest() {
        Register<Gadget>();
        Gadget::Drain();
    }

    /// Two gadgets, A and B, with `components` on B.
    void BuildWith(std::string_view components) {
        // Doubled braces come out single after formatting. The inserted text is not parsed for
        // braces, so patterns like "{0} cans" go in as they are. It lands under B's components and
        // must bring its own indentation; going back to the left margin adds further objects, as
        // the proxy test does with C.
        Build(fmt::format(R"(
- {{name: A, components: {{Gadget: {{count: 3, note: three}}}}}}
- name: B
  components:
    Gadget: {{}}
{})",
                          components));
    }

    static Gadget& A() { return Get<Gadget>("A"); }
    static Gadget& B() { return Get<Gadget>("B"); }
};

TEST_F(PropertyBindingTest, ANumberIsFormattedIntoATextAndFollowedFrameByFrame) {
    BuildWith(R"(
    zdPropertyBinding#units: {DataSource: "A.count", DataTarget: note, FormatString: "{0} cans"}
    zdPropertyBinding#plain: {DataSource: "A.count", DataTarget: "B:Gadget.Brightness"}
)");
    // The first copy is made while the scene loads, with no frame needed. Later changes arrive
    // with the next frame.
    EXPECT_EQ(B().note, "3 cans");
    EXPECT_EQ(B().brightness, 3);
    A().count = 4;
    Frames();
    EXPECT_EQ(B().note, "4 cans");
    EXPECT_EQ(B().brightness, 4);

    auto& binding = *GetObject("B").FindAll<zdPropertyBinding>()[0];
    // Settings are changed between Unbind and Bind, and Bind copies at once. With the pattern
    // cleared the number 4 becomes plain "4".
    binding.Unbind();
    binding.FormatString.clear();
    binding.Bind();
    EXPECT_EQ(B().note, "4");
    binding.Unbind();
    binding.FormatString = "{0} cans";
    binding.DataSource = {&A(), "note"};
    binding.Bind();
    EXPECT_EQ(B().note, "three") << "A text is not formatted";
}

TEST_F(PropertyBindingTest, AMalformedPatternIsReportedAndTheValueStillCopied) {
    LogCapture log;
    BuildWith(R"(
    zdPropertyBinding: {DataSource: "A.count", DataTarget: note, FormatString: "{0 cans"}
)");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("The pattern \"{0 cans\" of Bind Gadget.count -> Gadget.note")));
    EXPECT_EQ(B().note, "3");
    // The value is copied once without the pattern, after which the binding is neither bound nor
    // switched on.
    EXPECT_FALSE(Get<zdPropertyBinding>("B").IsBound());
    EXPECT_FALSE(Get<zdPropertyBinding>("B").IsSwitchedOn());
}

TEST_F(PropertyBindingTest, ATwoWayBindingCopiesBackUnlessTheSourceChangedToo) {
    BuildWith(R"(
    zdPropertyBinding: {DataSource: "A.level", DataTarget: Brightness, TwoWay: true}
)");
    // A change on the target alone travels back to the source.
    B().brightness = 5;
    Frames();
    EXPECT_EQ(A().level, 5);
    // With both sides changed before the same frame, the source wins and 7 is overwritten by 6.
    // The extra frame shows that the lost value does not come back later.
    A().level = 6;
    B().brightness = 7;
    Frames();
    EXPECT_EQ(B().brightness, 6);
    Frames();
    EXPECT_EQ(A().level, 6);
}

TEST_F(PropertyBindingTest, EndsThatCannotWorkAreReportedWhenLoaded) {
    LogCapture log;
    BuildWith(R"(
    zdPropertyBinding#missing: {DataSource: "A.nothing", DataTarget: note}
    zdPropertyBinding#types: {DataSource: "A.count", DataTarget: note, TwoWay: true}
    zdPropertyBinding#readOnly: {DataSource: "A.count", DataTarget: Reading}
    zdPropertyBinding#open: {DataTarget: note}
)");
    // Four bindings but three errors: the one without a DataSource stays silent during loading and
    // complains when Bind is called on it.
    ASSERT_EQ(log.errors.size(), 3u) << testing::PrintToString(log.errors);
    EXPECT_THAT(log.errors[0], HasSubstr("no component of A has a member \"nothing\""));
    EXPECT_THAT(log.errors[1], HasSubstr("must be of one type: Bind Gadget.count -> Gadget.note"));
    EXPECT_THAT(log.errors[2], HasSubstr("Gadget.Reading cannot be written"));

    log.errors.clear();
    GetObject("B").FindAll<zdPropertyBinding>()[3]->Bind();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Invalid data binding configuration - Source:[Missing "
                                                  "ComponentType].[Missing MemberName], Target:Gadget.note")));
    EXPECT_THROW(zdPropertyBinding::Bind(A(), "", B(), "note"), std::invalid_argument);
    // The static form needs no scene text and copies immediately, here an int into a float.
    zdPropertyBinding::Bind(A(), "count", B(), "level");
    EXPECT_EQ(B().level, 3);
}

TEST_F(PropertyBindingTest, AnEventDrivenBindingCopiesOnlyWhenItsEventsAreRaised) {
    BuildWith(R"(
    zdEventDrivenPropertyBinding#one: {DataSource: "A.count", SourceEventName: " Pinged ", DataTarget: Brightness}
    zdEventDrivenPropertyBinding#two:
      {DataSource: "A.level", SourceEventName: Pinged, DataTarget: level, TargetEventName: Pause}
    zdEventDrivenPropertyBinding#none: {DataSource: "A.note", DataTarget: note}
)");
    auto bindings = GetObject("B").FindAll<zdEventDrivenPropertyBinding>();
    // All three copy once on loading. The spaces in " Pinged " do not stop the event from being
    // found, and the binding that names no events does not count as bound.
    EXPECT_EQ(B().brightness, 3);
    EXPECT_EQ(B().note, "three");
    EXPECT_TRUE(bindings[0]->IsBound());
    EXPECT_FALSE(bindings[2]->IsBound());

    A().count = 8;
    Frames();
    EXPECT_EQ(B().brightness, 3);
    // Empties the log of the first copy, so that the raise can be shown to write exactly once.
    Gadget::Drain();
    A().Pinged.Raise();
    EXPECT_EQ(B().brightness, 8);
    EXPECT_THAT(Gadget::Drain(), ElementsAre("Brightness 8")) << "One copy per raise";

    // Binding two copies in both directions: Pinged on A brings the level over to B, and Pause on
    // B takes it back.
    B().level = 2;
    B().Pause.Raise();
    EXPECT_EQ(A().level, 2);

    bindings[0]->SetSwitchedOn(false);
    A().count = 9;
    A().Pinged.Raise();
    EXPECT_EQ(B().brightness, 8);

    // One that copies back only is never bound, and binding it again leaves one copy per raise.
    bindings[2]->DataSource = {&A(), "Brightness"};
    bindings[2]->DataTarget = {&B(), "level"};
    bindings[2]->TargetEventName = "Pause";
    // Repeated calls must not pile up handlers. With three left on Pause, the write counter below
    // would read 3 instead of 1.
    for (int i = 0; i < 3; ++i) bindings[2]->Bind();
    EXPECT_FALSE(bindings[2]->IsBound());
    int copies = 0;
    // Set after the binding is done, so that it counts the writes caused by the raise alone.
    A().onWrite = [&copies] { ++copies; };
    B().level = 6;
    B().Pause.Raise();
    EXPECT_EQ(A().brightness, 6);
    EXPECT_EQ(copies, 1);
}

TEST_F(PropertyBindingTest, AProxyBindingWaitsForItsObjectAndFollowsEachNewOne) {
    BuildWith(R"(
    zdDataObjectProxy: {typeName: Gadget}
    zdProxyPropertyBinding: {DataSource: ".:zdDataObjectProxy.count", DataTarget: Brightness}
- {name: C, components: {Gadget: {count: 12}}}
)");
    auto& proxy = Get<zdDataObjectProxy>("B");
    auto& binding = Get<zdProxyPropertyBinding>("B");
    EXPECT_FALSE(binding.IsBound());
    // The proxy passes the new object on at once: the binding is bound and has copied before a
    // frame runs.
    proxy.SetData(&A());
    EXPECT_TRUE(binding.IsBound());
    EXPECT_EQ(B().brightness, 3);
    A().count = 5;
    Frames();
    EXPECT_EQ(B().brightness, 5);

    proxy.SetData(&Get<Gadget>("C"));
    EXPECT_EQ(B().brightness, 12);

    // Changing to an unknown type unbinds both the proxy and the binding. The target keeps its
    // last value of 12.
    proxy.SetTypeName("Lamp");
    EXPECT_FALSE(proxy.IsBound());
    EXPECT_FALSE(binding.IsBound());
    EXPECT_EQ(B().brightness, 12);

    proxy.SetData(&A());
    // Setting an object also replaces the type name with that object's own type.
    EXPECT_EQ(proxy.TypeName(), "Gadget");
    EXPECT_EQ(B().brightness, 5);
    A().Destroy();
    // The loss of the source is noticed by the frames that follow, and the target again keeps its
    // last value.
    Frames(2);
    EXPECT_FALSE(binding.IsBound());
    EXPECT_EQ(B().brightness, 5);
}

TEST_F(PropertyBindingTest, AProxyReportsAnUnknownTypeAndAMissingMember) {
    LogCapture log;
    BuildWith(R"(
    zdDataObjectProxy#lamp: {typeName: Lamp}
    zdDataObjectProxy#gadget: {typeName: Gadget}
    zdProxyPropertyBinding: {DataSource: ".:#gadget.candles", DataTarget: Brightness}
)");
    ASSERT_EQ(log.errors.size(), 2u) << testing::PrintToString(log.errors);
    // The errors are not in the order of the text: the binding's missing member comes before the
    // unknown type of the first proxy.
    EXPECT_THAT(log.errors[0], HasSubstr("Gadget has no field or property \"candles\""));
    EXPECT_THAT(log.errors[1], HasSubstr("No type reference could be retrieved for the name \"Lamp\""));
}

TEST_F(PropertyBindingTest, AnExpressionReadsAPathOfMembersWhenItIsEvaluated) {
    BuildWith(R"(
    zdExpressionPropertyBinding: {DataSource: "A:Gadget", DataTarget: level, expression: source.count}
)");
    auto& binding = Get<zdExpressionPropertyBinding>("B");
    // Loading does not bind an expression. The test binds it and then asks for the value with
    // Evaluate.
    EXPECT_FALSE(binding.IsBound());
    binding.Bind();
    binding.Evaluate();
    EXPECT_EQ(B().level, 3);
    // The expression has to be a path that starts at the source. Arithmetic leaves the binding
    // unbound without an exception, whereas compiling a path with an unknown member throws.
    binding.SetExpression("1 + 2");
    binding.Bind();
    EXPECT_FALSE(binding.IsBound());
    EXPECT_THROW(zdExpressionPropertyBinding::Compile("source.nothing", &A().GetType()), std::invalid_argument);
}

}  // namespace
