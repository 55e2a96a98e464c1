// Every event's question laid out on the journal's own page, with the journal's font and size, in every language: a
// text that does not fit is cut off at the bottom of the page, where the choices begin.
#include <gmock/gmock.h>

#include "app/Game.h"
#include "data/text/Localization.h"
#include "data/text/TextCollection.h"
#include "engine/content/Assets.h"
#include "engine/platform/Device.h"
#include "engine/text/Unicode.h"
#include "kit/controls/zdLabel.h"
#include "kit/controls/zdPanel.h"
#include "kit/text/zdRichTextLabel.h"
#include "shelter/events/SurvivalEvent.h"
#include "shelter/journal/SurvivalGUI.h"
#include "tests/data/support/ServicesTest.h"
#include "tests/support/LogCapture.h"

namespace {

class JournalFitTest : public ServicesTest {
protected:
    JournalFitTest() { Game::RegisterTypes(); }

    /// Starts the game's services in the language of the locale and puts the journal on a screen.
    void OpenJournal(const char* locale) {
        Reboot();
        engine::Device::SetLocale(locale);
        StartServices();
        // Its bindings look for the shelter's controller and camera, which this screen goes without.
        const LogCapture unbound;
        Build("[{name: Screen, template: Kit/Screen, children: [{template: Shelter/Journal}]}]");
        Get<zdPanel>("Screen/Journal/Page/EventPage").SetIsVisible(true);
    }

    /// The expedition page on a screen of the size that the journal is drawn for, open as the morning opens it.
    void OpenExpeditionPage(const char* locale) {
        OpenJournal(locale);
        Get<zdPanel>("Screen/Journal/Page/EventPage").SetIsVisible(false);
        Get<zdPanel>("Screen/Journal/Page/Expedition").SetIsVisible(true);
        OpenWindow(1920, 1080);
        Get<zdControl>("Screen/Journal/Page").SetRelativePosition({0, 0, 0});
    }

    static zdRichTextLabel& Page() { return Get<zdRichTextLabel>("Screen/Journal/Page/EventPage/TextLabel"); }

