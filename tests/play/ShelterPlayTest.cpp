// The shelter as it ships: its scene, records and texts, played through the scripted player's commands.
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

using testing::HasSubstr;

namespace {

class ShelterPlayTest : public testing::Test {
protected:
    std::unique_ptr<Driver> Launch() {
        return std::make_unique<Driver>(GameOptions{
            .dataFolder = data.Path(), .calendar = engine::Clock::ParseLocal("2026-06-01T10:20:30"), .locale = "en"});
    }

    static std::string Run(Driver& driver, const std::string& command) {
        const std::string answer = RunCommand(driver, command);
        EXPECT_THAT(answer, HasSubstr(R"("ok":true)")) << command;
        return answer;
    }

    /// What the run hands over: the whole family, some soup and water, and a few things.
    static void ComeDown(Driver& driver) {
        Run(driver, "until main_menu 60");
        for (
            const char* command : {
                R"(set GameSessionData.Setup "Setups/Full/Full")",
                R"(set GameSessionData.Difficulty "NORMAL")",
                "set GameSessionData.Alive true",
                "set GameSessionData.GotToBunker true",
                R"(set GameSessionData.CollectedItems ["mom","daughter","son","food","food","water","water","axe","radio"])",
            }) {
            Run(driver, command);
        }
    }

    /// Turns the journal's pages to the end of the day, saying yes to a question, and waits for the next morning.
    static void PlayDay(Driver& driver) {
        const std::string day = Run(driver, "get GameSessionData.DaysSurvived");
        for (int step = 0; step < 40 && Run(driver, "get GameSessionData.DaysSurvived") == day; ++step) {
            if (Run(driver, "get SurvivalControl.State").find("JOURNAL_EVENT") != std::string::npos &&
                Run(driver, "get SurvivalControl.CanEndDay").find("false") != std::string::npos) {
                Run(driver, "call SurvivalControl.DecideYes");
            }
            Run(driver, "call SurvivalControl.PushState");
            Run(driver, "wait 0.5");
        }
        Run(driver, "wait 4");
    }

    TempFolder data;
};

}  // namespace

TEST_F(ShelterPlayTest, TheShippedShelterPlaysDaysSavesThemAndContinues) {
    std::string journal, event, stock;
    {
        auto driver = Launch();
        ComeDown(*driver);
        Run(*driver, "load level_survival");
        Run(*driver, "wait 5");
        EXPECT_THAT(Run(*driver, "get SurvivalControl.State"), HasSubstr("SCENE_PREVIEW"));
        for (int day = 0; day < 3; ++day) PlayDay(*driver);
        EXPECT_THAT(Run(*driver, "get GameSessionData.DaysSurvived"), HasSubstr(R"("value":4)"));
        EXPECT_THAT(Run(*driver, "stats"), HasSubstr(R"("errors":0)"));
        journal = Run(*driver, "get SurvivalControl._survivalGUI.CurrentStatusText");
        event = Run(*driver, "get SurvivalControl._eventManager.CurrentEventName");
        stock = Run(*driver, "get GameSessionData.RemainingItems");
    }

    auto driver = Launch();
    Run(*driver, "until main_menu 60");
    Run(*driver, "set GameSessionData.ToLoad true");
    Run(*driver, "load level_survival");
    Run(*driver, "wait 5");
    EXPECT_THAT(Run(*driver, "get GameSessionData.DaysSurvived"), HasSubstr(R"("value":4)"));
    EXPECT_THAT(Run(*driver, "get SurvivalControl.State"), HasSubstr("SCENE_PREVIEW"));
    // The same morning: the same page of the journal, the same event and the same things on the shelves.
    EXPECT_EQ(Run(*driver, "get SurvivalControl._survivalGUI.CurrentStatusText"), journal);
    EXPECT_EQ(Run(*driver, "get SurvivalControl._eventManager.CurrentEventName"), event);
    EXPECT_EQ(Run(*driver, "get GameSessionData.RemainingItems"), stock);

    // An ending forced from the scene takes the journal's last page and then the conclusion.
    Run(*driver, R"(call SurvivalControl.ForceEnd ["RAIDERS", ""])");
    Run(*driver, "wait 6");
    EXPECT_THAT(Run(*driver, "get SurvivalControl.HasEnded"), HasSubstr("true"));
    for (int step = 0; step < 20 && Run(*driver, "scene").find("level_survival") != std::string::npos; ++step) {
        RunCommand(*driver, "call SurvivalControl.PushState");
        Run(*driver, "wait 0.5");
    }
    Run(*driver, "until conclusion 10");
    EXPECT_THAT(Run(*driver, "stats"), HasSubstr(R"("errors":0)"));
}
