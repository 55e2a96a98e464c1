/*
 * Drives the scavenge data logger through a small built house and checks the log text, its file on
 * disk and the upload to a local test server. Each test sets the logging option first, then builds
 * the house, whose frames bring the logger to life, and then ends the log by hand. EndLog leaves a
 * file in the folder that Logs() lists, and running frames afterwards lets the upload finish and
 * the file be deleted. The clock is set by the tests because file names are made from it.
 */
#include <gmock/gmock.h>

#include "data/options/Settings.h"
#include "engine/core/Clock.h"
#include "engine/net/NetworkSettings.h"
#include "engine/storage/Files.h"
#include "scavenge/run/ScavengeDataLogger.h"
#include "tests/scavenge/support/RunTest.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestServer.h"

using namespace engine;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

class DataLoggerTest : public RunTest {
protected:
    DataLoggerTest() {
        // Month, day, minute and second have one digit each, so missing padding shows: 2016, 3, 7,
        // 14, 5, 9 becomes 2016371459.
        Clock::SetNow(std::chrono::sys_days{std::chrono::March / 7 / 2016} + std::chrono::hours(14) +
                      std::chrono::minutes(5) + std::chrono::seconds(9));
        PlayGame(EGameType::SCAVENGE);
    }

    // The logging option must be set before this call, since the frames run at its end already
    // decide whether the logger stays in the scene.
    void BuildHouse() {
        Build(R"([
            {name: Soup, position: [1, 0, 2], components: {Item: {_survivalName: food}}},
            {name: Bottle, position: [-1.25, 0.5, 3], components: {Item: {_survivalName: water}}},
            {name: Hatch, tag: Exit, position: [4, 0, -2], components: {Shelter: {}}},
            {name: Logger, components: {ScavengeDataLogger: {}}}])");
        Frames();
    }

    static std::vector<std::filesystem::path> Logs() {
        std::vector<std::filesystem::path> files;
        std::error_code error;
        // With the error_code overload a missing folder gives an empty list instead of throwing.
        // The order of entries is unspecified, so compare several names without regard to order.
        for (const auto& entry : std::filesystem::directory_iterator(Settings::DataFilepath(), error)) {
            files.push_back(entry.path());
        }
        return files;
    }
};

}  // namespace

TEST_F(DataLoggerTest, WithLoggingOffNothingIsRecordedWrittenOrSent) {
    // The server listens even though nothing should arrive, so that a stray request would be
    // recorded.
    const TestServer server(TestServer::Kind::Http);
    Service<NetworkSettings>().telemetryServer = server.Address();
    Options().SetDataLogging(false);
    BuildHouse();
    EXPECT_FALSE(Scene::Find<ScavengeDataLogger>());
    Wait(1);
    EXPECT_TRUE(Logs().empty());
    // Logs() is empty for a missing folder as well as an empty one; this checks that the folder
    // was not even created.
    EXPECT_FALSE(std::filesystem::exists(Settings::DataFilepath()));
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(DataLoggerTest, TheLogIsOneLineThatTheServerTakesAndTheFileGoes) {
    const TestServer server(TestServer::Kind::Http);
    Service<NetworkSettings>().telemetryServer = server.Address();
    Options().SetDataLogging(true);
    BuildHouse();
    auto& logger = Get<ScavengeDataLogger>("Logger");
    Wait(0.25f);
    GetObject("Soup").Destroy();  // what the log says of the house was taken at the start
    logger.EndLog();
    // No frame runs between EndLog and the checks on this text, so the end time in it still equals
    // the current game time.
    const std::string text = logger.GenerateLog();

    // Date, login, play time, ready-made house (0 without a controller), type, times, then the counts.
    EXPECT_THAT(text, StartsWith("201637;;"));
    EXPECT_THAT(text, testing::HasSubstr(";0;SCAVENGE;0;0;02"));
    EXPECT_THAT(text, testing::HasSubstr(";(1.0, 0.0, 2.0);(0.0, 0.0, 0.0, 1.0);food;"));
    // -1.25 lies exactly between two one-decimal values and rounds to the even digit, giving -1.2.
    EXPECT_THAT(text, testing::HasSubstr(";(-1.2, 0.5, 3.0);(0.0, 0.0, 0.0, 1.0);water;(4.0, 0.0, -2.0);"));
    // No player: an empty track, and the log ends with the end time.
    EXPECT_THAT(text, testing::EndsWith(";0;" + fmt::format("{:.7g}", Clock::GameTime())));
    EXPECT_EQ(text.find('\n'), std::string::npos);

    // Looked up before more frames run, while the file still waits for the server's answer.
    const auto files = Logs();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename(), "2016371459.txt");
    EXPECT_EQ(ReadFile(files[0], MEBIBYTE), text);

    EXPECT_TRUE(FramesUntil([] { return Logs().empty(); })) << "taken, so deleted";
    const auto received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].path, "/dataupload.php");
    // Two parts share the name "file": a plain field holding that word, then the log itself with
    // its file name and content type.
    EXPECT_THAT(received[0].parts,
                ElementsAre(TestServer::Part{"action", "log upload", "", ""}, TestServer::Part{"file", "file", "", ""},
                            TestServer::Part{"file", text, "2016371459.txt", "text/plain"}));
}

TEST_F(DataLoggerTest, ALogThatNoServerTookStays) {
    const TestServer server(TestServer::Kind::Http);
    Options().SetDataLogging(true);
    size_t attempts = 0;
    // First no address at all, then a server that answers with an error; each pass must leave one
    // more file.
    for (const std::string& address : {std::string(), server.Address() + "/status/500"}) {
        Service<NetworkSettings>().telemetryServer = address;
        BuildHouse();
        Get<ScavengeDataLogger>("Logger").EndLog();
        Wait(2);
        EXPECT_EQ(Logs().size(), ++attempts) << address;
        // Removed so that the next pass finds its own new logger under this name.
        GetObject("Logger").Destroy();
        Frames();
    }
}

TEST_F(DataLoggerTest, ALogThatWaitsToBeSentIsNeverReplacedByOneOfTheSameName) {
    Options().SetDataLogging(true);
    BuildHouse();
    auto& logger = Get<ScavengeDataLogger>("Logger");
    // Unpadded, 11 January and 1 November give the same digits; and a log may end twice in one second.
    for (const auto day :
         {std::chrono::January / 11 / 2026, std::chrono::November / 1 / 2026, std::chrono::November / 1 / 2026}) {
        Clock::SetNow(std::chrono::sys_days{day} + std::chrono::hours(1) + std::chrono::minutes(1) +
                      std::chrono::seconds(1));
        logger.EndLog();
    }
    std::vector<std::string> names;
    for (const std::filesystem::path& file : Logs()) names.push_back(file.filename());
    // All three names start from the same digits, so the second and third logs take the suffixes
    // -2 and -3.
    EXPECT_THAT(names, testing::UnorderedElementsAre("2026111111.txt", "2026111111-2.txt", "2026111111-3.txt"));
}

TEST_F(DataLoggerTest, ALogsFolderThatIsALinkIsNotWrittenThrough) {
    const TempFolder outside;
    // The link replaces the parent of the data folder and must exist before the log ends; a write
    // that followed it would create something in the outside folder.
    std::filesystem::create_symlink(outside.Path(), Settings::DataFilepath().parent_path());
    Options().SetDataLogging(true);
    BuildHouse();
    Get<ScavengeDataLogger>("Logger").EndLog();
    EXPECT_TRUE(std::filesystem::is_empty(outside.Path()));
}
