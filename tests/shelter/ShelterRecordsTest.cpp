/*
 * Plays runs from the descent to their end and checks the records and achievements kept in the
 * player's profile. Who came down is set before `EnterShelter`, and time must pass before the
 * records are read.
 */
#include "data/Tags.h"
#include "tests/shelter/support/ShelterGameTest.h"

namespace {

class ShelterRecordsTest : public ShelterGameTest {
protected:
    static int Record(std::string_view name) { return Player().GetRecord<int>(name); }
};

}  // namespace

TEST_F(ShelterRecordsTest, ARunThatSavedTheSonButNotTheParentCountsASacrifice) {
    SetUpRun({"son", "food"});
    Session().SetGotToBunker(false);
    EnterShelter();
    Wait(5);
    // Nobody who leads the family came down, so the game is over at once.
    EXPECT_TRUE(Control().HasEnded());
    EXPECT_EQ(Record("SonRescued"), 1);
    EXPECT_EQ(Record("MomRescued"), 0);
    EXPECT_EQ(Record("Sacrifice"), 1);
    // Of the family the son alone is down, so the three others count as lost.
    EXPECT_EQ(Record("NukePerished"), 3);
    EXPECT_FALSE(Player().IsAchievementUnlocked(Tags::ACH_FAMILY_GUY));
    EXPECT_EQ(Record(Tags::RECORD_TOTAL_SURVIVAL), 1);
}

TEST_F(ShelterRecordsTest, TheWholeFamilyDownAndTheLongestStayOnlyGrows) {
    Player().SetRecord(Tags::RECORD_LONGEST_SURVIVAL, 5);
    SetUpFamilyRun();
    EnterShelter();
    WaitForMorning();
    EXPECT_TRUE(Player().IsAchievementUnlocked(Tags::ACH_FAMILY_GUY));
    EXPECT_EQ(Record("NukePerished"), 0);
    EXPECT_EQ(Record("SurvivalCount"), 1);
    Control().ForceEnd(EGameResolution::RAIDERS, "");
    Wait(6);
    // This run ends after the first morning, short of the 5 days set beforehand, so the longer
    // stay must remain.
    EXPECT_EQ(Record(Tags::RECORD_LONGEST_SURVIVAL), 5);
    EXPECT_EQ(Record(Tags::RECORD_PERISHED_SURVIVAL), 1);
    EXPECT_FALSE(Player().IsAchievementUnlocked(Tags::ACH_DEAD));
}
