/*
 * Checks how a saved game is read, written, refused and replaced. GAME lists the values of a
 * complete save in file order, and Bytes turns such a list into file contents, so a test can
 * change one place or cut the data anywhere. The fixture writes the content that the save refers
 * to, starts the services and lends a fake shelter, which holds the journal and can be told to
 * fail. The tests then follow a save through its ways in: the start of the game, the question
 * whether it can be continued, the load by the shelter, and a copy from the cloud. Warnings are
 * captured, since they tell whether a file was deleted, kept or set aside.
 */
#include <gmock/gmock.h>

#include "engine/content/Assets.h"
#include "engine/core/Clock.h"
#include "tests/data/support/FakeShelter.h"
#include "tests/data/support/ServicesTest.h"
#include "tests/support/Fixtures.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ReadingRights.h"

using engine::NrbfValue;

namespace {

// clang-format off
const std::vector<NrbfValue> GAME = {
    10008, "test_name", "test_description", 6, 3, true, false, 12,
    2, "food", "", 1, "axe", 1, "map", 1, "radio", 2, "torch", "cards", 0,
    4, 5, "Tillock", "major", "one", "two", "three", "Events/Custom",
    "Dear diary",
    58.5f,
    true, false, true, engine::NrbfEnum{"EGameResolution", 6}, false, 2, 1.5f, 2.25f, 12, 7, 6, 8, 9, 10, "text", "Jingle",
    2, "rocket", "cat",
};
// clang-format on

std::string Bytes(const std::vector<NrbfValue>& values) {
    // Values are written one after the other, so the bytes of a shorter list are the beginning of
    // those of a longer one. The tests that cut files rely on this.
    engine::NrbfWriter file;
    for (const NrbfValue& value : values) file.Write(value);
    return file.Bytes();
}

class SaveFileTest : public ServicesTest {
protected:
    SaveFileTest() {
        // A failed load goes back to this scene, so it has to exist, even if empty.
        WriteContent("scenes/main_menu.yaml", "[]");
        // The save names its setup by _setupName, here "test_name", and not by the name of the
        // file, TestChallenge. The hard preset of 3 food is there to show that a continued game
        // does not receive it.
        WriteContent("resources/DLC/Setups/Challenge/Survival/TestChallenge.yaml", R"(
{type: GameSetup, _setupName: test_name, _gameType: CHALLENGE_SURVIVAL, _rewardId: hat, _achievementId: ACH_RICK,
 _scoreId: board, _difficulties: {_hard: {_foodCollected: 3}}})");
        WriteContent("resources/Test/Other.yaml", "{type: GameSetup, _setupName: other, _gameType: FULL}");
        StartServices();
    }

    // Writes the save and sets the flag to continue before loading. The flag has to be set each
    // time, because a load that fails on a damaged save clears it.
    bool Load(std::string_view bytes) {
        WriteData(Tags::SAVEFILE, bytes);
        Session().SetToLoad(true);
        return Session().Load(&shelter, Tags::SAVEFILE);
    }

    FakeShelter shelter;
};

}  // namespace

TEST_F(SaveFileTest, EveryValueHasItsPlaceAndIsWrittenBackByteForByte) {
    ASSERT_TRUE(Load(Bytes(GAME)));
    GameSessionData& game = Session();
    using Names = std::vector<std::string>;
    EXPECT_EQ(std::tuple(game.Setup()->SetupDescription(), game.Difficulty(), game.GotToBunker(), game.Alive(),
                         game.DaysSurvived()),
              std::tuple("test_description", EGameDifficulty::HARD, true, false, 12));
    // Each list is stored as its length and then its names. The empty name in the first list is an
    // item like the others and must survive, and the length 0 gives the empty suitcase.
    EXPECT_EQ(
        (std::vector{game.CollectedItems(), game.RemainingItems(), game.ReportedItems(), game.DamagedItems(),
                     game.ShelterStock(), game.SuitcaseStock()}),
        (std::vector{Names{"food", ""}, Names{"axe"}, Names{"map"}, Names{"radio"}, Names{"torch", "cards"}, Names{}}));
    EXPECT_EQ(std::tuple(game.ShelterStockFood(), game.ShelterStockWater(), game.ScavengeFinishedTime()),
              std::tuple(4, 5, 58.5f));
    EXPECT_EQ((Names{game.Surname(), game.MajorCharName(), game.MinorChar1Name(), game.MinorChar2Name(),
                     game.MinorChar3Name(), game.CustomEventsPath(), shelter.journal}),
              (Names{"Tillock", "major", "one", "two", "three", "Events/Custom", "Dear diary"}));
    // The radio stands only in the damaged list, so none counts as available.
    EXPECT_EQ(game.GetAvailableItemCount("radio"), 0);
    EXPECT_EQ(game.GetAvailableItemCount(true), 1);

    const ConclusionData& end = game.Conclusion();
    EXPECT_EQ(std::tuple(end.ControlCharsAlive(), end.GoalFailed(), end.GoalAchieved(), end.Resolution(),
                         end.AbsenceFail(), end.WaterConsumed(), end.FoodConsumed()),
              std::tuple(true, false, true, EGameResolution::CATS, false, 1.5f, 2.25f));
    EXPECT_EQ((std::vector{end.TimesDefendedBunker(), end.DaysSurvived(), end.ExpeditionCount(),
                           end.SuccessfulExpeditions(), end.YesCount(), end.NoCount(), end.ItemsBroughtBack()}),
              (std::vector{2, 12, 7, 6, 8, 9, 10}));
    EXPECT_EQ(end.CustomConclusionAudio(), "Jingle");

    // With the old file gone, whatever the listener reads must come from this Save.
    engine::RemoveFile(DataFile(Tags::SAVEFILE));
    std::optional<std::string> announced;
    // Reads the file inside the callback, which proves that it is complete by the time it is
    // announced.
    game.on_save_game.Add(
        &game, [&](const std::string& path) { announced = engine::ReadFile(path, GameSessionData::MOST_SAVE_BYTES); });
    game.Save(&shelter);
    EXPECT_EQ(announced, Bytes(GAME));
}

