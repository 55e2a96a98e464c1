/*
 * Tests the cloud side of the game: the statistics blob, the merging of records, the exchange of
 * saves between devices and the host bridge. Start reboots into a named device and puts in an
 * UnreliableService; Visit enters a scene and lets frames pass, which is where signing in,
 * downloads and uploads take place. The cloud copy outlives a change of device, so one test can
 * play several devices in turn. The clock moves on an hour with every Start, which gives the saves
 * of successive starts different times.
 */
#include <gmock/gmock.h>

#include "data/cloud/CallJavaQ7V.h"
#include "data/cloud/InvokeSocialPlatformLogin.h"
#include "data/cloud/SocialFacade.h"
#include "engine/reflection/Reflection.h"
#include "engine/services/ServiceScreen.h"
#include "tests/data/support/FakeShelter.h"
#include "tests/data/support/ServicesTest.h"
#include "tests/support/LogCapture.h"

using namespace std::string_literals;
using engine::SavedGame;
using engine::SavedGameStatus;

namespace {

enum class Step { None, Open, Read, Commit };

/// The real service, but one step of it fails or throws.
struct UnreliableService : engine::GamesService {
    // With throws set, the exception leaves before any answer is given, so the callback is never
    // called; otherwise the callback gets an error status.
    bool Fails(Step step) const {
        if (step == failing && throws) throw std::runtime_error("the line is down");
        return step == failing;
    }
    void OpenSavedGame(const std::string& name, SavedGameCallback done) override {
        if (Fails(Step::Open)) return Answer(done, SavedGameStatus::StorageError, SavedGame{});
        GamesService::OpenSavedGame(name, done);
    }
    void ReadSavedGame(const SavedGame& game, BytesCallback done) override {
        if (Fails(Step::Read)) return Answer(done, SavedGameStatus::StorageError, ""s);
        GamesService::ReadSavedGame(game, done);
    }
    void CommitSavedGame(const SavedGame& game, const std::string& description, const std::string& bytes,
                         SavedGameCallback done) override {
        if (Fails(Step::Commit)) return Answer(done, SavedGameStatus::StorageError, game);
        GamesService::CommitSavedGame(game, description, bytes, done);
    }

    Step failing = Step::None;
    bool throws = false;
};

struct FakeLoader : engine::Component, ISceneLoader {
    static void Describe(engine::TypeBuilder<FakeLoader>& type) { type.Field("next", &FakeLoader::next); }
    const std::string& NextLevelName() const override { return next; }

    std::string next;
};

class CloudTest : public ServicesTest {
protected:
    CloudTest() {
        engine::Register<FakeLoader>();
        WriteContent("resources/DLC/Unlocks/TestHat.yaml", "{type: GameUnlock, _id: test_hat}");
    }

    /// Starts the game on a device, an hour after the last start.
    void Start(std::string_view device) {
        // The clock is set and the service replaced before StartServices, so the game starts with
        // both in place. The new service has failing and throws at their defaults, so a test must
        // set them after each Start.
        Reboot(device);
        engine::Clock::SetNow(now += std::chrono::hours(1));
        service = static_cast<UnreliableService*>(
            &engine::ProvideService<engine::GamesService>(std::make_unique<UnreliableService>()));
        StartServices();
    }

    void Visit(const std::string& scene) {
        EnterScene(scene);
        Frames(20);
    }

    void SignInOn(std::string_view device) {
        Start(device);
        Visit("loading");
        // An ASSERT in a helper ends only the helper: the test itself goes on after a failed
        // sign-in.
        ASSERT_TRUE(SocialFacade::IsAuthenticated());
    }

    void SaveDay(const std::string& journal) {
        const FakeShelter shelter(journal);
        Session().Save(&shelter);
        Frames(4);
    }

    static std::string SavedDay() {
        FakeShelter shelter;
        if (Session().CanBeLoaded()) Session().Load(&shelter, Tags::SAVEFILE);
        return shelter.journal;
    }

    /// A device downloads only the files that it has uploaded before.
    void Introduce(std::string_view device) {
        SignInOn(device);
        Player().AddRecord("SurvivalCount", 1);
        SaveDay("hello");
        Visit("conclusion");
    }

    const LogCapture log;
    engine::Clock::TimePoint now = *engine::Clock::ParseLocal("2024-03-05T10:20:30");
    UnreliableService* service = nullptr;

    // An error that reaches this log fails the test, even if all the checks in its body hold.
    ~CloudTest() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }
};

}  // namespace

