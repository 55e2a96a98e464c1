#include <gmock/gmock.h>

#include "data/base/WordWrapper.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/pointer/UiDispatcher.h"
#include "kit/animation/tweens/zdTweens.h"
#include "screens/common/MenuTouches.h"
#include "screens/common/SimpleAnimation.h"
#include "screens/common/Wrapped.h"
#include "tests/screens/support/ScreensTest.h"

using namespace engine;

namespace {

// A 400 by 200 screen; the button fills its left half.
constexpr char SCREEN[] = R"([
  {name: Screen, components: {Canvas: {referenceSize: [400, 200]}, UiDispatcher: {}}, children: [
    {name: Button, rect: [0, 0, 200, 200], components: {
       UiButton: {normalColor: [1, 1, 1, 1], pressedColor: [1, 0, 0, 1]},
       TextColor: {_text: "Caption:Wrapped", _button: ".:UiButton"}},
     children: [{name: Caption, components: {Wrapped: {text: Go, bestFit: true, minFontSize: 10}}}]},
    {name: Panel, components: {
       zdTweenVector3#show: {tweenName: Show, target: ".:Transform.LocalScale", startValue: 0.5, endValue: 1, length: 1},
       SimpleAnimation: {show: ".:#show", inputInterrupt: true},
       InvokeEventWhenTweenIsPlaying: {Tween: ".:#show"}}}]},
  {name: Spinner, components: {RigidBody: {gravity: false, canRotate: false}, RotateElemet: {Speed: [0, 0, 30]}}}
])";

class PresentationTest : public ScreensTest {
protected:
    void SetUp() override {
        StartServices();
        Screen::SetSize(400, 200);
        Build(SCREEN);
        Frames();
    }

    static Color Caption() { return Get<Wrapped>("Button/Caption").GetColor(); }
    static bool InputOn() { return Scene::Find<UiDispatcher>()->IsSwitchedOn(); }
};

TEST_F(PresentationTest, ACaptionTakesTheColoursOfItsButtonWhileItIsInUse) {
    Input::PostFingerDown(0, {100, 100});
    Frames();
    EXPECT_EQ(Caption(), (Color{1, 0, 0, 1}));
    Input::PostFingerUp(0);
    Frames(2);
    EXPECT_EQ(Caption(), WHITE);

    Get<UiButton>("Button").SetInteractable(false);
    Get<Wrapped>("Button/Caption").SetColor({0, 0, 1, 1});
    Tap({100, 100});
    EXPECT_EQ(Caption(), (Color{0, 0, 1, 1})) << "A button out of use leaves its caption alone";
}

TEST_F(PresentationTest, ANewTouchDuringAShowRestartsItAndGivesTheInputBack) {
    auto& show = Get<zdTweenVector3>("Panel");
    auto& signal = Get<InvokeEventWhenTweenIsPlaying>("Panel");
    int signals = 0;
    signal.Trigger.Add(&signal, [&](InvokeEventWhenTweenIsPlaying& sender) { signals += &sender == &signal; });
    signal.Invoke();
    EXPECT_EQ(signals, 0) << "No signal passes while the tween stands";

    Get<SimpleAnimation>("Panel").Show();
    Wait(0.5f);
    EXPECT_TRUE(show.IsPlaying());
    EXPECT_FALSE(InputOn());
    signal.Invoke();
    EXPECT_EQ(signals, 1);

    Input::PostFingerDown(0, {300, 100});
    Frames(2);
    EXPECT_FALSE(show.IsPlaying()) << "Back at its start";
    EXPECT_TRUE(InputOn());
    Input::PostFingerUp(0);
    Frames();

    // A finger that was already down when the show began does not stop it.
    Input::PostFingerDown(0, {300, 100});
    Frames();
    Get<SimpleAnimation>("Panel").Show();
    Frames(4);
    EXPECT_TRUE(show.IsPlaying());
    Input::PostFingerUp(0);
    Wait(1.5f);
    EXPECT_TRUE(InputOn());
}

