/*
 * Checks sign-in, achievements, leaderboards and saved games as two devices of one player see
 * them. Phone and tablet each have a GamesService of their own, but both work on the one
 * CloudFolder that the fixture provides, so what one reports the other can load. A service queues
 * its answers until DeliverAnswers is called; Phone does this by hand, while in a scene the
 * GamesDispatcher component does it. SignIn also activates the catalogue and comes before the
 * other calls, except where a test wants them refused. Lists and notices are read back from the
 * shared ServiceScreen.
 */
#include "engine/services/GamesService.h"

#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/render/SpriteSheet.h"
#include "engine/services/CloudFolder.h"
#include "engine/services/ServiceScreen.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

using namespace std::literals;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using Status = SavedGameStatus;

// The third value of "sprint" turns its order round: its lowest score is the best, where "days"
// and "cans" keep the highest.
const GamesCatalogue CATALOGUE{.savedGames = true,
                               .achievements = {{"soup", "Soup Kitchen"}, {"cat", "Cat Person"}, {"map", "Lost"}},
                               .leaderboards = {{"days", "Days"}, {"sprint", "Sprint", true}, {"cans", "Cans"}}};

// Built from CATALOGUE, which has to stand above it: globals of one source file are initialised
// from top to bottom.
const GamesCatalogue JAPANESE_CATALOGUE = [] {
    GamesCatalogue catalogue = CATALOGUE;
    // The achievements pattern names the total before the count, so the places must be filled by
    // number and not by order. The range pattern lacks its last brace on purpose, for the
    // leaderboard test.
    catalogue.words = {.achievements = "実績：{1}個中{0}個",
                       .progress = "{0} %",
                       .locked = "未解除",
                       .unlocked = "解除済み",
                       .leaderboards = "ランキング",
                       .noScore = "記録なし",
                       .scoreRange = "{0}～{1",
                       .close = "閉じる"};
    return catalogue;
}();

/// One device of the player, whose calls return the service's answers.
struct Phone {
    GamesService service;

    // Makes a call that answers later look like one that returns. The callback must not run inside
    // the call itself; DeliverAnswers then runs it, and its arguments come back as a tuple. If no
    // answer came, value() throws and the test fails. The callback writes to a local variable, so
    // the answer has to arrive before this returns.
    template <class... Results, class Ask>
    std::tuple<Results...> Await(Ask ask) {
        std::optional<std::tuple<Results...>> answer;
        ask([&](Results... results) { answer.emplace(results...); });
        EXPECT_FALSE(answer) << "answered inside the call";
        service.DeliverAnswers();
        return answer.value();
    }

    bool SignIn(const GamesCatalogue& catalogue = CATALOGUE) {
        // Activating again replaces the catalogue, which lets a test change the words by signing
        // in a second time.
        service.Activate(catalogue);
        return std::get<bool>(Await<bool>([&](auto done) { service.SignIn(done); }));
    }
    bool Progress(const std::string& id, double percent) {
        return std::get<bool>(Await<bool>([&](auto done) { service.ReportProgress(id, percent, done); }));
    }
    bool Score(const std::string& id, std::int64_t score) {
        return std::get<bool>(Await<bool>([&](auto done) { service.ReportScore(id, score, done); }));
    }
    std::vector<AchievementState> Achievements() {
        return std::get<0>(Await<std::vector<AchievementState>>([&](auto done) { service.LoadAchievements(done); }));
    }
    std::tuple<Status, SavedGame> Open(const std::string& name) {
        return Await<Status, SavedGame>([&](auto done) { service.OpenSavedGame(name, done); });
    }
    SavedGame Opened(const std::string& name) { return std::get<SavedGame>(Open(name)); }
    std::tuple<Status, std::string> Read(const SavedGame& game) {
        return Await<Status, std::string>([&](auto done) { service.ReadSavedGame(game, done); });
    }
    Status Commit(const SavedGame& game, const std::string& bytes) {
        // The description holds a leading space and a line break; opened again it reads " Day 3",
        // the break turned into a space and the space kept.
        return std::get<Status>(
            Await<Status, SavedGame>([&](auto done) { service.CommitSavedGame(game, " Day\n3", bytes, done); }));
    }
};