    /// The texts that are too long for the page, with the height that they would need.
    std::vector<std::string> TooLong(const std::vector<std::string>& keys) {
        std::vector<std::string> tooLong;
        zdRichTextLabel& page = Page();
        for (const std::string& key : keys) {
            page.SetText(Localized(key));
            page.RenderMultiple();
            const float needed = page.ContentSize().y;
            if (needed > page.Size().y) tooLong.push_back(key + " needs " + std::to_string(static_cast<int>(needed)));
        }
        return tooLong;
    }
};

TEST_F(JournalFitTest, EveryQuestionFitsItsPageInEveryLanguage) {
    std::vector<std::string> keys;
    for (const auto& record : engine::Assets::LoadAll<SurvivalEvent>("Events")) {
        for (const std::string& key : record->Descriptions()) keys.push_back(key);
    }
    ASSERT_GT(keys.size(), 100U);
    for (const char* locale : {"en", "ja_JP"}) {
        SCOPED_TRACE(locale);
        OpenJournal(locale);
        EXPECT_THAT(TooLong(keys), testing::IsEmpty());
    }

    // A question of thirty sentences runs off the page in either language.
    std::string longEnglish, longJapanese;
    for (int i = 0; i < 30; ++i) {
        longEnglish += "The tin opener has been missing for a fortnight. ";
        longJapanese += "缶切りが`二週間`見当たらない。";
    }
    WriteContent("text/test_long.csv",
                 "KEY,EN,JA\ntest_fits,A short question. Do we answer?,短い`質問。`答える？\n"
                 "test_long," +
                     longEnglish + "," + longJapanese + "\n");
    for (const char* locale : {"en", "ja_JP"}) {
        SCOPED_TRACE(locale);
        OpenJournal(locale);
        const auto tooLong = TooLong({"test_fits", "test_long"});
        ASSERT_EQ(tooLong.size(), 1U);
        EXPECT_THAT(tooLong[0], testing::StartsWith("test_long needs"));
    }
}

TEST_F(JournalFitTest, EveryLineOfTheExpeditionPageFitsItsPlaceInEveryLanguage) {
    const auto texts = engine::Assets::Load<TextCollection>("Texts/Shelter/Expedition");
    for (const char* locale : {"en", "ja_JP"}) {
        SCOPED_TRACE(locale);
        OpenExpeditionPage(locale);
        auto& outlook = Get<zdRichTextLabel>("Screen/Journal/Page/Expedition/Text");
        constexpr std::string_view MEMBERS = "Screen/Journal/Page/Expedition/Members/";
        auto& member = Get<zdLabel>(fmt::format("{}MomLine", MEMBERS));
        std::string longest;
        int members = 0, outlooks = 0;
        for (int i = 0; i < texts->Length(); ++i) {
            const TextEntry& entry = *(*texts)[i];
            const std::string text = Localized(entry.Text());
            if (entry.TestParam("status")) {
                ++outlooks;
                outlook.SetText(text);
                outlook.RenderMultiple();
                EXPECT_LE(outlook.ContentSize().y, outlook.Size().y) << entry.Text();
            } else if (!entry.TestParam("absence")) {
                ++members;
                member.SetText(SurvivalGUI::WrappedToFit(member, text));
                Frames(1);
                const std::optional<engine::ShownText> shown = member.GetShownText();
                ASSERT_TRUE(shown) << entry.Text();
                EXPECT_FALSE(shown->overflows) << entry.Text() << ": " << member.Text();
                if (engine::CharacterCount(text) > engine::CharacterCount(longest)) longest = text;
            }
        }
        // The four lines, each as long as the longest, still stand one under another within their place.
        for (const char* line : {"DadLine", "MomLine", "DaughterLine", "SonLine"}) {
            auto& label = Get<zdLabel>(fmt::format("{}{}", MEMBERS, line));
            label.SetText(SurvivalGUI::WrappedToFit(label, longest));
        }
        Frames(2);
        const auto& last = Get<zdLabel>(fmt::format("{}SonLine", MEMBERS));
        const auto& column = Get<zdControl>(std::string(MEMBERS.substr(0, MEMBERS.size() - 1)));
        EXPECT_LE(last.RelativePosition().y + last.Size().y, column.Size().y) << longest;
        EXPECT_GT(outlooks, 5);
        EXPECT_GT(members, 40);
    }
}

TEST_F(JournalFitTest, AMembersWordThatWrapsIsSpacedAsTheOutlookAboveIt) {
    // Both are the journal's hand on one page: a second line stands as far below the first in either.
    const auto texts = engine::Assets::Load<TextCollection>("Texts/Shelter/Expedition");
    for (const char* locale : {"en", "ja_JP"}) {
        SCOPED_TRACE(locale);
        OpenExpeditionPage(locale);
        auto& outlook = Get<zdRichTextLabel>("Screen/Journal/Page/Expedition/Text");
        auto& member = Get<zdLabel>("Screen/Journal/Page/Expedition/Members/MomLine");
        std::string longest;
        for (int i = 0; i < texts->Length(); ++i) {
            const TextEntry& entry = *(*texts)[i];
            const std::string text = Localized(entry.Text());
            const bool said = !entry.TestParam("status") && !entry.TestParam("absence");
            if (said && engine::CharacterCount(text) > engine::CharacterCount(longest)) longest = text;
        }
        const std::string shortest = Localized("srv_expedition_nobody");
        // Each label's height with the shortest word, on one line, and the longest, on two: the difference is the
        // distance from one line to the next.
        const auto memberHeight = [this, &member](const std::string& text) {
            member.SetText(SurvivalGUI::WrappedToFit(member, text));
            Frames(1);
            return member.Size().y;
        };
        const auto outlookHeight = [&outlook](const std::string& text) {
            outlook.SetText(text);
            outlook.RenderMultiple();
            return outlook.ContentSize().y;
        };
        const float memberStep = memberHeight(longest) - memberHeight(shortest);
        const float outlookStep = outlookHeight(longest) - outlookHeight(shortest);
        EXPECT_GT(outlookStep, 30);
        EXPECT_NEAR(memberStep, outlookStep, 1) << longest;
    }
}

}  // namespace
