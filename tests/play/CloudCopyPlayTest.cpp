// Copies of the save that reach this device from the cloud. One that does not load as a game, cut after any of its
// values or in the middle of one, or with a value of another kind, must never take the place of the save here, which is
// carried on as it was; and one stamped by a clock that runs ahead must not roll the game back, which goes up instead.
// BRINKHOLD_SAVE_CASES=all carries every cut on from the menu; otherwise a few, and the rest straight into the shelter.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <sstream>

#include "data/Tags.h"
#include "data/options/Settings.h"
#include "data/session/GameSessionData.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/services/CloudFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/Nrbf.h"
#include "shelter/control/SurvivalControl.h"
#include "tests/play/JournalPlay.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"
#include "tools/fuzz/Targets.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

bool IsLong() {
    const char* cases = std::getenv("BRINKHOLD_SAVE_CASES");
    return cases && std::string_view(cases) == "all";
}

std::string Bytes(const std::vector<NrbfValue>& values) {
    NrbfWriter file;
    for (const NrbfValue& value : values) file.Write(value);
    return file.Bytes();
}

struct CloudEntry {
    Clock::TimePoint stamp;
    std::string bytes;
};

class CloudCopyPlayTest : public testing::Test {
protected:
    CloudCopyPlayTest() : game(GameOptions{.dataFolder = data.Path(), .seed = 5, .locale = "en"}) {}

    void Run(std::string_view command) {
        ASSERT_THAT(RunCommand(game, command), testing::HasSubstr(R"("ok":true)")) << command;
    }

    fs::path SaveFile() const { return data.Path() / std::string_view(Tags::SAVEFILE).substr(1); }
    fs::path WaitingCopy() const { return data.Path() / std::string_view(GameSessionData::CLOUD_COPY_FILE).substr(1); }
    fs::path InTheCloud() const { return CloudFolder(data.Path() / "cloud").File("saves", Tags::GAMESAVEFILE); }
    std::optional<std::string> Saved() const { return ReadFile(SaveFile(), GameSessionData::MOST_SAVE_BYTES); }

    /// Into the shelter with what a run brings, and on to the first morning that is saved and uploaded.
    std::string PlayAndSave() {
        PlayToTheFirstSave(game, SaveFile());
        game.Wait(1);
        return Saved().value_or("");
    }

    /// As another device leaves it, by a clock that does not run ahead: newer than the save here.
    void PutInTheCloud(std::string_view bytes, Clock::TimePoint stamp) const {
        SetLastWriteTime(SaveFile(), std::min(stamp, Clock::Now()) - std::chrono::hours(1));
        const std::string entry = fmt::format("{}\nDay 2\n{}", stamp.time_since_epoch().count(), bytes);
        ASSERT_FALSE(ReplaceFile(InTheCloud(), entry, Durability::Cached));
    }

    CloudEntry ReadTheCloud() const {
        std::istringstream entry(ReadFile(InTheCloud(), GameSessionData::MOST_SAVE_BYTES).value_or(""));
        std::int64_t nanoseconds = 0;
        std::string description;
        entry >> nanoseconds;
        std::getline(entry.ignore(), description);
        return {Clock::TimePoint(std::chrono::nanoseconds(nanoseconds)), {std::istreambuf_iterator<char>(entry), {}}};
    }

    /// Back in the menu, where the sign-in's downloads come in, and on with the game there.
    void DownloadAndCarryOn() {
        Run("load main_menu");
        ASSERT_TRUE(game.WaitFor([this] { return game.FindTarget("NewGame").has_value(); }, 20));
        Settings::Data()->PlayerProfile().ProcessAuthentication(true);
        game.Wait(1);
        game.TapWhenReady("ContinueGame");
        ASSERT_TRUE(game.WaitFor([] { return Scene::Name() != "main_menu"; }, 10));
        // The shelter may come twice: once for the copy, and again for the game kept here.
        for (int look = 0; look < 3; ++look) {
            ASSERT_TRUE(game.WaitFor([] { return Scene::Find<SurvivalControl>() != nullptr; }, 30));
            game.Wait(3);
        }
        ASSERT_EQ(Scene::Name(), "level_survival");
    }

    TempFolder data;
    Driver game;
};

/// Every cut of the save after one of its values, and in the middle of the next.
std::vector<std::string> Cuts(const std::vector<NrbfValue>& values) {
    std::vector<std::string> copies;
    const std::string whole = Bytes(values);
    std::size_t at = 0;
    for (std::size_t kept = 1; kept < values.size(); ++kept) {
        at += Bytes({values[kept - 1]}).size();
        copies.push_back(whole.substr(0, at));
        copies.push_back(whole.substr(0, at + Bytes({values[kept]}).size() / 2));
    }
    return copies;
}

/// The save with one of its numbers, or one of its flags, written as a string, each in turn.
std::vector<std::string> NumbersAsStrings(const std::vector<NrbfValue>& values) {
    std::vector<std::string> copies;
    for (std::size_t place = 1; place < values.size(); ++place) {
        const NrbfValue& value = values[place];
        if (std::holds_alternative<std::string>(value) || std::holds_alternative<std::monostate>(value)) continue;
        std::vector<NrbfValue> changed = values;
        changed[place] = "12";
        copies.push_back(Bytes(changed));
    }
    return copies;
}

}  // namespace