class GamesServiceTest : public WorldTest {
protected:
    // Provided before any test body runs, so both devices, and the service that a test takes from
    // Service, find this folder inside the temporary one.
    GamesServiceTest() { ProvideService(std::make_unique<CloudFolder>(folder.Path() / "cloud")); }

    TempFolder folder;
    Phone phone;
    Phone tablet;
};

TEST_F(GamesServiceTest, AnswersWaitForADispatcherAndOneThatThrowsStopsNoOther) {
    GamesService& service = Service<GamesService>();
    EXPECT_FALSE(service.HasLocalUser());
    service.Activate(CATALOGUE);
    // Asked for ahead of the sign-in, so its exception would keep the sign-in's answer from
    // arriving if one failure stopped the rest.
    service.ReportScore("days", 1, [](bool) { throw std::runtime_error("spilt soup"); });
    service.SignIn({});
    // No dispatcher is in the scene yet, so frames alone deliver nothing and the sign-in stays
    // open.
    Frames(2);
    EXPECT_FALSE(service.IsSignedIn());

    LogCapture log;
    Build("- {name: Services, components: {GamesDispatcher: {}}}");
    Frames(1);
    // Activating once more does not sign the player out.
    service.Activate(CATALOGUE);
    EXPECT_TRUE(service.IsSignedIn());
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("spilt soup")));
}

TEST_F(GamesServiceTest, NothingWorksWhenTheSignInFails) {
    // A plain file where the cloud folder should be keeps the folder from being made, and so the
    // sign-in fails.
    folder.Write("cloud", "a file in the folder's place");
    EXPECT_FALSE(phone.SignIn());
    EXPECT_FALSE(phone.Progress("soup", 100));
    EXPECT_FALSE(phone.Score("days", 3));
    EXPECT_THAT(phone.Achievements(), IsEmpty());
    EXPECT_EQ(std::get<Status>(phone.Open("save")), Status::NotSignedIn);
}

TEST_F(GamesServiceTest, AchievementsReachTheOtherDeviceLockedOnesIncludedAndNeverGoBack) {
    ASSERT_TRUE(phone.SignIn() && tablet.SignIn());
    // Progress ends at 100, so 130 is stored as 100. The tablet's later 20 is accepted too, but
    // leaves the higher value standing.
    EXPECT_TRUE(phone.Progress("soup", 130));
    EXPECT_TRUE(phone.Progress("cat", 40.5));
    EXPECT_TRUE(tablet.Progress("soup", 20));

    EXPECT_THAT(tablet.Achievements(),
                ElementsAre(FieldsAre("soup", true, 100), FieldsAre("cat", false, 40.5), FieldsAre("map", false, 0)));
    tablet.service.ShowAchievements();
    EXPECT_EQ(Service<ServiceScreen>().Title(), "Achievements: 1 of 3");
    EXPECT_THAT(Service<ServiceScreen>().Rows(),
                ElementsAre(FieldsAre("Soup Kitchen", "Unlocked", true, _), FieldsAre("Cat Person", "40%", false, _),
                            FieldsAre("Lost", "Locked", false, _)));
    EXPECT_EQ(Service<ServiceScreen>().Buttons().at(0).text, "Close");

    // The progress lies in the cloud folder and not in the catalogue, so the same rows come back
    // in other words.
    ASSERT_TRUE(tablet.SignIn(JAPANESE_CATALOGUE));
    tablet.service.ShowAchievements();
    EXPECT_EQ(Service<ServiceScreen>().Title(), "実績：3個中1個");
    EXPECT_THAT(Service<ServiceScreen>().Rows(),
                ElementsAre(FieldsAre("Soup Kitchen", "解除済み", true, _), FieldsAre("Cat Person", "40 %", false, _),
                            FieldsAre("Lost", "未解除", false, _)));
    EXPECT_EQ(Service<ServiceScreen>().Buttons().at(0).text, "閉じる");
}

