/*
 * Checks the ending screen against the state of the session: its columns of statistics, headline,
 * family pictures, jingle and the way back to the menu. Most tests pick a kind of game with Play,
 * fill the session's conclusion data and only then call Enter, which loads the scene from that
 * state. The words for outcome, kind and jingle are static queries on the control, so the test of
 * the outcomes reads them without loading the scene. The last two tests post keys and taps and
 * follow the iris as it opens and closes.
 */
#include <gmock/gmock.h>

#include "data/setups/GameSetup.h"
#include "engine/ui/UiImage.h"
#include "screens/conclusion/ConclusionControl.h"
#include "screens/loading/CircleFader.h"
#include "tests/screens/support/ScreensTest.h"

using namespace engine;

namespace {

/// How light a colour reads, 0 for black to 1 for white, by the usual weights of the three inks.
float Lightness(const Color& color) {
    // The weights add up to 1, so a grey reads as its own value, while pure blue reads only
    // 0.0722. Alpha is left out.
    return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
}

class ConclusionTest : public ScreensTest {
protected:
    void SetUp() override { StartGame(); }

    // Replaces the session's setup with a fresh one on which nothing but the type is set, so a
    // test depends on no authored setup.
    void Play(EGameType type) {
        const auto setup = std::make_shared<GameSetup>();
        setup->SetGameType(type);
        Session().SetSetup(setup);
    }

    // Call this after the session has been prepared. Tests that change the data afterwards call it
    // again, and the screen is then built anew.
    void Enter() {
        LoadScene("conclusion");
        Frames();
    }