TEST_F(CloudCopyPlayTest, NoCopyThatFailsToLoadTakesThePlaceOfTheSave) {
    const std::string saved = PlayAndSave();
    ASSERT_FALSE(saved.empty());
    const std::vector<NrbfValue> values = ValuesOf(saved);
    ASSERT_EQ(Bytes(values), saved);
    std::vector<std::string> copies = Cuts(values);
    std::ranges::copy(NumbersAsStrings(values), std::back_inserter(copies));

    // Each as it is downloaded, and then as the shelter continues the game, into the live shelter.
    GameSessionData& session = *GameSessionData::Instance();
    ShelterWithItsEvents shelter(*Scene::Find<SurvivalControl>());
    const LogCapture log;
    int loaded = 0;
    int waited = 0;
    for (const std::string& copy : copies) {
        SCOPED_TRACE(fmt::format("{} of the {} bytes", copy.size(), saved.size()));
        session.SaveGameFromGoogle(copy);
        // One that is not even read through waits for nothing; one that is waits beside the save until carried on.
        if (!FileExists(WaitingCopy())) {
            ASSERT_EQ(Saved(), saved);
            continue;
        }
        ++waited;
        session.SetToLoad(true);
        // A flag may hold a value of any kind, so a few of the changed copies are games all the same.
        const bool loads = session.Load(&shelter, Tags::SAVEFILE);
        ASSERT_EQ(Saved(), loads ? copy : saved);
        ASSERT_FALSE(FileExists(WaitingCopy()));
        ASSERT_TRUE(session.ToLoad()) << "the game kept here is not carried on";
        if (loads) {
            ASSERT_FALSE(ReplaceFile(SaveFile(), saved, Durability::Cached));
        }
        loaded += loads ? 1 : 0;
    }
    EXPECT_LT(loaded, waited / 10);
    EXPECT_THAT(log.warnings, testing::Each(testing::HasSubstr("is kept")));
    std::cout << copies.size() << " copies, of which " << waited << " were read through and " << loaded
              << " loaded as games\n";
}

TEST_F(CloudCopyPlayTest, ACopyThatDoesNotLoadIsCarriedOnAsTheGameHere) {
    const std::string saved = PlayAndSave();
    const std::vector<NrbfValue> values = ValuesOf(saved);
    const int day = std::get<int>(values.at(7));
    std::vector<std::string> copies;
    if (IsLong()) {
        copies = Cuts(values);
    } else {
        // The first value alone, half of them, all but the last, and the day's number as a string.
        for (const std::size_t kept : {std::size_t(1), values.size() / 2, values.size() - 1}) {
            copies.push_back(Bytes({values.begin(), values.begin() + static_cast<std::ptrdiff_t>(kept)}));
        }
        std::vector<NrbfValue> changed = values;
        changed[7] = std::to_string(day);
        copies.push_back(Bytes(changed));
    }

    for (const std::string& copy : copies) {
        SCOPED_TRACE(fmt::format("{} of the {} bytes", copy.size(), saved.size()));
        ASSERT_FALSE(ReplaceFile(SaveFile(), saved, Durability::Cached));
        PutInTheCloud(copy, Clock::Now() - std::chrono::minutes(1));
        const LogCapture log;
        DownloadAndCarryOn();
        if (HasFatalFailure()) return;
        EXPECT_EQ(GameSessionData::Instance()->DaysSurvived(), day);
        EXPECT_EQ(Saved(), saved);
        EXPECT_FALSE(FileExists(WaitingCopy()));
        EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr("is kept")));
        EXPECT_THAT(log.errors, testing::IsEmpty());

        // Nor does it come down again: the game here is the newer one now.
        Settings::Data()->PlayerProfile().ProcessAuthentication(true);
        game.Wait(1);
        EXPECT_FALSE(FileExists(WaitingCopy()));
    }
}

TEST_F(CloudCopyPlayTest, ACopyFromAClockThatRunsAheadNeitherRollsTheGameBackNorStaysInTheCloud) {
    const std::string saved = PlayAndSave();
    std::vector<NrbfValue> values = ValuesOf(saved);
    const int day = std::get<int>(values.at(7));
    values[7] = day + 5;
    const auto future = *Clock::ParseLocal("2100-01-01T00:00:00");
    for (const Clock::TimePoint stamp : {future, Clock::Now() + std::chrono::minutes(10)}) {
        ASSERT_FALSE(ReplaceFile(SaveFile(), saved, Durability::Cached));
        PutInTheCloud(Bytes(values), stamp);
        DownloadAndCarryOn();
        if (HasFatalFailure()) return;
        EXPECT_EQ(GameSessionData::Instance()->DaysSurvived(), day);
        EXPECT_EQ(Saved(), saved);
    }

    // The next morning goes up in the copy's place.
    const LogCapture log;
    PlayDayInTheJournal(game);
    game.Wait(2);
    EXPECT_EQ(GameSessionData::Instance()->DaysSurvived(), day + 1);
    const CloudEntry entry = ReadTheCloud();
    EXPECT_LE(entry.stamp, Clock::Now());
    EXPECT_EQ(entry.bytes, Saved());
    EXPECT_THAT(log.messages, testing::Contains("Save file to google games end with status: Success"));
}