TEST(Statistics, TheBlobIsByteExactAndADamagedOneIsDroppedWhole) {
    const Statistics records = {{"SoupCount", 7}, {"aDoneTime", 1.5f}};
    const std::string first = "\11SoupCount\0\0\0\0\7\0\0\0"s;
    const std::string second = "\11aDoneTime\1\0\0\0\0\0\xC0\x3F"s;
    const std::string head = "\0\0\0\0\2\0\0\0"s;
    EXPECT_EQ(WriteStatistics(records), head + first + second);
    EXPECT_EQ(ReadStatistics(head + first + second), records);

    EXPECT_EQ(ReadStatistics(""), Statistics());
    // Running out after a whole record is accepted, and what was read is kept. In the next check a
    // record whose type is not known reads as one without a value, and the record behind it is
    // still found.
    EXPECT_EQ(ReadStatistics("\0\0\0\0\xFF\xFF\xFF\x7F"s + first), Statistics{records[0]});
    EXPECT_EQ(ReadStatistics(head + "\1x\5\0\0\0"s + first), (Statistics{{"x", std::monostate()}, records[0]}));
    // Cut short within the head or within a record, or with a key twice, a blob gives nothing at
    // all, not even the records that were whole.
    for (const std::string& blob :
         {head.substr(0, 5), head + first + second.substr(0, 16), head + first + first, head + "\xFF\xFF\xFF\xFF\7"}) {
        EXPECT_FALSE(ReadStatistics(blob));
    }
    EXPECT_FALSE(WriteStatistics({records[0], records[0]}));
}

TEST_F(CloudTest, MergingKeepsTheBetterOfEachRecord) {
    Start("phone");
    // Whole numbers keep the higher and times the lower, but a time of zero is no result and loses
    // to 9.0. The last two rows combine digit by digit: 101 and 1001 give 1101, neither the larger
    // nor the sum of 1102.
    const struct {
        const char* key;
        Profile::RecordValue local;
        decltype(Statistic::value) cloud;
        Profile::RecordValue merged;
    } cases[] = {
        {"higher", 12, 20, 20},          {"lower", 25, 20, 25},           {"new", {}, 3, 3},
        {"faster", 31.5f, 28.0f, 28.0f}, {"slower", 20.0f, 28.0f, 20.0f}, {"noResult", 9.0f, 0.0f, 9.0f},
        {"newTime", {}, 4.0f, 4.0f},     {"Zorudidi", 101, 1001, 1101},   {"HardModesDone", 10000, 100, 10100},
    };
    Statistics cloud;
    for (const auto& row : cases) {
        Player().SetRecord(row.key, row.local);
        cloud.push_back({row.key, row.cloud});
    }
    Player().OnLoadStatistics(SavedGameStatus::Success, *WriteStatistics(cloud));
    EXPECT_EQ(Player().GetRecord<int>("new"), 0) << "one record a frame";
    Frames(10);

    for (const auto& row : cases) {
        const bool isInt = std::holds_alternative<int>(row.merged);
        EXPECT_EQ(isInt ? Player().GetRecordObject<int>(row.key) : Player().GetRecordObject<float>(row.key), row.merged)
            << row.key;
    }
}

TEST_F(CloudTest, TwoDevicesExchangeEverythingInBothDirections) {
    Introduce("tablet");
    Introduce("phone");
    Player().SetRecord("LongestSurvival", 40);
    Player().SetUnlockAvailable("test_hat", true);
    Player().CompleteScavengeChallenge("dash", 31.5f, {2024, 3, 5}, "");
    Player().UnlockAchievement(Tags::ACH_DISCO);
    SaveDay("written on the phone");
    Visit("conclusion");

    Start("tablet");
    // The phone's check further down shows that the later sign-in still passes this one on.
    Player().UnlockAchievement(Tags::ACH_CAT);  // before the sign-in
    Visit("loading");
    EXPECT_EQ(Player().GetRecord<int>("LongestSurvival"), 40);
    EXPECT_TRUE(Player().GetUnlock("test_hat")->Unlocked());
    EXPECT_EQ(Player().GetChallengeCompletionData("dash").value().time, 31.5f);
    EXPECT_TRUE(Player().IsAchievementUnlocked(Tags::ACH_DISCO));
    EXPECT_THAT(Player().SocialAchievements(),
                testing::Contains(testing::AllOf(testing::Field(&engine::AchievementState::id, Tags::ACH_DISCO),
                                                 testing::Field(&engine::AchievementState::completed, true))));
    EXPECT_EQ(SavedDay(), "written on the phone");
    Player().SetRecord("TradeCount", 6);
    SaveDay("written on the tablet");
    // This time the way out leads through the main menu instead of the conclusion, and the phone
    // must get the day all the same.
    Visit("shelter");
    Visit("main_menu");

    SignInOn("phone");
    EXPECT_EQ(Player().GetRecord<int>("TradeCount"), 6);
    EXPECT_TRUE(Player().IsAchievementUnlocked(Tags::ACH_CAT));
    EXPECT_EQ(SavedDay(), "written on the tablet");

    // A device that was never introduced gets neither record nor save, although both lie in the
    // cloud.
    SignInOn("stranger");
    EXPECT_EQ(Player().GetRecord<int>("TradeCount"), 0);
    EXPECT_EQ(SavedDay(), "");
}