TEST_F(GamesServiceTest, AnUnlockIsAnnouncedOverTheGameOnceWithItsBadgeAndTheListShowsTheBadges) {
    // The sheet needs no texture, as the test compares the sheet and the sprite's name and draws
    // nothing.
    const auto badges = std::make_shared<SpriteSheet>(
        "", nullptr, std::vector<Sprite>{{"badge_soup", {0, 0, 0.5f, 0.5f}, {64, 64}}, {"badge_cat", {}, {64, 64}}});
    GamesCatalogue catalogue = CATALOGUE;
    catalogue.achievements[0].badge = {badges, "badge_soup"};
    catalogue.achievements[1].badge = {badges, "badge_cat"};
    catalogue.words.unlockedNotice = "Badge earned";
    ASSERT_TRUE(phone.SignIn(catalogue));
    const ServiceScreen& screen = Service<ServiceScreen>();

    EXPECT_TRUE(phone.Progress("soup", 50));
    EXPECT_EQ(screen.CurrentNotice(), nullptr) << "half way is no unlock";
    EXPECT_TRUE(phone.Progress("soup", 100));
    EXPECT_TRUE(phone.Progress("soup", 100));  // as the game reports a finished progress twice
    EXPECT_TRUE(phone.Progress("cat", 100));
    ASSERT_NE(screen.CurrentNotice(), nullptr);
    EXPECT_THAT(*screen.CurrentNotice(), FieldsAre("Badge earned", "Soup Kitchen", FieldsAre(badges, "badge_soup")));
    // Notices are shown one at a time, each for NOTICE_SECONDS; the extra tenth makes sure that
    // the first has run out.
    Wait(ServiceScreen::NOTICE_SECONDS + 0.1f);
    ASSERT_NE(screen.CurrentNotice(), nullptr);
    EXPECT_EQ(screen.CurrentNotice()->title, "Cat Person") << "each in its turn, and the soup's once";
    Wait(ServiceScreen::NOTICE_SECONDS + 0.1f);
    EXPECT_EQ(screen.CurrentNotice(), nullptr);

    phone.service.ShowAchievements();
    EXPECT_THAT(screen.Rows(), ElementsAre(FieldsAre("Soup Kitchen", "Unlocked", true, FieldsAre(badges, "badge_soup")),
                                           FieldsAre("Cat Person", "Unlocked", true, FieldsAre(badges, "badge_cat")),
                                           FieldsAre("Lost", "Locked", false, FieldsAre(nullptr, ""))));
}

