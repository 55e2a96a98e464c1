/*
 * Checks the screen of achievements and scores that lies over the game, and the notices that do
 * not block it. A test shows rows, posts taps or keys and looks at the page, the buttons or the
 * captured picture. Bystander plays the game: it remembers whether any press or touch got past the
 * screen. The tests call Show again on the same service, so a reference taken earlier goes on
 * showing the current state.
 */
#include "engine/services/ServiceScreen.h"

#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Texture.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

// On a screen of 1280 x 720.
const Vec2 PREVIOUS{300, 70};
// Half of 1280, so the button sits in the middle of the row.
const Vec2 CLOSE{640, 70};
const Vec2 NEXT{980, 70};

/// Stands for the game behind the screen.
struct Bystander : System {
    void OnInput() override {
        const ButtonState escape = Input::Keyboard(Key::Escape);
        const ButtonState mouse = Input::Mouse(MouseButton::Left);
        // Once set it stays set, so a single event in any frame is still known at the end of the
        // test. Releases count too: a key whose press was held back must not reach the game on its
        // way up.
        sawInput |= !Input::Touches().empty() || escape.wentDown || escape.wentUp || mouse.wentDown || mouse.wentUp;
    }

    bool sawInput = false;
};

class ServiceScreenTest : public WorldTest {
protected:
    // Needs a count of two or more, since the second row is always replaced by the earned one. The
    // frame at the end lets the screen take effect before the test acts.
    ServiceScreen& ShowRows(int count, ServiceWords words = {}) {
        std::vector<ServiceScreen::Row> rows(count, {"Soup Kitchen", "Locked", false});
        rows[1] = {"スープの達人", "Unlocked", true};
        Service<ServiceScreen>().Show("Achievements: 1 of 21", rows, std::move(words));
        Frames(1);
        return Service<ServiceScreen>();
    }

    void Press(Key key) {
        // Down and up fall in separate frames, so each is seen as a change of its own.
        for (const bool down : {true, false}) {
            Input::PostKey(key, down);
            Frames(1);
        }
    }
};

TEST_F(ServiceScreenTest, ItPagesAndClosesWithoutTheGameSeeingAnyOfIt) {
    // Asked for before the screen is shown, so that it watches from the first tap on.
    const Bystander& game = Service<Bystander>();
    const ServiceScreen& screen = ShowRows(21);
    // Pages count from 0 and 21 rows fill three, so the third tap finds no further page and the
    // screen stays on 2.
    for (int taps = 0; taps < 3; ++taps) Tap(NEXT);
    EXPECT_EQ(screen.Page(), 2);
    Tap(PREVIOUS);
    EXPECT_EQ(screen.Page(), 1);
    Press(Key::Left);
    EXPECT_EQ(screen.Page(), 0);
    Tap(CLOSE);
    EXPECT_FALSE(screen.IsShown());

    ShowRows(2);
    Press(Key::Escape);
    EXPECT_FALSE(screen.IsShown());
    EXPECT_FALSE(game.sawInput);
    // The same tap as before, now without a screen in its way: it shows that the bystander does
    // notice input.
    Tap(CLOSE);
    EXPECT_TRUE(game.sawInput);
}

TEST_F(ServiceScreenTest, ItNamesTheButtonsThatItShowsWhereATapFindsThemInTheWordsThatItWasGiven) {
    // The name identifies a button and stays the same in every language here; the text is what the
    // player reads.
    const auto buttons = [](const ServiceScreen& screen) {
        std::vector<std::pair<std::string_view, std::string>> buttons;
        for (const ServiceScreen::Button& button : screen.Buttons()) buttons.emplace_back(button.name, button.text);
        return buttons;
    };
    using Shown = std::pair<std::string_view, std::string>;
    const ServiceScreen& screen = ShowRows(21);
    EXPECT_THAT(buttons(screen), testing::ElementsAre(Shown("Close", "Close"), Shown("Next", "Next")));
    EXPECT_EQ(screen.PageLabel(), "Page 1 of 3");

    ShowRows(21, {.previous = "前へ", .close = "閉じる", .next = "次へ", .page = "{0}/{1}ページ"});
    // On the first page the second button is Next. The tap leads to page two, where Previous joins
    // in front, so the same index then means Close.
    Tap(screen.Buttons()[1].area.Center());
    EXPECT_THAT(buttons(screen),
                testing::ElementsAre(Shown("Previous", "前へ"), Shown("Close", "閉じる"), Shown("Next", "次へ")));
    EXPECT_EQ(screen.PageLabel(), "2/3ページ");
    Tap(screen.Buttons()[1].area.Center());
    EXPECT_TRUE(screen.Buttons().empty());

    EXPECT_EQ(ShowRows(10).PageLabel(), "");
}