    static ConclusionControl& Screen() { return Get<ConclusionControl>("Conclusion"); }
    static std::string Text(std::string_view column) {
        return Get<Wrapped>(std::string("Conclusion/Stats/") + std::string(column)).Text();
    }
    static ConclusionData& Data() { return Session().Conclusion(); }
};

TEST_F(ConclusionTest, ARecordSplitsAfterItsLastColon) {
    Enter();
    // The last argument picks the column, 0 for left and 1 for right, and each record adds one
    // line to its labels and one to its values. Here the cut falls after the colon and its space,
    // giving "Days below ground: " and "12".
    Screen().AddRecord("Days below ground: {0}", {"12"}, 0);
    Screen().AddRecord("Ratio: 3: {0} / {1}", {"2", "7"}, 1);
    // Without a colon the cut falls after the first letter: "N" and "o colon 5".
    Screen().AddRecord("No colon {0}", {"5"}, 0);
    // With nothing after the colon the value is an empty line, which keeps labels and values level
    // with each other.
    Screen().AddRecord("Ends in a colon:", {"5"}, 1);
    // An empty text adds no line at all, and neither does a record without values, as the next
    // call shows.
    Screen().AddRecord("", {"5"}, 0);
    Screen().AddRecord("Nothing: {0}", {}, 0);
    // Letters of more than one byte are cut whole.
    Screen().AddRecord("日数 {0}", {"3"}, 0);
    // The wide space after the colon stays with the label, as the plain space does.
    Screen().AddRecord("外出:\u3000{0}", {"4"}, 1);
    EXPECT_EQ(Text("LeftLabels"), "Days below ground: \nN\n日\n");
    EXPECT_EQ(Text("LeftValues"), "12\no colon 5\n数 3\n");
    EXPECT_EQ(Text("RightLabels"), "Ratio: 3: \nEnds in a colon:\n外出:\u3000\n");
    EXPECT_EQ(Text("RightValues"), "2 / 7\n\n4\n");
}

TEST_F(ConclusionTest, AShelterGameListsItsStatisticsAndARunAloneNone) {
    Play(EGameType::FULL);
    Session().SetGotToBunker(true);
    // The closing 2 comes back as the fourth value on the left, below the days, the water and the
    // soup.
    Data().FillFinalConclusionData(true, false, false, false, EGameResolution::NONE, 2);
    Data().SetDaysSurvived(14);
    Data().SetExpeditionCount(5);
    Data().SetSuccessfulExpeditions(3);
    Data().AddSurvivingChar("dad");
    Enter();
    EXPECT_EQ(Text("LeftValues"), "14\n0\n0\n2\n");
    // Successful expeditions stand before the slash and all expeditions after it.
    EXPECT_THAT(Text("RightValues"), testing::HasSubstr("3 / 5\n"));
    EXPECT_TRUE(Get<UiImage>("Conclusion/Father").IsSwitchedOn());
    EXPECT_FALSE(Get<UiImage>("Conclusion/Mother").IsSwitchedOn());
    // The father alone came up: the headline does not say all of us.
    EXPECT_EQ(Get<Wrapped>("Conclusion/Headline").Text(),
              "WE CAME UP BLINKING INTO THE DAYLIGHT, AND THE KETTLE STILL WORKED.");

    // The numbers set above are not cleared here, so the empty column comes from the kind of game
    // and not from missing data.
    Play(EGameType::SCAVENGE);
    Enter();
    EXPECT_EQ(Text("LeftLabels"), "");
    EXPECT_EQ(ConclusionControl::KindWord(), "scavenge");
    EXPECT_EQ(ConclusionControl::JingleName(), "JingleDeath");
}

TEST_F(ConclusionTest, WaterAndSoupAreWrittenAsPlainNumbersOfUpToSevenDigits) {
    const struct {
        float water, soup;
        const char* values;
    } cases[] = {
        {12.25f, 4.75f, "12.25\n4.75\n"},
        {3, 0, "3\n0\n"},
        {2.6f, 0.1f, "2.6\n0.1\n"},
        {1234567.9f, 0.3333333f, "1234568\n0.3333333\n"},
    };
    Play(EGameType::FULL);
    for (const auto& c : cases) {
        Data().SetWaterConsumed(c.water);
        Data().SetFoodConsumed(c.soup);
        Enter();
        // The leading 0 is the days survived, which this test leaves unset; more lines may follow
        // the soup.
        EXPECT_THAT(Text("LeftValues"), testing::StartsWith(fmt::format("0\n{}", c.values)))
            << c.water << " " << c.soup;
    }
}

TEST_F(ConclusionTest, TheOutcomeAndTheJingleFollowHowTheGameEnded) {
    struct Case {
        EGameType type;
        bool gotToBunker, alive, goalFailed, goalAchieved, absence;
        EGameResolution resolution;
        const char* survivor;
        const char* outcome;
        const char* jingle;
    };
    using enum EGameType;
    using R = EGameResolution;
    // In a full game "alive" needs the shelter reached and no failed goal, whatever the alive flag
    // says, as the second and fourth rows show. The survival challenge wins without the shelter
    // flag. ROCKET, RAIDERS and CATS each bring their own jingle; under NONE an absence or an
    // achieved goal picks it, and JingleDeath is left for the rest.
    const Case cases[] = {
        {FULL, true, true, false, false, false, R::NONE, "dad", "alive", "JingleDeath"},
        {FULL, false, true, false, false, false, R::NONE, "dad", "dead", "JingleDeath"},
        {FULL, true, true, false, true, false, R::ROCKET, "dad", "alive", "JingleDoc"},
        {FULL, true, true, true, false, false, R::RAIDERS, "dad", "dead", "JingleRaiders"},
        {SURVIVAL, true, true, false, false, true, R::NONE, "", "absence", "JingleAbsence"},
        {CHALLENGE_SURVIVAL, false, true, false, true, false, R::NONE, "mom", "win", "JingleArmy"},
        {CHALLENGE_SCAVENGE, false, true, false, true, false, R::NONE, "", "fail", "JingleArmy"},
        {FULL, true, false, true, false, false, R::NONE, "", "dead", "JingleDeath"},
        {FULL, true, true, false, true, false, R::CATS, "dad", "alive", "JingleCat"},
    };
    for (const Case& c : cases) {
        Play(c.type);
        Session().SetGotToBunker(c.gotToBunker);
        // Cleared for each row, so that no survivor from the row before can sway the outcome.
        Data().ClearConclusionData();
        Data().FillFinalConclusionData(c.alive, c.goalFailed, c.goalAchieved, c.absence, c.resolution, 0);
        // An empty name in the table means that nobody is added.
        if (*c.survivor) Data().AddSurvivingChar(c.survivor);
        EXPECT_EQ(ConclusionControl::OutcomeWord(), c.outcome) << static_cast<int>(c.type) << c.outcome;
        EXPECT_EQ(ConclusionControl::JingleName(), c.jingle) << static_cast<int>(c.type) << c.outcome;
    }
}

TEST_F(ConclusionTest, ARunLostUpstairsTakesTheHeadlineOfItsKindAndOutcome) {
    struct Case {
        EGameType type;
        ECharacter parent;
        bool gotToBunker;
        const char* headline;  // its start
    };
    using enum EGameType;
    // The first and fifth rows differ only in gotToBunker, and that alone turns the headline. The
    // first two differ only in the parent, which changes nothing.
    const Case cases[] = {
        {FULL, ECharacter::DAD, false, "IT DID NOT END WELL."},
        {FULL, ECharacter::MOM, false, "IT DID NOT END WELL."},
        {SCAVENGE, ECharacter::DAD, false, "THE TIME RAN OUT"},
        {CHALLENGE_SCAVENGE, ECharacter::MOM, false, "NOT THIS TIME."},
        {FULL, ECharacter::DAD, true, "WE CAME UP BLINKING"},
        {CHALLENGE_SURVIVAL, ECharacter::DAD, false, "NOT THIS TIME."},
    };
    for (const Case& c : cases) {
        Play(c.type);
        Session().SetCharacter(c.parent);
        Session().SetGotToBunker(c.gotToBunker);
        Data().ClearConclusionData();
        // The alive flag is true in each row, so a lost run is told by the shelter flag and not by
        // this one.
        Data().FillFinalConclusionData(true, false, false, false, EGameResolution::NONE, 0);
        Enter();
        EXPECT_THAT(Get<Wrapped>("Conclusion/Headline").Text(), testing::StartsWith(c.headline))
            << static_cast<int>(c.type) << " " << c.gotToBunker;
    }
}

TEST_F(ConclusionTest, WithoutASetupItIsAFullGameWithoutStatistics) {
    Session().SetSetup(nullptr);
    Enter();
    EXPECT_EQ(ConclusionControl::KindWord(), "full");
    EXPECT_EQ(Text("RightLabels"), "");
}

TEST_F(ConclusionTest, AKeyAfterTheIrisOpensLeavesForTheMenuOnce) {
    Play(EGameType::FULL);
    Enter();
    const CircleFader& iris = Get<CircleFader>("Iris/CircleFader");
    // The key goes down while the iris is still opening and stays down until the scene has begun
    // to close.
    Input::PostKey(Key::Space, true);
    Wait(1);
    EXPECT_GT(iris.Radius(), 0.5f) << "the opening iris ignores keys";
    Wait(1);
    EXPECT_LT(iris.Radius(), 1) << "the key still held closes it";
    EXPECT_EQ(Scene::Name(), "conclusion");
    Input::PostKey(Key::Space, false);
    Wait(4);
    EXPECT_EQ(Scene::Name(), "main_menu");
}

TEST_F(ConclusionTest, TheWayBackShowsAndATapCountsOnlyOnceTheIrisHasOpenedOnAReadableEnding) {
    Play(EGameType::FULL);
    Enter();
    const Wrapped& hint = Get<Wrapped>("Conclusion/Tap");
    const Wrapped& shadow = Get<Wrapped>("Conclusion/TapShadow");
    // A quick tap while the iris opens is lost, and the line that offers the way back is not there to invite it.
    for (int frame = 0; CircleFader::IsActive(); ++frame) {
        // The bound turns an iris that never finishes into a failure instead of an endless loop.
        ASSERT_LT(frame, 600) << "the iris never opened";
        EXPECT_FALSE(hint.IsSwitchedOn()) << "frame " << frame;
        EXPECT_FALSE(shadow.IsSwitchedOn()) << "frame " << frame;
        // This tap uses the same point as the one that later leaves the screen, so only the moment
        // differs.
        if (frame == 20) Tap({200, 200});
        Frames();
    }
    EXPECT_EQ(Scene::Name(), "conclusion");
    // By then the headline and its card are wholly up.
    EXPECT_FLOAT_EQ(Get<Wrapped>("Conclusion/Headline").GetColor().a, 1);
    EXPECT_FLOAT_EQ(Get<UiImage>("Conclusion/HeadlineCard").GetColor().a, 1);
    Wait(0.5f);
    EXPECT_TRUE(hint.IsSwitchedOn());
    EXPECT_FLOAT_EQ(hint.GetColor().a, 1);
    // The light words come up with their dark shadow, which keeps them readable over the hill.
    EXPECT_TRUE(shadow.IsSwitchedOn());
    EXPECT_EQ(shadow.Text(), hint.Text());
    EXPECT_GT(shadow.GetColor().a, 0.5f);
    // A hint of lightness 0.8 would need a shadow below 0.2.
    EXPECT_LT(Lightness(shadow.GetColor()) * 4, Lightness(hint.GetColor())) << "a shadow darker than its words";
    Tap({200, 200});
    Wait(4);
    EXPECT_EQ(Scene::Name(), "main_menu");
}

}  // namespace
