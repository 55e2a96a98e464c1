/*
 * Fills in the report form, sends it, and checks both the mail that arrives and what the player is
 * told when none does. The form is opened anew for each test through its opener, and a local test
 * server takes the place of the mail service. A successful send is done by the time SendMessage
 * returns, while closing the form or showing a reason is checked a few frames later.
 */
#include <gmock/gmock.h>

#include "data/GlobalTools.h"
#include "kit/controls/zdCheckbox.h"
#include "kit/controls/zdLabel.h"
#include "kit/controls/zdTextbox.h"
#include "screens/report/ErrorMenuControl.h"
#include "screens/report/ErrorMenuOpener.h"
#include "tests/screens/support/ScreensTest.h"
#include "tests/support/TestServer.h"

using namespace engine;

namespace {

class ReportTest : public ScreensTest {
protected:
    void SetUp() override {
        StartGame();
        EnterScene("menu", R"([{name: Reports, template: Kit/Screen, children: [
          {name: Placeholder, tag: DebugPlaceholder, rect: [0, 0, 1920, 1080], components: {zdPanel: {isInteractive: false}, ErrorMenuOpener: {}}}]}])");
        Get<ErrorMenuOpener>("Placeholder").Open();
        Frames(2);
    }

    static ErrorMenuControl& Form() { return Get<ErrorMenuControl>("ErrorReportMenu"); }
    // Looked up on each call, because a form that closes takes its text box with it.
    static zdTextbox& Description() { return Get<zdTextbox>("ErrorReportMenu/Description"); }

    /// Types on the keyboard, which is what reaches a kit text box on the desktop.
    void Type(std::string_view text) {
        // Focus is given a frame to settle before the text is posted, and Return ends the entry.
        Description().Focus();
        Frames();
        Input::PostText(text);
        Frames();
        Press(Key::Return);
    }
};

TEST_F(ReportTest, TypedWordsAndTicksArriveByMailAndTheFormCloses) {
    TestServer server(TestServer::Kind::Smtp);
    server.UseForMail();
    server.Trust();
    Type("The soup ran out twice");
    Get<zdCheckbox>("ErrorReportMenu/Bug").SetIsChecked(true);
    Get<zdCheckbox>("ErrorReportMenu/Other").SetIsChecked(true);
    Frames(2);

    Form().SendMessage();
    // Stops the test here if nothing arrived, since the next lines read the first message.
    ASSERT_EQ(server.Received().size(), 1u);
    EXPECT_EQ(server.Received()[0].subject, "Brinkhold! Report [BUG][OTHER]");
    EXPECT_EQ(server.Received()[0].parts[0].bytes, "The soup ran out twice");
    Frames(2);
    EXPECT_EQ(Scene::Find("ErrorReportMenu"), nullptr);

    GlobalTools::OpenErrorMenu();
    Frames(2);
    EXPECT_NE(Scene::Find("ErrorReportMenu"), nullptr) << "a closed form opens again";
}

TEST_F(ReportTest, AFailedSendKeepsTheFormAndItsTextAndSaysWhy) {
    Type("Lost my cat");
    Form().SendMessage();  // no server is configured
    Frames(2);
    EXPECT_EQ(Description().Text(), "Lost my cat");
    EXPECT_EQ(Form().Body, "Lost my cat");
    const zdLabel& failed = Get<zdLabel>("ErrorReportMenu/Failed");
    EXPECT_TRUE(failed.IsVisible());
    EXPECT_THAT(failed.Text(), testing::StartsWith("This copy of the game has nowhere to send reports."));

    // A server that cannot be reached, and one that is reached but cannot be trusted, are told apart.
    const std::pair<TestServer::Kind, const char*> servers[] = {
        {TestServer::Kind::Refusing, "The makers could not be reached."},
        {TestServer::Kind::Smtp, "The makers' post office did not take the report."},
    };
    // Each server lives for one pass and no pass calls Trust, so Smtp fails here though it works
    // in the first test. The form stays open after each failure, which keeps the failed label
    // valid.
    for (const auto& [kind, why] : servers) {
        const TestServer server(kind);
        server.UseForMail();
        Form().SendMessage();
        Frames(2);
        EXPECT_THAT(failed.Text(), testing::StartsWith(why));
        EXPECT_THAT(failed.Text(), testing::EndsWith("Your words are still here."));
    }

    Form().Exit();
    Frames(2);
    EXPECT_EQ(Scene::Find("ErrorReportMenu"), nullptr);
}

}  // namespace