TEST_F(SaveFileTest, AContinuedGameGetsItsIdsButNoPresetsAndSparesTheChosenSetup) {
    // The chosen setup is a shared asset. Loading a save fills in a setup with the saved name and
    // description, and must not write these into the chosen one.
    const auto chosen = engine::Assets::Load<GameSetup>("Test/Other");
    Session().SetSetup(chosen);
    ASSERT_TRUE(Load(Bytes(GAME)));

    const GameSetup& setup = *Session().Setup();
    EXPECT_EQ(std::tuple(setup.Name(), setup.RewardId(), setup.AchievementId(), setup.ScoreId()),
              std::tuple("TestChallenge", "hat", "ACH_RICK", "board"));
    // The content gives hard games 3 food, but a game under way has its stock in the save already.
    EXPECT_FALSE(Session().GetCurrentDifficulty().FoodCollected().Available());
    EXPECT_EQ(chosen->SetupName(), "other");
}

TEST_F(SaveFileTest, ADamagedFileIsDeletedAndLeadsBackToTheMenu) {
    const std::string sound = Bytes(GAME);
    std::vector<std::string> damaged;
    // Cuts the file every 97 bytes, beginning with an empty one; the cut of a single byte at the
    // end follows separately.
    for (std::size_t size = 0; size < sound.size(); size += 97) damaged.push_back(sound.substr(0, size));
    damaged.push_back(sound.substr(0, sound.size() - 1));
    // Each pair is a place in GAME and a bad value for it: an older version, a number for a
    // boolean, a text for the days, a list length of -1 and one of two billion, and a whole number
    // where the float 58.5 belongs. The huge length must fail without room being made for it
    // first.
    for (const auto& [place, value] :
         {std::pair<int, NrbfValue>{0, 10007}, {5, 1}, {7, "12"}, {8, -1}, {8, 2'000'000'000}, {30, 58}}) {
        std::vector<NrbfValue> values = GAME;
        values[place] = value;
        damaged.push_back(Bytes(values));
    }

    const LogCapture log;
    for (const std::string& bytes : damaged) {
        EXPECT_FALSE(Load(bytes));
        EXPECT_FALSE(Session().ToLoad());
        EXPECT_FALSE(ReadData(Tags::SAVEFILE));
    }
    // One warning for each damaged file, neither none nor several.
    EXPECT_EQ(log.warnings.size(), damaged.size());
    // The change of scene takes effect only as frames run.
    Frames();
    EXPECT_EQ(engine::Scene::Name(), "main_menu");
}

TEST_F(SaveFileTest, AFileOfAnotherVersionGoesAtStartUpAndWhenTheMenuAsksAndTheLogSaysWhy) {
    // Pairs each unusable file with the reason that the log must give. The text "10008" has the
    // right digits but is of the wrong kind, and is refused like the float.
    const struct {
        std::string bytes;
        const char* why;
    } cases[] = {
        {Bytes({10007}), "it is of the save version 10007, and this game reads 10008"},
        {ReadFixture("files/saves/version-as-float.sav"), "its version is not a whole number"},
        {Bytes({"10008"}), "its version is not a whole number"},
        {ReadFixture("files/saves/empty.sav"), "it is empty"},
        {ReadFixture("files/saves/noise.sav"), "a message has no header"},
        {ReadFixture("files/saves/cut.sav"), "the data is cut off"},
    };
    for (const auto& [bytes, why] : cases) {
        SCOPED_TRACE(why);
        const LogCapture log;
        WriteData(Tags::SAVEFILE, bytes);
        EXPECT_FALSE(Session().CanBeLoaded());
        EXPECT_FALSE(ReadData(Tags::SAVEFILE));
        EXPECT_THAT(log.warnings, testing::ElementsAre(
                                      testing::AllOf(testing::HasSubstr("has been deleted"), testing::HasSubstr(why))));
    }
    // A file with nothing but its version passes both checks when that is 10008: they look no
    // further than the version, and what follows it is judged by the load.
    for (const int version : {10008, 10007}) {
        WriteData(Tags::SAVEFILE, Bytes({version}));
        Reboot();
        StartServices();
        EXPECT_EQ(ReadData(Tags::SAVEFILE).has_value(), version == 10008);
        EXPECT_EQ(Session().CanBeLoaded(), version == 10008);
    }
}

TEST_F(SaveFileTest, AFailedWriteKeepsThePreviousGameAndAnnouncesNothing) {
    ASSERT_TRUE(Load(Bytes(GAME)));
    Session().SetDaysSurvived(13);
    // Neither event may be raised below, as no new game reaches the disk.
    Session().on_save_game.Add(&Session(), [] { FAIL(); });
    Session().on_can_be_loaded.Add(&Session(), [] { FAIL(); });
    const LogCapture log;

    // Three failures in turn: the shelter does not deliver its part, the temporary file cannot be
    // written, and the cloud sends something that is no save. Each leaves one message in the log.
    shelter.failsToSave = true;
    Session().Save(&shelter);
    shelter.failsToSave = false;
    // A directory under the temporary name blocks the file that is written there before the save
    // itself is touched.
    std::filesystem::create_directory(DataFile(Tags::SAVEFILE) += ".tmp");
    Session().Save(&shelter);
    Session().SaveGameFromGoogle("from the cloud");

    EXPECT_EQ(ReadData(Tags::SAVEFILE), Bytes(GAME));
    EXPECT_EQ(log.errors.size() + log.warnings.size(), 3u);
}

TEST_F(SaveFileTest, OnlyACloudCopyThatCanBeContinuedReplacesTheSave) {
    WriteData(Tags::SAVEFILE, Bytes(GAME));
    std::vector<bool> answers;
    Session().on_can_be_loaded.Add(&Session(), [&](bool can) { answers.push_back(can); });
    const LogCapture log;
    // Each of these is turned away on arrival: the save stays as it was, and the warning says "is
    // kept".
    for (const char* copy : {"empty", "version-as-float", "other-version", "cut", "noise"}) {
        Session().SaveGameFromGoogle(ReadFixture(fmt::format("files/saves/{}.sav", copy)));
        EXPECT_EQ(ReadData(Tags::SAVEFILE), Bytes(GAME)) << copy;
    }
    // One byte more than the limit is already too much.
    Session().SaveGameFromGoogle(std::string(GameSessionData::MOST_SAVE_BYTES + 1, 'x'));
    EXPECT_EQ(ReadData(Tags::SAVEFILE), Bytes(GAME));
    EXPECT_EQ(log.warnings.size(), 6u);
    EXPECT_THAT(log.warnings, testing::Each(testing::HasSubstr("is kept")));
    // A refused copy changes nothing about whether the game can be continued, so listeners hear
    // nothing.
    EXPECT_THAT(answers, testing::IsEmpty());

    std::vector<NrbfValue> later = GAME;
    // Place 7 is the number of days, which tells the copy from the save with its 12.
    later[7] = 13;
    Session().SaveGameFromGoogle(Bytes(later));
    EXPECT_EQ(ReadData(Tags::SAVEFILE), Bytes(GAME)) << "the copy waits until it has been continued";
    EXPECT_THAT(answers, testing::ElementsAre(true));
    EXPECT_TRUE(Session().CanBeLoaded());
    Session().SetToLoad(true);
    // Only a load that succeeds moves the copy into the place of the save and removes the waiting
    // file. Until then the older game can still be had.
    ASSERT_TRUE(Session().Load(&shelter, Tags::SAVEFILE));
    EXPECT_EQ(Session().DaysSurvived(), 13);
    EXPECT_EQ(ReadData(Tags::SAVEFILE), Bytes(later));
    EXPECT_FALSE(ReadData(GameSessionData::CLOUD_COPY_FILE));

    // The copy that this device made of it comes back alike, and leaves the file untouched.
    const auto written = engine::LastWriteTime(DataFile(Tags::SAVEFILE));
    // Moves the clock on, so that a needless rewrite would show in the time of the file.
    engine::Clock::SetNow(engine::Clock::Now() + std::chrono::minutes(5));
    Session().SaveGameFromGoogle(Bytes(later));
    EXPECT_EQ(engine::LastWriteTime(DataFile(Tags::SAVEFILE)), written);
    EXPECT_THAT(answers, testing::ElementsAre(true));
}

TEST_F(SaveFileTest, ACloudCopyThatDoesNotLoadAsAGameNeverReplacesTheSave) {
    // Cut after every value, in the middle of every value, and with each value of another kind.
    std::vector<std::string> copies;
    const std::string whole = Bytes(GAME);
    // Starts at 1, so the version stays whole and the copies get past the first check. Each step
    // adds one copy that ends after a value and one that ends halfway through the next.
    for (std::size_t kept = 1; kept < GAME.size(); ++kept) {
        const std::string head = Bytes({GAME.begin(), GAME.begin() + static_cast<std::ptrdiff_t>(kept)});
        copies.push_back(head);
        copies.push_back(whole.substr(0, head.size() + (Bytes({GAME[kept]}).size() / 2)));
    }
    for (std::size_t place = 1; place < GAME.size(); ++place) {
        std::vector<NrbfValue> changed = GAME;
        // A text becomes the number 7 and everything else the text "7", so the kind changes at
        // every place.
        changed[place] = std::holds_alternative<std::string>(GAME[place]) ? NrbfValue(7) : NrbfValue("7");
        copies.push_back(Bytes(changed));
    }

    const LogCapture log;
    for (const std::string& copy : copies) {
        SCOPED_TRACE(testing::PrintToString(copy.size()));
        // Puts the good save back each time, so that one copy cannot affect the next.
        WriteData(Tags::SAVEFILE, whole);
        Session().SaveGameFromGoogle(copy);
        EXPECT_EQ(ReadData(Tags::SAVEFILE), whole);
        Session().SetToLoad(true);
        // Carried on: the copy fails, and the shelter comes again for the game that is kept.
        if (!Session().Load(&shelter, Tags::SAVEFILE)) {
            EXPECT_TRUE(Session().ToLoad());
            EXPECT_TRUE(Session().Load(&shelter, Tags::SAVEFILE));
        }
        EXPECT_EQ(std::tuple(Session().DaysSurvived(), shelter.journal), std::tuple(12, "Dear diary"));
        EXPECT_EQ(ReadData(Tags::SAVEFILE), whole);
        EXPECT_FALSE(ReadData(GameSessionData::CLOUD_COPY_FILE));
    }
    EXPECT_THAT(log.warnings, testing::Each(testing::HasSubstr("is kept")));
}

TEST_F(SaveFileTest, ASaveThatMayBeContinuedLaterIsSetAsideAndNoNewGameTakesItsPlace) {
    const std::filesystem::path save = DataFile(Tags::SAVEFILE);
    const std::string newer = ReadFixture("files/saves/other-version.sav");
    // Writes the save anew each time, since the one before has been moved to another name.
    const auto unreadable = [&] {
        WriteData(Tags::SAVEFILE, Bytes(GAME));
        std::filesystem::permissions(save, std::filesystem::perms::none);
    };
    const LogCapture log;

    // Of a newer version at the start; and one that nobody may read when the menu asks, and as the shelter loads it.
    WriteData(Tags::SAVEFILE, newer);
    Reboot();
    StartServices();
    unreadable();
    {
        // Held for this block only, while the session tries to read the file.
        const WithoutReadingRights reader;
        EXPECT_FALSE(Session().CanBeLoaded());
    }
    unreadable();
    {
        const WithoutReadingRights reader;
        Session().SetToLoad(true);
        EXPECT_FALSE(Session().Load(&shelter, Tags::SAVEFILE));
    }
    // Matches a warning that gives both the new name and the reason. The first file set aside ends
    // in .kept; later ones are numbered from 2, so none overwrites another.
    const auto keptAs = [&](std::string_view name, std::string_view why) {
        return testing::AllOf(testing::HasSubstr(fmt::format("is kept as {}{}:", save.string(), name)),
                              testing::HasSubstr(why));
    };
    EXPECT_THAT(log.warnings,
                testing::ElementsAre(keptAs(".kept", "it is of the save version 10009"),
                                     keptAs(".kept2", "it cannot be read"), keptAs(".kept3", "it cannot be read")));

    // A new game is loaded and saved in the usual place, and the three files set aside must keep
    // their contents.
    ASSERT_TRUE(Load(Bytes(GAME)));
    Session().Save(&shelter);
    EXPECT_EQ(ReadData(Tags::SAVEFILE), Bytes(GAME));
    EXPECT_EQ(std::tuple(ReadData("LastGame.sav.kept"), ReadData("LastGame.sav.kept2"), ReadData("LastGame.sav.kept3")),
              std::tuple(newer, Bytes(GAME), Bytes(GAME)));
}
