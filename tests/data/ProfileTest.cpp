/*
 * Drives the player's profile through its records, achievements, unlockable hats and challenge
 * results, and checks what is stored and what is reported outside. A fake games service takes the
 * place of the platform's and writes down each report as text. The fixture installs it, writes one
 * hat and a table of two achievements as content, and then builds the Services template with its
 * profile pointed at that table. Most checks read a value back through Player() or compare the
 * list of reports in order.
 */
#include <gmock/gmock.h>

#include "data/GlobalTools.h"
#include "engine/services/Analytics.h"
#include "engine/services/GamesService.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Format.h"
#include "tests/data/support/ServicesTest.h"

using testing::ElementsAre;

namespace {

// Counts as signed in throughout, so reports are not held back for want of a user. The callbacks
// are left uncalled, so nothing here may wait for an answer.
struct ListeningService : engine::GamesService {
    bool HasLocalUser() const override { return true; }
    bool IsSignedIn() const override { return true; }
    void ReportProgress(const std::string& id, double percent, ResultCallback) override {
        heard.push_back(fmt::format("{} {}", id, percent));
    }
    void ReportScore(const std::string& id, std::int64_t score, ResultCallback) override {
        heard.push_back(fmt::format("{} {}", id, score));
    }

    std::vector<std::string> heard;
};

class ProfileTest : public ServicesTest {
protected:
    ProfileTest() {
        engine::ProvideService<engine::GamesService>(std::make_unique<ListeningService>());
        WriteContent("resources/DLC/Unlocks/TestHat.yaml", R"(
{type: GameUnlock, _id: test_hat, _type: PERK, _targets: [dad, parrot], _parameters: [{Id: showhair, Val: "TRUE"}]})");
        WriteContent("resources/Test/Achievements.yaml", R"(
{type: TextCollection, _texts: [{_text: ACH_CAT, _params: [lang_JA, lang_EN, paw, "1"]}, {_text: ACH_RICK}]})");
        Build(R"(
- name: Services
  template: Services
  overrides: {Settings: {components: {Settings: {_profile: {_achievements: Test/Achievements}}}}})");
    }

    static const std::vector<std::string>& Heard() {
        // The cast holds because the constructor has provided a ListeningService under this
        // interface.
        return static_cast<ListeningService&>(engine::Service<engine::GamesService>()).heard;
    }
};

}  // namespace

