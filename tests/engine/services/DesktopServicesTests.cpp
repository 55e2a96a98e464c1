/*
 * Checks the services that reach out to the desktop: the browser, the review flow, the analytics
 * log and the host. The fixture points PATH at a temporary folder, so the browser is looked up
 * there and no real one starts. Once InstallBrowser has put a script in that folder, the script
 * writes its arguments to a log, which BrowserCall waits for and returns. Tests rely on the
 * launcher being absent until then, to see the failing case first.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/core/Service.h"
#include "engine/net/NetworkSettings.h"
#include "engine/scene/World.h"
#include "engine/services/Analytics.h"
#include "engine/services/Browser.h"
#include "engine/services/HostActivity.h"
#include "engine/services/ReviewFlow.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

using namespace std::literals;

/// Runs with a search path of its own, where InstallBrowser can put a launcher that writes down how it was called.
class DesktopServices : public WorldTest {
protected:
    DesktopServices() { setenv("PATH", _programs.Path().c_str(), 1); }
    ~DesktopServices() override { setenv("PATH", _searchPath.c_str(), 1); }

    void InstallBrowser() const {
        // Each argument is printed with a bar behind it, then the password variable, then "end".
        // An address passed as one argument and no password thus give the address, two bars and
        // "end|". The shell has its full path because PATH holds nothing but this folder.
        _programs.Write("xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" \"$BRINKHOLD_MAIL_PASSWORD\" end > \"$0.log\"\n");
        std::filesystem::permissions(_programs.Path() / "xdg-open", std::filesystem::perms::owner_all);
    }

    std::string BrowserCall() const {
        // The launcher runs as a process of its own, so its log may be missing or half written.
        // The closing "end|" tells that it is whole; after 2000 tries of 5 ms, about ten seconds,
        // whatever is there is returned and the comparison fails.
        for (int tries = 0; tries < 2000 && !_programs.Read("xdg-open.log").ends_with("end|"); ++tries) {
            std::this_thread::sleep_for(5ms);
        }
        return _programs.Read("xdg-open.log");
    }

private:
    TempFolder _programs;
    // Members are initialised before the constructor's body replaces PATH, so this holds the
    // original value for the destructor to put back.
    std::string _searchPath = std::getenv("PATH");
};

TEST_F(DesktopServices, TheBrowserGetsAWebAddressAsOneArgumentAndNoPassword) {
    LogCapture log;
    Browser& browser = Service<Browser>();
    EXPECT_FALSE(browser.Open("https://example.org")) << "there is no launcher yet";

    InstallBrowser();
    // The launcher is in place by now, so these are refused for what they are: neither an option
    // nor a local path is a web address.
    for (const char* address : {"", "--help", "file:///etc/passwd", "/bin/sh"}) EXPECT_FALSE(browser.Open(address));
    setenv("BRINKHOLD_MAIL_PASSWORD", "secret", 1);
    // The characters that a shell would act on have to arrive as they are, which shows that no
    // shell reads the address on its way.
    EXPECT_TRUE(browser.Open("https://example.org/?a=1&b=$(id); c"));
    unsetenv("BRINKHOLD_MAIL_PASSWORD");
    EXPECT_EQ(BrowserCall(), "https://example.org/?a=1&b=$(id); c||end|");
}

TEST_F(DesktopServices, AReviewTakesTwoStepsAndOpensTheStorePageWhenThereIsOne) {
    LogCapture log;
    ReviewFlow flow;
    const ReviewStep request = flow.Request();
    EXPECT_FALSE(request.IsDone());
    Frames(1);
    EXPECT_TRUE(request.IsDone());
    EXPECT_EQ(flow.Launch(request.ticket).error, ReviewError::NoError);
    // A ticket is good for one launch; the second use of it is refused.
    EXPECT_EQ(flow.Launch(request.ticket).error, ReviewError::InvalidTicket);

    Service<NetworkSettings>().storePage = "https://example.org/store";
    // With a store page set, a launch needs the browser, and there is no launcher yet.
    EXPECT_EQ(flow.Launch(flow.Request().ticket).error, ReviewError::StoreNotOpened);
    InstallBrowser();
    EXPECT_EQ(flow.Launch(flow.Request().ticket).error, ReviewError::NoError);
    EXPECT_EQ(BrowserCall(), "https://example.org/store||end|");
}

TEST_F(DesktopServices, AnalyticsEventsAreAppendedToTheLogOrThrow) {
    // A day after the epoch, which makes the time in the log 1970-01-02T00:00:00Z.
    Clock::SetNow(Clock::TimePoint(24h));
    Analytics::Record("ItemsCollected", {{"value", 7}});
    Analytics::Record("Soup", {{"progress", 100.0f}});

    const std::filesystem::path log = Service<DataFolder>().File(Analytics::LOG_FILE);
    EXPECT_EQ(ReadFile(log, MEBIBYTE), R"({"event":"ItemsCollected","time":"1970-01-02T00:00:00Z","values":{"value":7}}
{"event":"Soup","time":"1970-01-02T00:00:00Z","values":{"progress":100.0}}
)");

    std::filesystem::remove(log);
    // A directory in the log's place cannot be appended to, so the failure has to surface as an
    // exception.
    std::filesystem::create_directory(log);
    EXPECT_THROW(Analytics::Record("Soup", {}), std::runtime_error);
}

TEST_F(DesktopServices, AFullAnalyticsLogMakesWayForANewOneAndReplacesTheOlder) {
    const DataFolder& folder = Service<DataFolder>();
    const std::filesystem::path log = folder.File(Analytics::LOG_FILE);
    const std::filesystem::path older = folder.File(Analytics::OLDER_LOG_FILE);
    // The ten bytes left cannot hold an event, so the next one has to move this log to the older
    // name, over what was there.
    const std::string nearlyFull(Analytics::MAX_LOG_BYTES - 10, 'x');
    ASSERT_FALSE(ReplaceFile(older, "the oldest events\n"));
    ASSERT_FALSE(ReplaceFile(log, nearlyFull));

    Analytics::Record("Soup", {});

    EXPECT_EQ(ReadFile(older, Analytics::MAX_LOG_BYTES), nearlyFull);
    EXPECT_THAT(ReadFile(log, Analytics::MAX_LOG_BYTES).value_or(""), testing::StartsWith(R"({"event":"Soup")"));
    for (int event = 0; event < 20'000; ++event) Analytics::Record("Soup", {{"spoons", event}});
    EXPECT_LE(std::filesystem::file_size(log), Analytics::MAX_LOG_BYTES);
    EXPECT_LE(std::filesystem::file_size(older), Analytics::MAX_LOG_BYTES);
    // Events count from 0, so the last of the 20,000 is 19999, and it has to be in the current log
    // and not in the older one.
    EXPECT_THAT(ReadFile(log, Analytics::MAX_LOG_BYTES).value_or(""), testing::EndsWith("\"spoons\":19999}}\n"));
}

TEST_F(DesktopServices, TheHostEndsTheGameAndKnowsNothingElse) {
    EXPECT_THROW(HostActivity::GetInstance("Phone"), std::runtime_error);
    const HostActivity host = HostActivity::GetInstance(HostActivity::DESKTOP_CLASS);
    EXPECT_THROW(host.Call("Dance"), std::runtime_error);
    EXPECT_FALSE(World::IsQuitRequested());
    // This raises the request to quit and returns, so the test itself can go on and look at it.
    host.Call("ExitGame");
    EXPECT_TRUE(World::IsQuitRequested());
}

}  // namespace
}  // namespace engine
