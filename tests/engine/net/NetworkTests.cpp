/*
 * Runs web requests, image downloads, FTP uploads and mails against a TestServer in the kind each
 * test needs, and checks both what the caller is told and what the server received. The fixture's
 * helpers start a transfer, poll it to its end and compare the reason for a failure. Settings live
 * in the shared NetworkSettings service, which UseForMail and some tests change, so the fixture
 * drops all services after each test. Where encryption matters, the order counts: a test first
 * shows the refusal, then calls Trust() and tries again.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Service.h"
#include "engine/net/ImageDownload.h"
#include "engine/net/Mail.h"
#include "engine/net/Md5.h"
#include "engine/net/WebRequest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestServer.h"

namespace engine {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Kind = TestServer::Kind;

class Network : public testing::Test {
protected:
    // Timeouts, authorities and mail accounts set by one test would otherwise still hold in the
    // next.
    ~Network() override { DropServices(); }

    // There is no limit here: a request that never ends by itself would hang the test.
    static WebRequest Finished(WebRequest request) {
        while (!request.Poll()) std::this_thread::sleep_for(1ms);
        return request;
    }

    static WebRequest Post(const std::string& address) {
        WebForm form;
        form.AddField("action", "log upload");
        return Finished(WebRequest::Post(address, form));
    }

    // The s suffix keeps all 8 bytes of the contents; as a plain C string they would end at the
    // zero byte after "one".
    static WebRequest Upload(const TestServer& server, std::string_view fileName, const Account& account) {
        return Finished(WebRequest::Upload(server.Address("ftp"), "logs", fileName, "one\0two\n"s, account));
    }

    static void ExpectFailure(const WebRequest& request, std::string_view reason) {
        EXPECT_FALSE(request.Succeeded());
        EXPECT_THAT(request.Error(), HasSubstr(reason));
    }

    // A mail's error is also searched for the account's password, since such messages may be shown
    // or logged.
    static void ExpectMailFailure(std::string_view reason) {
        const MailResult result = SendMail("Report", "Text");
        EXPECT_FALSE(result.sent);
        EXPECT_THAT(result.error, HasSubstr(reason));
        EXPECT_THAT(result.error, Not(HasSubstr(TestServer::ACCOUNT.password)));
    }
};

TEST_F(Network, AFormArrivesInOrderWithItsFile) {
    TestServer server(Kind::Http);
    // A zero byte, and a line break followed by two dashes as at the start of a multipart
    // boundary, must not cut the file short. The 200,000 further bytes make it too long for one
    // small buffer.
    const std::string log = "a;b\0\r\n--"s + std::string(200'000, 'x');
    WebForm form;
    // The name "file" is used twice, for a field and for the file itself. Both must arrive, each
    // in its place.
    form.AddField("file", "スープ");
    form.AddField("empty", "");
    form.AddFile("file", log, "2016371459.txt", "text/plain");

    const WebRequest request = Finished(WebRequest::Post(server.Address() + "/dataupload.php", form));

    EXPECT_TRUE(request.Succeeded()) << request.Error();
    EXPECT_EQ(request.Answer(), "thanks");
    const auto received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].path, "/dataupload.php");
    EXPECT_THAT(received[0].parts, ElementsAre(TestServer::Part{"file", "スープ"}, TestServer::Part{"empty", ""},
                                               TestServer::Part{"file", log, "2016371459.txt", "text/plain"}));
}

TEST_F(Network, OnlyAnAnswerInTheTwoHundredsIsASuccess) {
    TestServer server(Kind::Http);
    EXPECT_TRUE(Post(server.Address() + "/status/201").Succeeded());
    for (const std::string status : {"302", "404", "500"}) {
        const WebRequest request = Post(server.Address() + "/status/" + status);
        ExpectFailure(request, status);
        // The body of a failed answer is still there to be read.
        EXPECT_EQ(request.Answer(), "no");
    }
}

TEST_F(Network, ADownloadFollowsRedirectionsButNeverOffTheWeb) {
    TestServer server(Kind::Http);
    server.Put("menu.txt", "soup");
    // The file really exists at this address, so only the refusal of the scheme can make the two
    // requests below fail.
    const std::string localFile = "file://" + (server.Files() / "menu.txt").string();

    // Whatever follows /redirect/ is where the server sends the client on to, here the path
    // /menu.txt.
    EXPECT_EQ(Finished(WebRequest::Get(server.Address() + "/redirect//menu.txt")).Answer(), "soup");
    ExpectFailure(Finished(WebRequest::Get(server.Address() + "/redirect/" + localFile)), "not supported");
    ExpectFailure(Finished(WebRequest::Get(localFile)), "not supported");
}

TEST_F(Network, AnImageDownloadEndsWithAPictureOrAnError) {
    TestServer server(Kind::Http);
    server.Put("text.png", "not a picture");
    Bitmap flag(3, 2);
    // One coloured pixel at the end of the first row of a 3 by 2 picture shows up a flip in either
    // direction.
    flag.Set(2, 0, {200, 100, 50, 255});
    ASSERT_TRUE(flag.WritePng(server.Files() / "flag.png"));
    const auto fetch = [&](const char* path) {
        ImageDownload download(server.Address() + path);
        while (!download.Poll()) std::this_thread::sleep_for(1ms);
        // Once finished, a download has either a picture or an error, never both and never
        // neither.
        EXPECT_EQ(download.Picture().has_value(), download.Error().empty());
        return download;
    };

    EXPECT_EQ(fetch("/flag.png").Picture().value().At(2, 0), flag.At(2, 0));
    EXPECT_THAT(fetch("/text.png").Error(), HasSubstr("not a picture"));
    EXPECT_THAT(fetch("/absent.png").Error(), HasSubstr("404"));
}

TEST_F(Network, AnEncryptedDownloadIsNeverRedirectedIntoTheClear) {
    TestServer plain(Kind::Http);
    TestServer server(Kind::Https);
    server.Trust();
    Bitmap dot(1, 1);
    // Both servers hold the picture, so a failure below can't come from a missing file.
    for (const TestServer* host : {&plain, &server}) ASSERT_TRUE(dot.WritePng(host->Files() / "dot.png"));
    const auto fetch = [](const std::string& address) {
        ImageDownload download(address);
        while (!download.Poll()) std::this_thread::sleep_for(1ms);
        return download;
    };

    EXPECT_TRUE(fetch(server.Address("https") + "/redirect//dot.png").Picture().has_value());
    EXPECT_TRUE(fetch(plain.Address() + "/redirect/" + server.Address("https") + "/dot.png").Picture().has_value());
    // Schemes are compared without regard to case, so the capital spelling has to be held to the
    // same rule.
    for (const char* scheme : {"https", "HTTPS"}) {
        // Only this direction is refused. Starting in the clear and being sent on to https, as
        // above, is allowed.
        const ImageDownload downgraded = fetch(server.Address(scheme) + "/redirect/" + plain.Address() + "/dot.png");
        EXPECT_FALSE(downgraded.Picture().has_value());
        EXPECT_THAT(downgraded.Error(), HasSubstr("not supported"));
    }
}

TEST_F(Network, AnEndlessAnswerIsGivenUp) {
    TestServer server(Kind::Http);
    server.Put("huge", "");
    // Grows the empty file to 40 MiB without having to write the bytes.
    std::filesystem::resize_file(server.Files() / "huge", 40 << 20);

    ExpectFailure(Finished(WebRequest::Get(server.Address() + "/huge")), "too large");
}

TEST_F(Network, NothingIsPostedToAnUntrustedServer) {
    TestServer server(Kind::Https);
    ExpectFailure(Post(server.Address("https")), "certificate");
    // The refusal has to come before the form is sent: an error alone would not show that nothing
    // left the program.
    EXPECT_THAT(server.Received(), IsEmpty());

    server.Trust();
    EXPECT_TRUE(Post(server.Address("https")).Succeeded());
}

TEST_F(Network, TheAuthoritiesToTrustAreTakenOnlyFromAPlainFileOfAReasonableSize) {
    TestServer server(Kind::Https);
    server.UseForMail();
    const TempFolder folder;
    const std::filesystem::path fifo = folder.Path() / "fifo.pem";
    // Opening a fifo to read it normally blocks until somebody opens it for writing, so reading
    // this path blindly would hang.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path huge = folder.Path() / "huge.pem";
    folder.Write("huge.pem", "");
    std::filesystem::resize_file(huge, 40 << 20);
    // Should anything wait to read the fifo, this hands it an empty file, so that the test ends.
    const std::jthread writer([&](std::stop_token stop) {
        while (!stop.stop_requested()) {
            // Without blocking, the open fails as long as nobody is reading, and the loop tries
            // again 10 ms later. When it succeeds, closing at once gives the reader an end of
            // file.
            const int end = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (end >= 0) close(end);
            std::this_thread::sleep_for(10ms);
        }
    });

    const LogCapture log;
    // A fifo, a file of 40 MiB, a folder and a path with nothing there: all four must stop the
    // transfer rather than let it go on with other authorities.
    for (const std::filesystem::path& file : {fifo, huge, folder.Path(), folder.Path() / "absent.pem"}) {
        Service<NetworkSettings>().authoritiesFile = file;
        ExpectFailure(Post(server.Address("https")), "The authorities to trust cannot be read from " + file.string());
        ExpectMailFailure("The authorities to trust cannot be read");
    }
    EXPECT_THAT(server.Received(), IsEmpty());
    // Only the oversized file brings a warning, once for the post and once for the mail. The fifo,
    // the folder and the absent file bring none.
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("huge.pem holds"), HasSubstr("huge.pem holds")));
}

TEST_F(Network, ARefusedConnectionAndASilentServerFailEveryKindOfTransfer) {
    // Keeps the test short, as each of the four transfers to the hanging server waits until its
    // time is up.
    Service<NetworkSettings>().timeout = 300ms;
    for (const auto& [kind, reason] : {std::pair{Kind::Refusing, "connect"}, {Kind::Hanging, "time"}}) {
        TestServer server(kind);
        server.UseForMail();
        ExpectFailure(Post(server.Address()), reason);
        ExpectFailure(Finished(WebRequest::Get(server.Address())), reason);
        ExpectFailure(Upload(server, "run.txt", TestServer::ACCOUNT), reason);
        ExpectMailFailure(reason);
    }
}

TEST_F(Network, ARequestUnderWayIsNoSuccessAndCanBeDropped) {
    TestServer server(Kind::Hanging);
    WebRequest request = WebRequest::Get(server.Address());
    // Five polls in a row must come back unfinished while the server stays silent.
    for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(request.Poll());
    // The request goes out of scope while still under way, and before the server does, since
    // locals are destroyed in reverse order.
    EXPECT_FALSE(request.Succeeded());
}

TEST_F(Network, WithoutSettingsNothingIsTried) {
    const NetworkSettings& settings = Service<NetworkSettings>();
    ExpectFailure(Post(settings.telemetryServer + "/dataupload.php"), "no server");
    // These uploads are not polled: a missing address or account is already reported by the
    // request that Upload returns.
    ExpectFailure(WebRequest::Upload(settings.telemetryFtpServer, "logs", "run.txt", "", {}), "No address");
    ExpectFailure(WebRequest::Upload("ftp://127.0.0.1", "logs", "run.txt", "", {}), "No account");
    ExpectMailFailure("No mail account");
}

TEST_F(Network, AFileIsStoredByFtpOnlyWithTheRightAccount) {
    TestServer server(Kind::Ftp);
    server.Trust();
    std::filesystem::create_directory(server.Files() / "logs");

    // 530 is the FTP reply for a login that failed.
    ExpectFailure(Upload(server, "intruder.txt", {"tester", "wrong"}), "530");
    // FTP commands end at a line break, so this name, sent as it stands, would carry a second
    // command that deletes a file.
    EXPECT_FALSE(Upload(server, "a\r\nDELE b", TestServer::ACCOUNT).Succeeded());
    EXPECT_TRUE(std::filesystem::is_empty(server.Files() / "logs"));

    // In an address, # starts a fragment and ? a query. The name must be escaped on the way and be
    // stored exactly as given.
    const WebRequest request = Upload(server, "run #1?.txt", TestServer::ACCOUNT);
    EXPECT_TRUE(request.Succeeded()) << request.Error();
    EXPECT_EQ(server.Stored("logs/run #1?.txt"), "one\0two\n"s);
}

TEST_F(Network, TheFtpAccountNeverCrossesInTheClearNorToAnUntrustedServer) {
    TestServer plain(Kind::PlainFtp);
    TestServer server(Kind::Ftp);
    // The target folder exists on both servers, so its absence can't be the reason for a failure.
    // Trust() is left out on purpose.
    for (const TestServer* host : {&plain, &server}) std::filesystem::create_directory(host->Files() / "logs");

    EXPECT_FALSE(Upload(plain, "run.txt", TestServer::ACCOUNT).Succeeded());
    ExpectFailure(Upload(server, "run.txt", TestServer::ACCOUNT), "certificate");

    EXPECT_TRUE(std::filesystem::is_empty(plain.Files() / "logs"));
    EXPECT_TRUE(std::filesystem::is_empty(server.Files() / "logs"));
}

TEST_F(Network, AMailArrivesWithItsTextUnchanged) {
    TestServer server(Kind::Smtp);
    server.UseForMail();
    server.Trust();

    // A line with a single dot ends a message in SMTP, and 2000 characters exceed the longest line
    // that mail allows, so the text has to be encoded. The second round sends an empty text.
    for (const std::string& body : {"缶が消えた\n.\n" + std::string(2000, 'a'), ""s}) {
        const MailResult result = SendMail("Report [BUG]", body);
        ASSERT_TRUE(result.sent) << result.error;
        // Both rounds use one server, so the newest delivery is the last.
        const TestServer::Delivery mail = server.Received().back();
        EXPECT_EQ(mail.sender, "game@example.org");
        EXPECT_EQ(mail.recipient, "makers@example.org");
        EXPECT_EQ(mail.subject, "Report [BUG]");
        ASSERT_EQ(mail.parts.size(), 1u);
        EXPECT_EQ(mail.parts[0].bytes, body);
    }
}

TEST_F(Network, MailNeedsEncryptionATrustedServerTheRightPasswordAndCleanHeaders) {
    TestServer plain(Kind::PlainSmtp);
    plain.UseForMail();
    ExpectMailFailure("STARTTLS");

    TestServer server(Kind::Smtp);
    // From here mail goes to this server instead of the plain one.
    server.UseForMail();
    ExpectMailFailure("certificate");

    // With the certificate accepted, the next two failures can only come from the subject and the
    // login.
    server.Trust();
    // The line break would end the subject and start a header of its own, with a further
    // recipient.
    EXPECT_FALSE(SendMail("Report\r\nBcc: spy@example.org", "Text").sent);
    Service<NetworkSettings>().mail.account.user = "stranger";
    ExpectMailFailure("Login denied");

    EXPECT_THAT(plain.Received(), IsEmpty());
    EXPECT_THAT(server.Received(), IsEmpty());
}

TEST_F(Network, TheMailPortComesFromTheEnvironmentWhenItIsOne) {
    LogCapture log;
    for (const auto& [text, port] : {std::pair{"2525", 2525}, {"70000", 587}, {"25x", 587}}) {
        setenv("BRINKHOLD_MAIL_PORT", text, 1);
        // The settings are built anew each time, since the variable has to be set before they are
        // made. 70000 lies above the highest port, 65535, and 25x is a number only in part, so
        // both fall back to 587 with one warning each.
        EXPECT_EQ(NetworkSettings().mail.port, port);
    }
    // The environment belongs to the whole process and would reach later tests.
    unsetenv("BRINKHOLD_MAIL_PORT");
    EXPECT_EQ(log.warnings.size(), 2u);
}

// The digest is expected as 32 lower-case hexadecimal digits.
TEST(Md5, MatchesThePublishedDigests) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
}

}  // namespace
}  // namespace engine