TEST_F(ProfileTest, RecordsAddByTheirTypeAndAreOnDiskAtOnce) {
    for (int twice = 0; twice < 2; ++twice) {
        // Two additions make 4,000,000,000, which does not fit 32 bits and wraps to 4,000,000,000
        // - 4,294,967,296 = -294,967,296.
        Player().AddRecord("count", 2'000'000'000);
        Player().IncrementRecord("time", 12.5f);
        Player().AddRecord("text", "ha");
    }
    // A second Preferences object sees only what has been stored, not what the profile holds in
    // memory.
    const engine::Preferences onDisk;
    EXPECT_EQ(onDisk.GetInt("count"), -294'967'296);
    EXPECT_EQ(onDisk.GetFloat("time"), 25);
    EXPECT_EQ(onDisk.GetString("text"), "haha");
    EXPECT_TRUE(Player().RecordChange());
}

TEST_F(ProfileTest, FlagsAreDigitsThatAreSetOnce) {
    // Flag n is the decimal digit worth 10^n: flags 2, 0 and 9 give 100 + 1 + 1,000,000,000 =
    // 1,000,000,101. The second 2 adds nothing, and 10 and -1 lie outside the ten digits of an int
    // and are ignored.
    for (const int flag : {2, 2, 0, 9, 10, -1}) Player().AddRecordBitfield("flags", flag);
    Player().SetRecordBitfield("flags", 10);
    EXPECT_TRUE(Player().TestRecordBitfieldValue("flags", 1'000'000'101));
    EXPECT_TRUE(Player().TestRecordBitfield("flags", 9));
    EXPECT_FALSE(Player().TestRecordBitfield("flags", 1));
    EXPECT_FALSE(GlobalTools::TestBitfield(0, -1));
    // Setting flags leaves RecordChange false, unlike the additions in the test before.
    EXPECT_FALSE(Player().RecordChange());
}

TEST_F(ProfileTest, ProgressIsReportedHalfWayAndAtTheEnd) {
    std::vector<int> records;
    // The goal is 10. The sum runs 3, 6, 7, 11: 6 is the first past half and reports 60, 7 reports
    // nothing new, and 11 is reported as 100, not 110. The final 9 is no longer added.
    for (const int cans : {3, 3, 1, 4, 9})
        records.push_back(Player().ProgressAchievement(Tags::ACH_10_SOUP, "SoupCount", cans, 10));
    Player().UnlockAchievement(Tags::ACH_10_SOUP);

    EXPECT_THAT(records, ElementsAre(3, 6, 7, 11, 11));
    EXPECT_THAT(Heard(), ElementsAre("achievement.10_soup 60", "achievement.10_soup 100", "achievement.10_soup 100"));
    const std::string analytics = ReadData(engine::Analytics::LOG_FILE).value();
    // The games service hears of the end twice, but the analytics log has a single line for it.
    EXPECT_THAT(engine::SplitLines(analytics), ElementsAre(testing::HasSubstr("ACH_10_SOUP")));

    Player().SetRecord("ItemsCollected", 5);
    // With true as the last argument the amount replaces the record: the answer is 2, not 5 + 2 =
    // 7.
    EXPECT_EQ(Player().ProgressAchievement(Tags::ACH_ALL_ITEMS, "ItemsCollected", 2, 14, false, true), 2);
}

TEST_F(ProfileTest, ADifficultyNeedsAllThreeGameTypesWon) {
    Profile::TryToUnlockDifficultyAchievements(EGameDifficulty::HARD, EGameType::FULL);
    Profile::TryToUnlockDifficultyAchievements(EGameDifficulty::HARD, EGameType::SURVIVAL);
    Profile::TryToUnlockDifficultyAchievements(EGameDifficulty::EASY, EGameType::SCAVENGE);
    // Each game type has a digit of its own in the record of its difficulty. FULL and SURVIVAL
    // have set two of them here; the EASY win went elsewhere and does not help HARD.
    EXPECT_EQ(Player().GetRecord<int>("HardModesDone"), 10100);
    EXPECT_TRUE(Heard().empty());
    Profile::TryToUnlockDifficultyAchievements(EGameDifficulty::HARD, EGameType::SCAVENGE);
    EXPECT_THAT(Heard(), ElementsAre("achievement.hard 100"));
}

TEST_F(ProfileTest, TheListOfAchievementsGivesTextsAndStates) {
    // The four _params are name, description, icon and highest progress, in this order. With true
    // the first two are looked up as localized texts; with false the key itself comes back, as in
    // "lang_JA".
    const auto cat = Player().GetAchievementData(0, true).value();
    EXPECT_EQ(std::tuple(cat.code, cat.name, cat.description, cat.icon, cat.progressMax),
              std::tuple("ACH_CAT", "日本語", "English", "paw", "1"));
    EXPECT_EQ(Player().GetAchievementData("ACH_CAT", false)->name, "lang_JA");
    // The table has two entries, so index 2 is past its end and gives an empty result.
    EXPECT_FALSE(Player().GetAchievementData(2, true));

    Player().UnlockAchievements(true);
    Player().LockAchievement("ACH_CAT");
    EXPECT_THAT(Player().GetUnlockedAchievements(), ElementsAre("ACH_RICK"));
}

TEST_F(ProfileTest, AHatIsWornOnlyWhileItIsAvailable) {
    Player().SetUnlockAvailable("no_such_hat", true);
    EXPECT_FALSE(Player().IsUnlockAvailable("no_such_hat"));

    Player().SetUnlockAvailable("test_hat", true);
    const Profile::Unlocks unlocks = Player().GetUnlocks(EGameUnlockType::PERK, "parrot");
    ASSERT_EQ(unlocks.size(), 1u);
    EXPECT_TRUE(unlocks[0]->Unlocked());
    // The content says "TRUE" in capitals, and it still reads as a boolean.
    EXPECT_EQ(unlocks[0]->GetParameterBool("showhair"), true);

    // The hat names dad and parrot as its targets, so the cat's choice is not taken.
    for (const char* wearer : {"dad", "cat"}) Player().SetCurrentHat(wearer, "test_hat");
    EXPECT_EQ(Player().GetCurrentHat("dad"), "test_hat");
    EXPECT_FALSE(Player().GetCurrentHat("cat"));
    // Withdrawing the hat is enough to take it off; nobody has to clear the current hat first.
    Player().SetUnlockAvailable("test_hat", false);
    EXPECT_FALSE(Player().GetCurrentHat("dad"));
}

TEST_F(ProfileTest, AChallengeKeepsAndReportsOnlyItsBestResult) {
    EXPECT_FALSE(Player().GetChallengeCompletionData("dash"));
    int day = 10;
    // The days run from 10 to 13 along with the times. Only 0.5 and 0.0625 beat what came before,
    // so two scores go out, in thousandths, while the counter of finished runs still reaches 4.
    for (const float time : {0.5f, 0.75f, 0.0625f, 0.3f})
        Player().CompleteScavengeChallenge("dash", time, {2022, 8, day++}, "dash_board");

    EXPECT_THAT(Heard(), ElementsAre("dash_board 500", "dash_board 62"));  // 62.5 rounds to the even side
    EXPECT_EQ(Player().GetRecord<int>("dashDone"), 4);
    EXPECT_EQ(Player().GetChallengeCompletionData("dash")->time, 0.0625f);
    // The date belongs to the best run, the third, not to the latest. The weekday was not passed
    // in and is worked out from the date: 5 is a Friday, counted from Sunday as 0.
    EXPECT_EQ(Player().GetChallengeCompletionData("dash")->date,
              (engine::DateTime{.year = 2022, .month = 8, .day = 12, .weekday = 5}));

    // The date is kept as one number, yyyymmdd. 20220230 would be the 30th of February, and
    // 2147483647 would have month 36, so these give an empty date and not an invented one.
    for (const int noDate : {0, -5, 20220230, 2147483647}) {
        Player().SetRecord("dashDoneDate", noDate);
        EXPECT_EQ(Player().GetChallengeCompletionData("dash")->date, engine::DateTime());
    }
}