TEST_F(CloudTest, TheServicesOwnScreensSpeakThePlayersLanguageWithoutItsBreakMarks) {
    WriteData("Settings.dat", "Language=JA\n");
    SignInOn("first");
    const engine::ServiceScreen& screen = engine::Service<engine::ServiceScreen>();
    service->ShowAchievements();
    EXPECT_EQ(screen.Title(), fmt::format("実績：{}個中0個解除", screen.Rows().size()));
    EXPECT_EQ(screen.Rows().at(0).value, "未解除");
    // Rounds up without an extra page when the last one is full: if a page held 10 rows, 20 rows
    // would give 2 and 21 would give 3.
    const std::size_t pages = (screen.Rows().size() - 1) / engine::ServiceScreen::ROWS_PER_PAGE + 1;
    EXPECT_EQ(screen.PageLabel(), fmt::format("1/{}ページ", pages));
    EXPECT_THAT(screen.Buttons(), testing::ElementsAre(testing::Field(&engine::ServiceScreen::Button::text, "閉じる"),
                                                       testing::Field(&engine::ServiceScreen::Button::text, "次へ")));

    service->ShowLeaderboards();
    EXPECT_EQ(screen.Title(), "ランキング");
    EXPECT_THAT(screen.Rows().at(0), testing::FieldsAre("地下での最長滞在日数", "記録なし", false, testing::_));
}

TEST_F(CloudTest, ABestMadeWhileSignedOutReachesItsLeaderboardAtTheSignIn) {
    Start("phone");
    Player().SetRecord(Tags::RECORD_LONGEST_SURVIVAL, 19);
    Visit("loading");
    ASSERT_TRUE(SocialFacade::IsAuthenticated());
    service->ShowLeaderboards();
    const engine::ServiceScreen& screen = engine::Service<engine::ServiceScreen>();
    EXPECT_THAT(screen.Rows().at(0), testing::FieldsAre("Longest stay below ground", "19", true, testing::_));
    EXPECT_THAT(screen.Rows().at(1), testing::FieldsAre("Biggest haul in one run", "No score", false, testing::_));
}

TEST_F(CloudTest, AnOlderSaveNeverReplacesANewerOne) {
    Introduce("phone");
    Start("phone");
    SaveDay("played offline");
    Visit("loading");
    EXPECT_EQ(SavedDay(), "played offline");

    Introduce("tablet");
    Start("phone");
    // The tablet's hello is now the newest save, but it cannot be read. The phone keeps its own
    // day, and the failure must not count as a download: the next sign-in tries again and gets
    // hello.
    service->failing = Step::Read;
    Visit("loading");
    EXPECT_EQ(SavedDay(), "played offline");
    SignInOn("phone");
    EXPECT_EQ(SavedDay(), "hello");
}

TEST_F(CloudTest, ACopyFromAClockThatRunsAheadNeverRollsTheGameBackAndTheGamePlayedGoesUp) {
    Introduce("phone");
    const engine::Clock::TimePoint here = now;
    // The tablet's save is dated 2100, and the phone's clock then goes back to its own time, so by
    // date alone the tablet's copy would win at each sign-in below.
    now = *engine::Clock::ParseLocal("2100-01-01T00:00:00");
    Introduce("tablet");
    now = here;

    for (const char* day : {"day 3", "day 4"}) {
        SignInOn("phone");
        // Both devices wrote hello, so the first round cannot tell the copies apart. The second
        // can: day 3 would turn back into hello if the tablet's copy won.
        EXPECT_EQ(SavedDay(), day == std::string("day 3") ? "hello" : "day 3");
        SaveDay(day);
        Visit("conclusion");
    }
    std::optional<SavedGame> inCloud;
    std::string bytes;
    SocialFacade::OpenSavedGame(
        [&](SavedGameStatus, SavedGame file) {
            inCloud = file;
            // Loading needs the file that the opening hands over, hence the nested call. The
            // callbacks fill locals by reference, so the frames have to run before the test looks
            // at them or returns.
            SocialFacade::LoadGameData(file, [&](SavedGameStatus, std::string data) { bytes = std::move(data); });
        },
        Tags::GAMESAVEFILE);
    Frames(4);
    EXPECT_LE(inCloud.value().lastModified, engine::Clock::Now());
    EXPECT_EQ(bytes, ReadData(Tags::SAVEFILE));
    EXPECT_EQ(SavedDay(), "day 4");
}