TEST_F(ServiceScreenTest, AFingerClosesItAlsoWhileTouchesDoNotStandForTheMouse) {
    // A tap now arrives as a touch alone, so the screen cannot rely on mouse events to notice it.
    Input::SetTouchesActAsMouse(false);
    const ServiceScreen& screen = ShowRows(21);
    Tap(NEXT);
    EXPECT_EQ(screen.Page(), 1);
    Tap(CLOSE);
    EXPECT_FALSE(screen.IsShown());
}

TEST_F(ServiceScreenTest, TheTouchThatOpenedItEndsInTheGame) {
    // The finger goes down before the screen is there, on the spot where Close will be. Its
    // release therefore belongs to the game, which sees the touch end, and the screen stays open.
    Input::PostFingerDown(1, CLOSE);
    const ServiceScreen& screen = ShowRows(2);
    Frames(2);
    Input::PostFingerUp(1);
    Frames(1);
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(screen.IsShown());
}

TEST_F(ServiceScreenTest, ANoticeShowsItsBadgeOverTheGameWithoutTakingItsInput) {
    // Capturing a picture needs a window to draw in.
    OpenWindow();
    const Bystander& game = Service<Bystander>();
    constexpr Color32 MAGENTA{255, 0, 255, 255};
    Bitmap picture(2, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) picture.Set(x, y, MAGENTA);
    }
    const auto badges = std::make_shared<SpriteSheet>("", std::make_shared<Texture>(std::move(picture)),
                                                      std::vector<Sprite>{{"badge", {0, 0, 1, 1}, {64, 64}}});
    Service<ServiceScreen>().Announce("Achievement unlocked", "Soup Kitchen", {badges, "badge"});
    Frames(1);
    const Bitmap shown = Service<Renderer>().Capture().value();
    // The badge, all magenta here, in the notice at the top of the screen; pictures keep their bottom row first.
    int badge = 0;
    for (int y = shown.Height() * 3 / 4; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x) badge += shown.At(x, y) == MAGENTA;
    }
    EXPECT_GT(badge, 1000);
    Tap(CLOSE);
    // The tap lands where Close would be, but a notice is not the screen and lets it through.
    EXPECT_TRUE(game.sawInput);
    EXPECT_FALSE(Service<ServiceScreen>().IsShown());
}

TEST_F(ServiceScreenTest, ItCoversTheScreenUntilItIsClosed) {
    OpenWindow();
    ShowRows(21);
    const Bitmap shown = Service<Renderer>().Capture().value();
    int earnedInk = 0;
    for (int y = 0; y < shown.Height(); ++y) {
        // Counts pixels strong in red and weak in blue, the tint by which the earned row stands
        // out; more than a hundred rule out a few stray ones.
        for (int x = 0; x < shown.Width(); ++x) earnedInk += shown.At(x, y).r > 200 && shown.At(x, y).b < 80;
    }
    EXPECT_GT(earnedInk, 100);
    // The corner lies away from the rows, so its blue shows that the background covers the whole
    // picture. After closing it is 0 again.
    EXPECT_GT(shown.At(0, 0).b, 40);

    Tap(CLOSE);
    EXPECT_EQ(Service<Renderer>().Capture().value().At(0, 0).b, 0);
}

}  // namespace
}  // namespace engine