TEST_F(GamesServiceTest, LeaderboardsKeepTheBestScoreWhicheverWayTheyCount) {
    ASSERT_TRUE(phone.SignIn());
    // The last name is not in the catalogue and holds characters that are awkward in a file name.
    // Its direction is unknown, so its row shows both the lowest and the highest score.
    for (const std::string board : {"days", "sprint", "a/b %"}) {
        // The last score is the best in neither direction, so a board that kept the latest would
        // show 9. The second does not fit in 32 bits.
        for (const std::int64_t score : {12LL, 5'000'000'000LL, 7LL, 9LL}) EXPECT_TRUE(phone.Score(board, score));
    }
    phone.service.ShowLeaderboards();
    EXPECT_EQ(Service<ServiceScreen>().Title(), "Leaderboards");
    EXPECT_THAT(Service<ServiceScreen>().Rows(),
                ElementsAre(FieldsAre("Days", "5000000000", true, _), FieldsAre("Sprint", "7", true, _),
                            FieldsAre("Cans", "No score", false, _), FieldsAre("a/b %", "7 to 5000000000", true, _)));

    // A translator's slip in a pattern shows as it stands.
    ASSERT_TRUE(phone.SignIn(JAPANESE_CATALOGUE));
    phone.service.ShowLeaderboards();
    EXPECT_EQ(Service<ServiceScreen>().Title(), "ランキング");
    EXPECT_THAT(Service<ServiceScreen>().Rows(),
                ElementsAre(FieldsAre("Days", "5000000000", true, _), FieldsAre("Sprint", "7", true, _),
                            FieldsAre("Cans", "記録なし", false, _), FieldsAre("a/b %", "7～{1", true, _)));
}

TEST_F(GamesServiceTest, ASavedGameTravelsWithItsExactTimeUntilItIsDeleted) {
    ASSERT_TRUE(phone.SignIn() && tablet.SignIn());
    // A name that was never saved opens without an error; the earliest possible time marks it as
    // new, and reading it gives no bytes.
    EXPECT_EQ(phone.Opened("save").lastModified, Clock::TimePoint::min());
    EXPECT_THAT(phone.Read(phone.Opened("save")), FieldsAre(Status::Success, ""));

    // The s suffix keeps the zero byte, at which a plain literal would end. The line ends and the
    // 0xff byte show that nothing is translated, and the second round that a save may be empty.
    for (const std::string& bytes : {"\n\0\xff can\r\n"s, ""s}) {
        Frames(1);
        EXPECT_EQ(phone.Commit(phone.Opened("save"), bytes), Status::Success);
        EXPECT_THAT(tablet.Opened("save"), FieldsAre("save", true, Clock::Now(), " Day 3"));
        EXPECT_THAT(tablet.Read(tablet.Opened("save")), FieldsAre(Status::Success, bytes));
    }

    tablet.service.DeleteSavedGame(tablet.Opened("save"));
    EXPECT_EQ(phone.Opened("save").lastModified, Clock::TimePoint::min());
}

TEST_F(GamesServiceTest, AnUnreadableSaveIsAFailureAndIsNotWrittenOver) {
    ASSERT_TRUE(phone.SignIn());
    // This is the file in which the save would be kept, with content that is no valid entry.
    folder.Write("cloud/saves/save.entry", "scrambled");

    const auto [status, game] = phone.Open("save");
    EXPECT_EQ(status, Status::StorageError);
    // The game that comes with a failed opening is not open, so committing to it is refused and
    // the bytes on disk survive.
    EXPECT_EQ(phone.Commit(game, "new"), Status::NotOpen);
    EXPECT_EQ(folder.Read("cloud/saves/save.entry"), "scrambled");
}

TEST_F(GamesServiceTest, AWriteThatFailsSaysSo) {
    ASSERT_TRUE(phone.SignIn());
    const SavedGame game = phone.Opened("save");
    // Plain files take the places of the three folders, so nothing can be written below them. This
    // has to follow the sign-in and the opening, which are meant to succeed.
    for (const char* section : {"cloud/saves", "cloud/scores", "cloud/achievements"}) folder.Write(section, "");

    EXPECT_EQ(phone.Commit(game, "new"), Status::StorageError);
    EXPECT_FALSE(phone.Score("days", 3));
    EXPECT_FALSE(phone.Progress("soup", 100));
}

TEST_F(GamesServiceTest, NoNameLeadsOutOfTheCloudFolder) {
    ASSERT_TRUE(phone.SignIn());
    // The names try the parent folder, a path that climbs two levels and an absolute path. Each
    // has to be stored inside the saves, and List has to return it unchanged; the names stand in
    // byte order, as the list does.
    const std::vector<std::string> names{"", "..", "../../out", (folder.Path() / "out").string()};
    for (const std::string& name : names) EXPECT_EQ(phone.Commit(phone.Opened(name), "x"), Status::Success);
    EXPECT_EQ(Service<CloudFolder>().List("saves"), names);
}

}  // namespace
}  // namespace engine