TEST_F(CloudTest, AFailingServiceLosesNothing) {
    Introduce("tablet");
    Introduce("phone");
    int trades = 0;
    for (const bool throws : {false, true}) {
        for (const Step step : {Step::Open, Step::Read, Step::Commit}) {
            // Rounds 1 to 3 answer with an error at open, read and commit, and rounds 4 to 6 throw
            // there. The number is also the trade count: as it rises, it wins the merge with the
            // tablet's older one.
            SCOPED_TRACE(++trades);
            Start("phone");
            const std::string before = SavedDay();
            service->failing = step;
            service->throws = throws;
            Visit("loading");
            EXPECT_EQ(SavedDay(), before);

            Player().SetRecord("TradeCount", trades);
            SaveDay(std::to_string(trades));
            Visit("conclusion");
            EXPECT_EQ(SavedDay(), std::to_string(trades));
            service->failing = Step::None;
            // Nothing new is saved before this visit, so the upload that failed must still be
            // pending.
            Visit("conclusion");

            SignInOn("tablet");
            EXPECT_EQ(Player().GetRecord<int>("TradeCount"), trades);
            EXPECT_NE(SavedDay(), "");
        }
    }
}

TEST_F(CloudTest, AFinishedGameDoesNotComeBack) {
    Introduce("phone");
    Start("phone");
    EXPECT_TRUE(Session().DeleteSavefile());  // signed out
    SignInOn("phone");
    EXPECT_EQ(SavedDay(), "");

    Introduce("tablet");
    Introduce("phone");
    Session().DeleteSavefile();
    Frames(4);
    std::optional<SavedGame> inCloud;
    SocialFacade::OpenSavedGame([&](SavedGameStatus, SavedGame file) { inCloud = file; }, Tags::GAMESAVEFILE);
    Frames(2);
    // The deleted game leaves an entry in the cloud with the earliest possible time. No save can
    // be older than that, so the tablet keeps its own.
    EXPECT_EQ(inCloud.value().lastModified, engine::Clock::TimePoint::min());
    SignInOn("tablet");
    EXPECT_EQ(SavedDay(), "hello") << "its own game is untouched";
}

TEST_F(CloudTest, TheFirstLoadingScreenDropsTheSetupUnlessItLeadsIntoAGame) {
    for (const std::string next : {"main_menu", "level_survival"}) {
        // The scene name doubles as the device name, so each round begins on a device of its own.
        Start(next);
        Session().SetSetup(std::make_shared<GameSetup>());
        EnterScene("loading", "[{name: Loader, components: {FakeLoader: {next: " + next + "}}}]");
        EXPECT_EQ(Session().Setup() != nullptr, next != "main_menu");

        // The loading screen that follows is the second of the same run and must leave the setup
        // alone, even though it leads to the main menu.
        Session().SetSetup(std::make_shared<GameSetup>());
        Player().SetRecord("TradeCount", 1);
        Visit("loading");
        Visit("main_menu");
        EXPECT_TRUE(Session().Setup());
        EXPECT_TRUE(Player().RecordChange()) << "nothing goes up straight after the loading screen";
    }
}

TEST_F(CloudTest, TheHostBridgeClosesTheGameUntilItIsDisposed) {
    CallJavaQ7V bridge;
    bridge.OnExit();
    EXPECT_TRUE(engine::World::IsQuitRequested());
    // Made after the first OnExit, so an error there would still reach the fixture's own log. The
    // one expected after Dispose is caught here, or the destructor's check would fail.
    const LogCapture expected;
    bridge.Dispose();
    bridge.OnExit();
    EXPECT_THAT(expected.errors, testing::ElementsAre("Q7VApp is null"));
}
