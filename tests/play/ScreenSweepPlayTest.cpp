// Every screen of the game read as a player reads it, in each language and in each shape of screen: no text may be
// cut, run out of its box or off the screen, lie over another or come too near a control, or leave the values beside
// it a line short, and no control may be too small for a finger.
// `brinkhold-sweep --shots FOLDER` takes the same walk and keeps a picture of each screen for a person to look through.
#include <gmock/gmock.h>

#include "tests/play/sweep/DrawnTextFaults.h"
#include "tests/play/sweep/ScreenSweep.h"

namespace {

// A window size and the name that it gives to a test. The name may hold only letters and digits,
// as GoogleTest allows no other signs but the underscore, so "16x9" works where "16:9" would not.
struct Shape {
    const char* name;
    int width;
    int height;
};

/// Even a game that ends early in the shelter shows this many; a walk that has lost its way shows fewer.
constexpr int FEWEST_SCREENS = 70;

// The three share the height of 720 and differ in width, from narrower than 16 to 9 to wider.
constexpr Shape SHAPES[] = {{"16x9", 1280, 720}, {"4x3", 960, 720}, {"21x9", 1680, 720}};

class ScreenSweep : public testing::TestWithParam<std::tuple<const char*, Shape>> {};

TEST_P(ScreenSweep, EveryScreenReadsWell) {
    const auto& [locale, shape] = GetParam();
    // One walk gives both the number of screens seen and the faults on them. The number is needed
    // because a walk that stopped early would also find no faults.
    const auto [screens, faults] = SweepEveryScreen({.locale = locale, .width = shape.width, .height = shape.height});
    EXPECT_THAT(faults, testing::IsEmpty());
    // The menus, the setups, the challenges, the form, the house, a week of the journal and the endings.
    EXPECT_GE(screens, FEWEST_SCREENS);
}

// Two languages by three shapes make six tests, with names such as "en_16x9" and "ja_21x9".
INSTANTIATE_TEST_SUITE_P(EachLanguageAndShape, ScreenSweep,
                         testing::Combine(testing::Values("en", "ja"), testing::ValuesIn(SHAPES)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

/// A text that reads as its own path.
Driver::Text At(std::string path, engine::Rect rect, int lines = 1) {
    // As the text repeats the path, a fault that quotes both reads like Panel/B "Panel/B" in the
    // endings expected below.
    return {.path = path, .text = path, .rect = rect, .overflows = false, .cutOff = false, .lines = lines};
}

/// The faults found, one for each ending expected, in order.
void ExpectFaultsEndingWith(const std::vector<std::string>& found, const std::vector<std::string>& endings,
                            const char* what) {
    // The sizes must agree before the loop, which uses one index for both lists. This also makes
    // an empty list of endings mean that no fault may be found.
    ASSERT_EQ(found.size(), endings.size()) << what << ": " << testing::PrintToString(found);
    for (std::size_t i = 0; i < endings.size(); ++i) EXPECT_THAT(found[i], testing::EndsWith(endings[i])) << what;
}

// Most faults in the table stand near a harmless twin, so that a limit moved either way breaks a
// case. Lines ending at 100 + 598 = 698 nearly touch an arrow at 700, while lines ending at 680
// are clear of it. Texts at 0 to 60 and from 59 on overlap by one pixel, which is let pass.
TEST(DrawnTextFaults, FindWhatAPlayerWouldFrownAtAndNothingElse) {
    constexpr engine::Vec2 SCREEN{1280, 720};
    // At() leaves both flags off, so these two texts are marked by hand. Their boxes lie well
    // within the screen, and the flag is the one thing to report.
    Driver::Text overflowing = At("Panel/Long", {100, 100, 200, 40});
    overflowing.overflows = true;
    Driver::Text cut = At("Panel/Cut", {100, 100, 200, 40});
    cut.cutOff = true;
    // The members with a default may be left out of a case. One that needs a frame but no control
    // has to give an empty list for the controls first.
    const struct {
        const char* what;
        std::vector<Driver::Text> texts;
        std::vector<std::string> faults;  // the ends of the lines found
        std::vector<Driver::Target> controls = {};
        // A text is held against the frame of its own screen, told by the start of the path:
        // PauseMenu/Title over End/Card is no fault. A title from 282 to 918 in a card from 280 to
        // 920 touches the frame, and one from 300 to 900 does not. A button's caption may come as
        // near as 2 pixels to the top, where a panel's heading at 4 is too near.
        std::vector<Driver::Target> framed = {};  // the insides of cards
    } cases[] = {
        {"two apart", {At("Panel/A", {0, 0, 100, 40}), At("Panel/B", {0, 50, 100, 40})}, {}},
        {"a caption on its own button", {At("Button", {0, 0, 300, 100}), At("Button/Caption", {10, 10, 280, 80})}, {}},
        {"a text out of its box", {overflowing}, {"does not fit its box"}},
        {"a text cut off", {cut}, {"is cut off"}},
        {"off the top", {At("Panel/Headline", {100, -30, 400, 80})}, {"runs off the screen"}},
        {"off the right", {At("Panel/Value", {1200, 100, 100, 40})}, {"runs off the screen"}},
        {"one over another",
         {At("Panel/A", {0, 0, 200, 60}), At("Panel/B", {20, 20, 200, 60})},
         {"lies over Panel/B \"Panel/B\""}},
        {"a printed shadow", {At("Credits/Text", {0, 0, 200, 60}), At("Credits/Text", {4, 4, 200, 60})}, {}},
        {"a pause card over the house",
         {At("Run/Title", {0, 0, 200, 60}), At("PauseMenu/Title", {20, 20, 200, 60})},
         {}},
        {"grazing edges", {At("Panel/A", {0, 0, 200, 60}), At("Panel/B", {0, 59, 200, 60})}, {}},
        {"labels with more lines than their values",
         {At("Stats/Labels", {60, 100, 500, 400}, 8), At("Stats/Values", {580, 100, 200, 200}, 4)},
         {"has 8 lines beside the 4 of Stats/Values \"Stats/Values\""}},
        {"labels and values line for line",
         {At("Stats/Labels", {60, 100, 500, 200}, 4), At("Stats/Values", {580, 100, 200, 200}, 4)},
         {}},
        {"a caption under an arrow",
         {At("Page/Line", {100, 100, 400, 40})},
         {"lies under Page/Next"},
         {{"Page/Next", {380, 90, 96, 96}}}},
        {"the watch's tag over the half of the screen that turns the parent",
         {At("Watch/SirenTag/Word", {1000, 150, 200, 40})},
         {},
         {{"Controls/Turn", {640, 0, 640, 720}}}},
        {"lines that end just above an arrow",
         {At("Records/Lines", {60, 100, 400, 598}, 15)},
         {"nearly touches Records/Back"},
         {{"Records/Back", {30, 700, 72, 72}}}},
        {"lines a finger's width clear of an arrow",
         {At("Records/Lines", {60, 100, 400, 580}, 15)},
         {},
         {{"Records/Back", {30, 700, 72, 72}}}},
        {"a caption over the slider that it names",
         {At("Options/Sfx/Caption", {100, 100, 200, 40})},
         {},
         {{"Options/Sfx/Slider", {100, 142, 400, 40}}}},
        {"a caption on the button that it names",
         {At("Card/Title", {100, 100, 200, 40})},
         {},
         {{"Card", {90, 90, 260, 300}}}},
        {"two paragraphs that start apart",
         {At("Hands/Turn", {300, 100, 200, 80}, 4), At("Hands/Keys", {520, 150, 200, 100}, 5)},
         {}},
        {"two pages far apart",
         {At("Journal/Left", {60, 100, 500, 400}, 9), At("Journal/Right", {700, 100, 500, 400}, 3)},
         {}},
        {"a headline within its card",
         {At("End/Headline", {300, 200, 600, 200}, 3)},
         {},
         {},
         {{"End/Card", {280, 180, 640, 240}}}},
        {"a headline of four lines onto its card's frame",
         {At("End/Headline", {300, 170, 600, 260}, 4)},
         {"runs onto the frame of End/Card"},
         {},
         {{"End/Card", {280, 180, 640, 240}}}},
        {"a card's own heading across its frame",
         {At("End/Card/Heading", {300, 170, 600, 260}, 4)},
         {"runs onto the frame of End/Card"},
         {},
         {{"End/Card", {280, 180, 640, 240}}}},
        {"a card's own title edge to edge",
         {At("Slots/S5/Title", {282, 300, 636, 40})},
         {"touches the frame of Slots/S5"},
         {},
         {{"Slots/S5", {280, 180, 640, 240}}}},
        {"a button's caption close under its bevel, clear of its sides",
         {At("Menu/Go/Caption", {300, 182, 600, 36})},
         {},
         {},
         {{"Menu/Go", {280, 180, 640, 40}}}},
        {"a panel's heading close under its frame",
         {At("Menu/Panel/Heading", {300, 184, 600, 40})},
         {"touches the frame of Menu/Panel"},
         {},
         {{"Menu/Panel", {280, 180, 640, 400}}}},
        {"a card's own title clear of its frame",
         {At("Slots/S5/Title", {300, 300, 600, 40})},
         {},
         {},
         {{"Slots/S5", {280, 180, 640, 240}}}},
        {"a card of another screen under it",
         {At("PauseMenu/Title", {300, 170, 600, 260}, 4)},
         {},
         {},
         {{"End/Card", {280, 180, 640, 240}}}},
    };
    for (const auto& [what, texts, faults, controls, framed] : cases) {
        // The order of the arguments is not that of the members: the controls come before the
        // screen, and the frames after it. Each case is checked by itself, so its texts cannot
        // meet those of another.
        ExpectFaultsEndingWith(DrawnTextFaults(texts, controls, SCREEN, framed), faults, what);
    }
}

TEST(PicturesAgainstControls, FindAPictureOnOrBesideAButton) {
    constexpr engine::Vec2 SCREEN{1680, 720};
    // The second target covers the right half of the screen, and all the pictures below lie on it.
    // None of the cases expects a fault about it, so a field that large must be passed over.
    const std::vector<Driver::Target> buttons = {{"Menu/Start/ExitGame", {1000, 540, 370, 64}},
                                                 {"Menu/Turn", {840, 0, 840, 720}}};
    // The button ends at 540 + 64 = 604. A cat starting at 607 is 3 pixels below and still counts
    // as against it; one at 640 is 36 below and does not. The icon lies on the button, but its
    // path continues the button's own.
    const struct {
        const char* what;
        Driver::Target picture;
        bool against;
    } cases[] = {
        {"a cat on the button", {"Menu/Decor/Cat", {1300, 580, 100, 80}}, true},
        {"a cat a hair below it", {"Menu/Decor/Cat", {1300, 607, 100, 80}}, true},
        {"a cat well clear of it", {"Menu/Decor/Cat", {1300, 640, 100, 80}}, false},
        {"a button's own picture", {"Menu/Start/ExitGame/Icon", {1010, 550, 50, 40}}, false},
    };
    for (const auto& [what, picture, against] : cases) {
        // Since the number of faults is compared too, a picture against the button must give
        // exactly one line, and a clear one none.
        ExpectFaultsEndingWith(
            PicturesAgainstControls({picture}, buttons, SCREEN),
            against ? std::vector<std::string>{"lies against Menu/Start/ExitGame"} : std::vector<std::string>{}, what);
    }
}

TEST(TextsUnderControlsOfAnotherScreen, FindATipUnderAButtonInTheCornerAndNothingOfItsOwnScreen) {
    constexpr engine::Vec2 SCREEN{1280, 720};
    // The tip reaches from 620 to 1260 across and from 32 to 76 down. The pause button starts at
    // 1187 and so covers its last 73 pixels; the one in the other corner ends at 93, far short of
    // it.
    const Driver::Text tip = At("Shelter/Tooltip1", {620, 32, 640, 44});
    const struct {
        const char* what;
        Driver::Target control;
        // Overlap alone does not decide this. TapRadio overlaps the tip but shares the start of
        // its path, Shelter, and Journal/Turn belongs to another screen but fills the window.
        bool under;
    } cases[] = {
        {"the pause button over the tip's end", {"PauseCorner/Pause", {1187, 16, 77, 77}}, true},
        {"the pause button in the other corner", {"PauseCorner/Pause", {16, 16, 77, 77}}, false},
        {"a place in the room under the tip that it tells of", {"Shelter/Taps/TapRadio", {960, 40, 100, 80}}, false},
        {"a field of another screen under the whole of it", {"Journal/Turn", {0, 0, 1280, 720}}, false},
    };
    for (const auto& [what, control, under] : cases) {
        ExpectFaultsEndingWith(
            TextsUnderControlsOfAnotherScreen({tip}, {control}, SCREEN),
            under ? std::vector<std::string>{"lies under PauseCorner/Pause"} : std::vector<std::string>{}, what);
    }
}

// The least size is 96 units on a screen of 1920 by 1080, scaled by the smaller of the two ratios.
// At 1280x720 that gives 64 pixels. At 960x720 the ratios are 0.5 and 0.67, so the least is 48: a
// side of 50 passes and one of 46 fails.
TEST(ControlsTooSmallToTap, MeasureTheShortSideAtTheWindowsScale) {
    const struct {
        engine::Vec2 screen;
        engine::Rect control;
        // A side of almost nothing is not too small but a control seen edge-on, so 0.02 expects no
        // fault where 46 does.
        bool tooSmall;
    } cases[] = {
        {{1920, 1080}, {0, 0, 96, 96}, false},
        {{1920, 1080}, {0, 0, 400, 80}, true},     // the short side counts
        {{1280, 720}, {0, 0, 64, 64}, false},      // 96 units at two thirds
        {{1280, 720}, {0, 0, 63.4f, 300}, false},  // within a pixel of rounding
        {{1280, 720}, {0, 0, 300, 60}, true},
        {{1680, 720}, {0, 0, 64, 64}, false},  // a wide screen scales by its height
        {{960, 720}, {0, 0, 50, 50}, false},   // a narrow one by its width
        {{960, 720}, {0, 0, 46, 200}, true},
        {{960, 720}, {0, 0, 0.02f, 540}, false},  // edge-on as it turns
    };
    for (const auto& [screen, control, tooSmall] : cases) {
        // With a single control in the list, the answer holds one line or none, and its size is
        // enough to judge by.
        const std::vector<std::string> found = ControlsTooSmallToTap({{"Panel/Button", control}}, screen);
        EXPECT_EQ(found.size(), tooSmall ? 1u : 0u) << screen.x << "x" << screen.y << " " << control.width << "x"
                                                    << control.height << ": " << testing::PrintToString(found);
    }
}

}  // namespace
