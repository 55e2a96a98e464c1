// The key binding and the animated values.
#include "kit/animation/bindings/zdControlKeyBinding.h"
#include "kit/animation/zdAnimatedValue.h"
#include "tests/kit/KitTest.h"
#include "tests/kit/Swatch.h"
#include "tests/kit/animation/Gadget.h"

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

namespace {

class SmallPartsTest : public KitTest {
protected:
    SmallPartsTest() {
        Register<Gadget>();
        // Starts each test with an empty log, because the lines are shared by all gadgets of the
        // world.
        Gadget::Drain();
    }

    // Calls the control's key event directly instead of posting input. An exception thrown by a
    // handler therefore reaches the test.
    static void PressKey(zdControl& control, zdKeyCode key, bool ctrl, bool shift, bool alt) {
        auto args = std::make_shared<zdKeyEventArgs>(&control, key, ctrl, shift, alt);
        control.OnKeyDown(*args);
    }
};

TEST_F(SmallPartsTest, AKeyBindingWantsItsKeyWithExactlyItsModifiers) {
    BuildScreen(R"(
- name: Field
  rect: [0, 0, 100, 100]
  components:
    Swatch: {}
    Gadget: {}
    zdControlKeyBinding#plain: {control: ".", keyCode: Return, target: Ping}
    zdControlKeyBinding#ctrl: {control: ".", keyCode: S, controlPressed: true, target: "Field:Gadget.Take"}
)");
    zdControl& field = Control("Field");
    PressKey(field, zdKeyCode::Return, false, false, false);
    // Shift is held but not asked for, so this press does nothing and a single Ping is logged.
    PressKey(field, zdKeyCode::Return, false, true, false);
    EXPECT_THAT(Gadget::Drain(), ElementsAre("Field.Ping"));

    auto bindings = GetObject("Field").FindAll<zdControlKeyBinding>();
    bindings[0]->SetSwitchedOn(false);
    PressKey(field, zdKeyCode::Return, false, false, false);
    EXPECT_THAT(Gadget::Drain(), ElementsAre("Field.Ping")) << "Switched off, it still calls";

    // Assigning the control, even the same one, unbinds the old handler. Switching the component
    // off did not.
    bindings[0]->SetControl(&field);
    EXPECT_FALSE(bindings[0]->IsBound());
    PressKey(field, zdKeyCode::Return, false, false, false);
    EXPECT_THAT(Gadget::Drain(), IsEmpty());

    // A handler that takes arguments fails when the key comes, and the others go on.
    EXPECT_ANY_THROW(PressKey(field, zdKeyCode::S, true, false, false));
    // Shift makes this a different combination, so Take is not called and nothing is thrown.
    PressKey(field, zdKeyCode::S, true, true, false);
}

TEST_F(SmallPartsTest, AnAnimatedValueEasesOnTheRealClockWhenItIsRead) {
    zdAnimatedFloat level(0, 10, 2);
    Wait(0.5f);
    // A quarter of the 2 seconds has passed, which gives 2.5 of 10.
    EXPECT_THAT(level.Value(), FloatNear(2.5f, 0.1f));
    level.SetEasingType(zdEasingType::BackEaseOut);
    Wait(1.0f);
    // At three quarters of the time BackEaseOut lies beyond its end, yet the value read stays
    // within 10.
    EXPECT_LE(level.Value(), 10);
    Wait(0.6f);
    // The time is over, but the value finishes when it is read. The conversion to float on the
    // next line is that reading.
    EXPECT_FALSE(level.IsDone());
    EXPECT_EQ(static_cast<float>(level), 10);
    EXPECT_TRUE(level.IsDone());

    level.SetEndValue(4);
    // A new end restarts the animation from the start value.
    EXPECT_EQ(level.Value(), 0);
    EXPECT_FALSE(level.IsDone());

    zdAnimatedFloat still = 7.0f;
    EXPECT_EQ(still.Value(), 7);
    EXPECT_TRUE(still.IsDone());

    zdAnimatedInt three(0, 3, 2);
    zdAnimatedInt five(0, 5, 2);
    Wait(1);
    // Halfway the values are 1.5 and 2.5. Both read as 2, because halves go to the even number.
    EXPECT_EQ(three.Value(), 2);
    EXPECT_EQ(five.Value(), 2);

    zdAnimatedColor32 tint(Color32{0, 0, 0, 255}, Color32{255, 100, 0, 255}, 1);
    Wait(0.5f);
    EXPECT_NEAR(tint.Value().r, 127, 2);
    EXPECT_EQ(tint.Value().a, 255);
}

}  // namespace