TEST_F(PresentationTest, AJapaneseCaptionBreaksOnlyAtItsMarksAndOnlyWhereItsButtonIsTooNarrow) {
    WordWrapper& wrapper = WordWrapper::GetInstance();
    wrapper.SetLanguageWraps(true);
    wrapper.SetDefaultDelimiter('`');
    wrapper.SetWordSeparator("");
    // The caption has no rectangle of its own: it fills the button's, 200 units, five letters of its font. The window's
    // size scales the canvas and its text alike, and the breaks stay where they are.
    for (const auto& [width, height] : {std::pair{400, 200}, std::pair{1280, 720}, std::pair{200, 100}}) {
        Screen::SetSize(width, height);
        Frames();
        std::vector<std::string> captions;
        // Six letters are one over what the wrapper would break, but the layout would.
        for (const char* text : {"元に`戻す", "避難所に`着く。", "元に`戻す\n元に`戻す", "ここに`戻す。"}) {
            Get<Wrapped>("Button/Caption").SetText(text);
            captions.push_back(Get<Wrapped>("Button/Caption").Text());
        }
        EXPECT_THAT(captions,
                    testing::ElementsAre("元に戻す", "避難所に\n着く。", "元に戻す\n元に戻す", "ここに\n戻す。"))
            << width << "x" << height;
        // Latin letters count as whole characters, as the language's own do: nine of them do not stay on one line.
        Get<Wrapped>("Button/Caption").SetText("abc`def`ghi");
        EXPECT_THAT(Get<Wrapped>("Button/Caption").Text(), testing::HasSubstr("\n"));
        Get<Wrapped>("Button/Caption").SetText("abcdef`ghijklmnop`qrstuvwxyz");
        EXPECT_EQ(Get<Wrapped>("Button/Caption").GetShownText()->lines,
                  std::ranges::count(Get<Wrapped>("Button/Caption").Text(), '\n') + 1)
            << "the layout must not break a line that the wrapper made";
    }
    wrapper.SetLanguageWraps(false);
    wrapper.SetDefaultDelimiter(' ');
    wrapper.SetWordSeparator(" ");
}

TEST_F(PresentationTest, AJapaneseCaptionWithoutMarksIsOnePhraseAndIsShrunkRatherThanBroken) {
    WordWrapper& wrapper = WordWrapper::GetInstance();
    wrapper.SetLanguageWraps(true);
    wrapper.SetDefaultDelimiter('`');
    wrapper.SetWordSeparator("");
    Wrapped& caption = Get<Wrapped>("Button/Caption");
    // Seven letters of 36 units do not fit the button's 200; with a mark they break there, without one they shrink.
    for (const auto& [text, lines, shrunk] :
         {std::tuple{"招かれざる客人", 1, true}, std::tuple{"招かれざる`客人", 2, false}}) {
        caption.SetText(text);
        Frames();
        const std::optional<ShownText> shown = caption.GetShownText();
        ASSERT_TRUE(shown) << text;
        EXPECT_EQ(shown->lines, lines) << text;
        EXPECT_FALSE(shown->overflows) << text;
        EXPECT_EQ(caption.FittedFontSize() < caption.FontSize(), shrunk) << text;
    }
    wrapper.SetLanguageWraps(false);
    wrapper.SetDefaultDelimiter(' ');
    wrapper.SetWordSeparator(" ");
    // Elsewhere the layout breaks lines where it must, as ever.
    caption.SetText("招かれざる客人");
    Frames();
    EXPECT_EQ(caption.GetShownText()->lines, 2);
}

TEST_F(PresentationTest, ASpinnerIsFreedToTurnAndGivenOnePush) {
    const RigidBody& body = Get<RigidBody>("Spinner");
    EXPECT_TRUE(body.CanRotate());
    const Vec3 before = Get<Transform>("Spinner").Angles();
    Wait(0.5f);
    EXPECT_GT(glm::length(Get<Transform>("Spinner").Angles() - before), 1) << "Degrees turned";
}

}  // namespace
