// The conclusion of a shelter game, read off the screen in every language and at the shapes of screen that the game
// is played on: the headline within its card, and every statistic's label and value side by side on the screen.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "data/text/Localization.h"
#include "data/text/TextCollection.h"
#include "engine/content/Assets.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/text/Unicode.h"
#include "tests/play/sweep/DrawnTextFaults.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

using namespace engine;

namespace {

constexpr std::string_view STATS = "Conclusion/Stats/";
/// Pixels by which a label's and its value's rows may differ: the two fonts stand a little differently on a line.
constexpr float ROW_TOLERANCE = 6;

void Command(Driver& game, const std::string& command) {
    const std::string answer = RunCommand(game, command);
    ASSERT_THAT(answer, testing::HasSubstr(R"("ok":true)")) << command;
}

/// A game of nineteen days, with soup and water eaten in quarters.
void Conclude(Driver& game) {
    for (const char* command : {
             R"(set GameSessionData.Setup "Setups/Full/Full")",
             "set GameSessionData.GotToBunker true",
             "set GameSessionData.Conclusion.DaysSurvived 19",
             "set GameSessionData.Conclusion.FoodConsumed 4.75",
             "set GameSessionData.Conclusion.WaterConsumed 7.5",
             "set GameSessionData.Conclusion.ExpeditionCount 3",
             "set GameSessionData.Conclusion.SuccessfulExpeditions 2",
             "set GameSessionData.Conclusion.ItemsBroughtBack 6",
             "set GameSessionData.Conclusion.YesCount 9",
             "set GameSessionData.Conclusion.NoCount 4",
             "load conclusion",
         }) {
        Command(game, command);
    }
    // The headline comes up after the iris.
    game.Wait(3.5);
}

std::map<std::string, Driver::Text> ShownByName(const Driver& game) {
    std::map<std::string, Driver::Text> shown;
    for (const Driver::Text& text : game.Texts()) {
        const std::size_t slash = text.path.rfind('/');
        shown.emplace(text.path.substr(slash + 1), text);
    }
    return shown;
}

TEST(ConclusionLayout, LabelsAndValuesStandSideBySideOnTheScreenAndTheHeadlineInItsCardInEveryLanguageAndShape) {
    struct Shape {
        int width, height;
    };
    for (const char* locale : {"en", "ja"}) {
        for (const Shape shape : {Shape{1920, 1080}, Shape{1440, 1080}, Shape{2520, 1080}}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", locale, shape.width, shape.height));
            const TempFolder data;
            Driver game(GameOptions{.window = Driver::Offscreen(shape.width, shape.height),
                                    .dataFolder = data.Path(),
                                    .seed = 5,
                                    .calendar = Clock::ParseLocal("2026-06-01T10:20:30"),
                                    .locale = locale});
            Service<Renderer>().SetDrawsFrames(false);
            game.Until("main_menu", 40);
            Conclude(game);
            const std::map<std::string, Driver::Text> shown = ShownByName(game);
            const Vec2 screen(shape.width, shape.height);

            for (const char* column : {"Left", "Right"}) {
                SCOPED_TRACE(column);
                const auto labels = shown.find(column + std::string("Labels"));
                const auto values = shown.find(column + std::string("Values"));
                ASSERT_NE(labels, shown.end());
                ASSERT_NE(values, shown.end());
                for (const Driver::Text* text : {&labels->second, &values->second}) {
                    EXPECT_FALSE(text->overflows) << text->path << " \"" << text->text << "\"";
                    EXPECT_TRUE(IsOnScreen(text->rect, screen)) << text->path << " \"" << text->text << "\"";
                }
                // Four rows each, each ended by a line feed, one label to a line beside its value.
                EXPECT_EQ(std::ranges::count(labels->second.text, '\n'), 4) << labels->second.text;
                EXPECT_EQ(std::ranges::count(values->second.text, '\n'), 4) << values->second.text;
                EXPECT_NEAR(labels->second.rect.y, values->second.rect.y, ROW_TOLERANCE);
                EXPECT_NEAR(labels->second.rect.Max().y, values->second.rect.Max().y, ROW_TOLERANCE);
                EXPECT_LT(labels->second.rect.Max().x, values->second.rect.x + ROW_TOLERANCE);
            }
            EXPECT_THAT(shown.at("LeftValues").text, testing::HasSubstr("7.5\n4.75"));

            // Every headline, as the screen writes it, fits its card.
            const auto headlines = Assets::Load<TextCollection>("Texts/Conclusion");
            for (int i = 0; i < headlines->Length(); ++i) {
                const std::string text = ToUpper(Localized((*headlines)[i]->Text()));
                Command(game, fmt::format("set Conclusion/Headline:Wrapped.Text {}", nlohmann::json(text).dump()));
                game.Wait(0.1);
                const Driver::Text headline = ShownByName(game).at("Headline");
                EXPECT_FALSE(headline.overflows) << (*headlines)[i]->Text() << ": " << headline.text;
                EXPECT_TRUE(IsOnScreen(headline.rect, screen)) << (*headlines)[i]->Text();
            }
        }
    }
}

}  // namespace
