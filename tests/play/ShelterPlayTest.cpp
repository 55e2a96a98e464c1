// The shelter as it ships: its scene, records and texts, played through the scripted player's commands.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "data/text/Localization.h"
#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/scene/Scene.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/events/EventManager.h"
#include "shelter/events/SurvivalEvent.h"
#include "shelter/family/Character.h"
#include "shelter/family/CharacterManager.h"
#include "shelter/room/Fly.h"
#include "tests/support/TempFolder.h"
#include "tools/allocations/Allocations.h"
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

    /// What the run hands over: by default the whole family, some soup and water, and a few things.
    static void ComeDown(Driver& driver,
                         std::string_view collected = R"(["mom","daughter","son","food","food","water","water","axe",)"
                                                      R"("radio"])") {
        Run(driver, "until main_menu 60");
        for (const std::string& command : {
                 std::string(R"(set GameSessionData.Setup "Setups/Full/Full")"),
                 std::string(R"(set GameSessionData.Difficulty "NORMAL")"),
                 std::string("set GameSessionData.Alive true"),
                 std::string("set GameSessionData.GotToBunker true"),
                 fmt::format("set GameSessionData.CollectedItems {}", collected),
             }) {
            Run(driver, command);
        }
    }

    /// From the menu into the shelter as "Carry on" goes: the saved game, loaded.
    static void CarryOn(Driver& driver) {
        Run(driver, "until main_menu 60");
        Run(driver, "set GameSessionData.ToLoad true");
        Run(driver, "load level_survival");
        Run(driver, "wait 5");
    }

    /// Turns the journal's pages to the end of the day, saying yes to a question, and waits for the next morning.
    /// `look` is called after each turn and each half second of the wait.
    static void PlayDay(Driver& driver, const std::function<void()>& look = {}) {
        const std::string day = Run(driver, "get GameSessionData.DaysSurvived");
        for (int step = 0; step < 40 && Run(driver, "get GameSessionData.DaysSurvived") == day; ++step) {
            if (Run(driver, "get SurvivalControl.State").find("JOURNAL_EVENT") != std::string::npos &&
                Run(driver, "get SurvivalControl.CanEndDay").find("false") != std::string::npos) {
                Run(driver, "call SurvivalControl.DecideYes");
            }
            Run(driver, "call SurvivalControl.PushState");
            Run(driver, "wait 0.5");
            if (look) look();
        }
        for (int step = 0; step < 8; ++step) {
            Run(driver, "wait 0.5");
            if (look) look();
        }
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
    CarryOn(*driver);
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

TEST_F(ShelterPlayTest, ThePauseButtonDarkensWithThePictureBetweenDays) {
    auto driver = Launch();
    ComeDown(*driver);
    Run(*driver, "load level_survival");
    Run(*driver, "wait 5");
    const auto alpha = [&driver] {
        return nlohmann::json::parse(Run(*driver, "get PauseCorner/Pause:UiImage.Alpha"))["value"].get<float>();
    };
    EXPECT_FLOAT_EQ(alpha(), 1);
    float darkest = 1;
    PlayDay(*driver, [&] { darkest = std::min(darkest, alpha()); });
    EXPECT_LE(darkest, 0.1f + 1e-3f) << "The cover lets about a tenth of the room through";
    EXPECT_FLOAT_EQ(alpha(), 1);
}

TEST_F(ShelterPlayTest, EachPictureOfTheRoomHasItsOwnNameAndAThoughtShowsWhoHasGoneWithoutWater) {
    auto driver = Launch();
    ComeDown(*driver);
    Run(*driver, "load level_survival");
    Run(*driver, "wait 5");
    // The save and the events find the room's pictures by name, so a name given twice loses one of them.
    const engine::Object* room = engine::Scene::Find("Shelter/Scene");
    ASSERT_NE(room, nullptr);
    std::set<std::string> names, twice;
    for (const engine::Object* child : room->Children()) {
        if (!child->Name().empty() && !names.insert(child->Name()).second) twice.insert(child->Name());
    }
    EXPECT_THAT(twice, testing::IsEmpty());

    const auto shown = [&driver](const std::string& name) {
        return Run(*driver, "get Shelter/Scene/" + name + ":zdSprite.IsVisible").find(R"("value":true)") !=
               std::string::npos;
    };
    const char* family[] = {"dad", "mom", "daughter", "son"};
    for (const std::string member : family) {
        EXPECT_FALSE(shown(member + "_thirsty") || shown(member + "_hungry_thirsty")) << member << " has just drunk";
    }
    // Only the mother is given water: on the third morning the others think of it, whether or not they are hungry too.
    for (int step = 0;
         step < 80 && Run(*driver, "get GameSessionData.DaysSurvived").find(R"("value":3)") == std::string::npos;
         ++step) {
        const std::string state = Run(*driver, "get SurvivalControl.State");
        if (state.find("JOURNAL_RATIONING") != std::string::npos)
            Run(*driver, "tap Shelter/Journal/Page/Rations/Panel/MomRow/Water");
        if (state.find("JOURNAL_EVENT") != std::string::npos &&
            Run(*driver, "get SurvivalControl.CanEndDay").find("false") != std::string::npos) {
            Run(*driver, "call SurvivalControl.DecideYes");
        }
        Run(*driver, "call SurvivalControl.PushState");
        Run(*driver, "wait 0.5");
    }
    Run(*driver, "wait 4");
    EXPECT_THAT(Run(*driver, "get GameSessionData.DaysSurvived"), HasSubstr(R"("value":3)"));
    for (const std::string member : family) {
        const bool thirsty = member != "mom";
        EXPECT_EQ(shown(member + "_thirsty") || shown(member + "_hungry_thirsty"), thirsty) << member;
        EXPECT_FALSE(shown(member + "_thirsty") && shown(member + "_hungry_thirsty")) << member << " thinks twice";
        if (thirsty) {
            EXPECT_FALSE(shown(member + "_hungry")) << member << " thinks only of soup";
        }
    }
}

TEST_F(ShelterPlayTest, OneWhoIsNotHomeAndAliveHasNoThoughtOverTheHeadAndNoPlaceThatAnswersATap) {
    auto driver = Launch();
    // The mother never came down the ladder.
    ComeDown(*driver, R"(["daughter","son","food","water"])");
    Run(*driver, "load level_survival");
    Run(*driver, "wait 5");
    SurvivalControl& shelter = *engine::Scene::Find<SurvivalControl>();
    CharacterManager& family = shelter.TheCharacterManager();
    const auto shown = [&shelter](const std::string& name) { return shelter.IsShown(name); };

    // Her place in the room is empty, and a tap there does not name her.
    const std::optional<Driver::Target> dad = driver->FindTarget("TapDad");
    ASSERT_TRUE(dad);
    EXPECT_TRUE(driver->FindTarget("TapDaughter"));
    EXPECT_FALSE(driver->FindTarget("TapMom"));
    // Her place lies 220 of the room's 260-wide pixels to the right of his middle, and 20 above it.
    const float scale = dad->rect.width / 260;
    driver->Tap(dad->rect.Center() + engine::Vec2{220, -20} * scale);
    Run(*driver, "wait 0.6");
    EXPECT_FALSE(driver->Shows(Localized("srv_room_mom")));

    // A thought goes with the one who has it, as soon as he dies or sets out.
    const auto thinking = [&](const char* member) {
        const std::string thought = std::string(member) + "_thirsty";
        shelter.ShowItem(thought, true);
        EXPECT_TRUE(shown(thought)) << member;
        return thought;
    };
    const std::string son = thinking("son");
    ASSERT_TRUE(family.GetCharacter("son", false)->SetDead(EDeathReason::THIRST));
    EXPECT_FALSE(shown(son));
    const std::string daughter = thinking("daughter");
    family.GetCharacter("daughter", false)->GoOnExpedition(2, 3, true, true, false);
    EXPECT_FALSE(shown(daughter));
    // And none comes back for either of them, or for the mother, on the mornings after.
    for (int day = 0; day < 2; ++day) PlayDay(*driver);
    for (const char* member : {"mom", "son", "daughter"}) {
        for (const char* thought : {"_hungry", "_thirsty", "_hungry_thirsty"}) {
            EXPECT_FALSE(shown(std::string(member) + thought)) << member << thought;
        }
    }
    // A family that leaves the shelter for good takes its thoughts along.
    const std::string father = thinking("dad");
    Run(*driver, R"(call SurvivalControl.ForceEnd ["ABSENCE_OTHERS", ""])");
    Run(*driver, "wait 6");
    EXPECT_FALSE(shown(father));
    EXPECT_THAT(Run(*driver, "stats"), HasSubstr(R"("errors":0)"));
}

TEST_F(ShelterPlayTest, TheCatThatTheDayFindsOnTheSofaIsDrawnThere) {
    auto driver = Launch();
    ComeDown(*driver);
    Run(*driver, "load level_survival");
    Run(*driver, "wait 5");
    EventManager& events = engine::Scene::Find<SurvivalControl>()->TheEventManager();
    ASSERT_TRUE(events.ScheduleEvent("CatArrives", 2));
    const auto shown = [&driver](const std::string& name) {
        return Run(*driver, "get Shelter/Scene/" + name + ":zdSprite.IsVisible").find(R"("value":true)") !=
               std::string::npos;
    };
    EXPECT_FALSE(shown("CatCalling"));
    PlayDay(*driver);
    ASSERT_EQ(events.CurrentEvent() ? events.CurrentEvent()->Name() : "", "CatArrives");
    EXPECT_TRUE(shown("CatCalling")) << "the page says she sits on the arm of the sofa";
    // Whatever the family decide, she is not left sitting there: she is theirs from the morning, or gone.
    PlayDay(*driver);
    EXPECT_FALSE(shown("CatCalling"));
}

TEST_F(ShelterPlayTest, WithTheJournalClosedNoFrameAllocatesNotEvenAsTheFlyCrossesTheRoomOrTheLightsFlicker) {
    // Drawn, as the player sees it, and come down from a while at the menu, as the measuring tool comes: the lists in
    // which the screens' pictures are noted down are kept from scene to scene, so the menu's sizes are the ones that
    // the shelter finds, and a sprite that comes and goes may outgrow them.
    Driver driver(GameOptions{.window = Driver::Offscreen(),
                              .dataFolder = data.Path(),
                              .seed = 5,
                              .calendar = engine::Clock::ParseLocal("2026-06-01T10:20:30"),
                              .locale = "en"});
    Run(driver, "until main_menu 60");
    Run(driver, "wait 3");
    Run(driver, "frames 600");
    for (const char* command :
         {R"(set GameSessionData.Setup "Setups/Full/Full")", "set GameSessionData.Alive true",
          "set GameSessionData.GotToBunker true",
          R"(set GameSessionData.CollectedItems ["mom","daughter","son","food","food","water","water","radio"])"}) {
        Run(driver, command);
    }
    Run(driver, "load level_survival");
    Run(driver, "wait 6");
    ASSERT_TRUE(driver.FindTarget("JournalOpen"));
    SurvivalControl& control = *engine::Scene::Find<SurvivalControl>();
    const Fly& fly = *engine::Scene::Find<Fly>(engine::Search::IncludeInactive);
    const auto framesAllocating = [&driver](double seconds) {
        driver.TakeStats();
        driver.Wait(seconds);
        return driver.TakeStats().framesAllocating;
    };
    EXPECT_EQ(framesAllocating(10), 0) << "the room alone";

    // Each as the room's own timer starts it, in the middle of a frame.
    std::int64_t before = AllocationCount();
    control.FlyControlGo();
    EXPECT_EQ(AllocationCount() - before, 0) << "the fly set off";
    EXPECT_TRUE(fly.IsMoving());
    EXPECT_EQ(framesAllocating(6), 0) << "the fly's crossing";

    before = AllocationCount();
    control.FlickerLightsGo();
    EXPECT_EQ(AllocationCount() - before, 0) << "the lights set flickering";
    EXPECT_EQ(framesAllocating(2), 0) << "the lights flickering";
}

TEST_F(ShelterPlayTest, ATripIsAsRiskyAsItsDifficultySaysAndAGameCarriedOnOnNormalKeepsItsOdds) {
    const std::string odds[] = {"_chanceToGetSickOnFallout", "_chanceToGetSickAfterFallout",
                                "_chanceToBreakExpeditionInventory", "_endCountdownChanceIncrease"};
    const auto read = [&odds](Driver& driver) {
        std::vector<int> values;
        for (const std::string& chance : odds) {
            const auto answer = nlohmann::json::parse(Run(driver, "get SurvivalControl._eventManager." + chance));
            values.push_back(answer["value"].get<int>());
        }
        return values;
    };
    // The menu calls the risks of a trip rare, sometimes and often, on easy, normal and hard.
    std::vector<int> normal;
    std::vector<int> before(4, 0);
    for (const char* difficulty : {"EASY", "NORMAL", "HARD"}) {
        auto driver = Launch();
        ComeDown(*driver);
        Run(*driver, fmt::format(R"(set GameSessionData.Difficulty "{}")", difficulty));
        Run(*driver, "load level_survival");
        Run(*driver, "wait 5");
        const std::vector<int> values = read(*driver);
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_GT(values[i], before[i]) << odds[i] << " on " << difficulty;
        }
        before = values;
        if (std::string_view(difficulty) == "NORMAL") normal = values;
    }
    {
        auto driver = Launch();
        ComeDown(*driver);
        Run(*driver, "load level_survival");
        Run(*driver, "wait 5");
        PlayDay(*driver);
    }
    // Its own odds are not saved: a game carried on takes those of the shelter, which are normal's.
    auto driver = Launch();
    CarryOn(*driver);
    EXPECT_THAT(Run(*driver, "get GameSessionData.DaysSurvived"), HasSubstr(R"("value":2)"));
    EXPECT_EQ(read(*driver), normal);
}
