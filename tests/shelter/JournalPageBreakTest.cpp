// The day's report on the journal's own pages, with its font, size and page turns, in every language: a day that runs
// onto further pages must show every line whole on exactly one of them, and nothing under the red rule of the header.
#include <gmock/gmock.h>

#include <random>

#include "data/text/Localization.h"
#include "data/text/TextCollection.h"
#include "engine/content/Assets.h"
#include "engine/platform/Device.h"
#include "kit/text/zdRichTextLabel.h"
#include "shelter/events/SupplyLines.h"
#include "shelter/events/SurvivalEvent.h"
#include "tests/shelter/support/HomeTest.h"
#include "tests/support/LogCapture.h"

namespace {

using Type = EJournalTextEntryType;
using Line = zdRichTextLabel::Line;

constexpr std::string_view PAGES = "Screen/Journal/Page";
/// The foot of the lower of the two red lines under the page's header, in the page picture's pixels.
constexpr float RULE_FOOT = 146;
constexpr int DAYS = 60;

class JournalPageBreakTest : public HomeTest {
protected:
    void OpenJournal(const char* locale) {
        Reboot();
        engine::Device::SetLocale(locale);
        StartServices();
        // Its gestures look for the shelter's camera, which this screen goes without.
        const LogCapture unbound;
        EnterShelter("    - {template: Shelter/Journal}",
                     ", _statusPagesLabels: [/Screen/Journal/Page/Status/Page1/Text, "
                     "/Screen/Journal/Page/Status/Page2/Text]");
    }

    static zdRichTextLabel& Label(int index) {
        return Get<zdRichTextLabel>(fmt::format("{}/Status/Page{}/Text", PAGES, index + 1));
    }

    /// What the family might write in a day: events, reports of each member, and the things gained and lost.
    static std::vector<std::string> Paragraphs() {
        std::vector<std::string> texts;
        for (const auto& record : engine::Assets::LoadAll<SurvivalEvent>("Events")) {
            for (const std::string& key : record->Descriptions()) texts.push_back(Localized(key));
        }
        for (const char* collection : {"Status", "Outro", "Short"}) {
            const auto collected = engine::Assets::Load<TextCollection>(std::string("Texts/Shelter/") + collection);
            for (int i = 0; i < collected->Length(); ++i) texts.push_back((*collected)[i]->Text());
        }
        return texts;
    }

    /// A day of a few paragraphs, each maybe followed by what it brought, written as the shelter writes them.
    static void WriteDay(std::mt19937& chance, const std::vector<std::string>& paragraphs) {
        SurvivalGUI& gui = Gui();
        gui.ClearTexts();
        gui.ResetStatus();
        const int count = std::uniform_int_distribution(3, 12)(chance);
        for (int i = 0; i < count; ++i) {
            const std::string& text =
                paragraphs[std::uniform_int_distribution<std::size_t>(0, paragraphs.size() - 1)(chance)];
            const bool event = chance() % 2 == 0;
            gui.AddTextEntry(text, event ? Type::EVENT_DESCRIPTION : Type::CHAR_REPORT, event ? 2 : 1, 0);
            for (int supplies = event ? static_cast<int>(chance() % 3) : 0; supplies > 0; --supplies) {
                gui.AddTextEntry(SupplyLines::Text(chance() % 2 ? SupplyLines::Change::Gain : SupplyLines::Change::Loss,
                                                   1 + static_cast<int>(chance() % 3), "icon_soup"),
                                 Type::SUPPLY_INFO, 0, SupplyLines::TRAILING_SPACES);
            }
        }
        gui.SetStatusText();
        gui.OutputStatus();
        gui.ProcessStatusTextPages();
    }

    /// The lines that a status label draws for each page, as the page turns show it: any line that reaches into its
    /// view is drawn whole.
    struct Page {
        float top, bottom;
        std::vector<Line> drawn;
    };
    static std::vector<Page> DrawnPages(const std::vector<Line>& lines) {
        std::vector<Page> pages;
        for (int page = 0; page < Gui().StatusPages(); ++page) {
            const int label = page % 2;
            Gui().SetCurrentStatusPage(page);
            Gui().ScrollStatusPage(label, page > 0, page == 0);
            const float top = Label(label).ScrollPosition().y;
            const float bottom = top + Label(label).Size().y;
            Page& drawn = pages.emplace_back(Page{top, bottom, {}});
            for (const Line& line : lines) {
                if (line.bottom > top && line.top < bottom) drawn.drawn.push_back(line);
            }
        }
        return pages;
    }
};

TEST_F(JournalPageBreakTest, EveryLineOfADayIsShownWholeOnExactlyOnePage) {
    for (const char* locale : {"en", "ja_JP"}) {
        SCOPED_TRACE(locale);
        OpenJournal(locale);
        const std::vector<std::string> paragraphs = Paragraphs();
        ASSERT_GT(paragraphs.size(), 100U);
        std::mt19937 chance(7);
        int longDays = 0;
        for (int day = 0; day < DAYS; ++day) {
            WriteDay(chance, paragraphs);
            Label(0).LayOut();
            const std::vector<Line> lines = Label(0).Lines();
            ASSERT_FALSE(lines.empty());
            longDays += Gui().StatusPages() > 1;

            std::map<float, int> shown;  // by the line's top
            const std::vector<Page> pages = DrawnPages(lines);
            for (std::size_t page = 0; page < pages.size(); ++page) {
                const Page& shownPage = pages[page];
                ASSERT_FALSE(shownPage.drawn.empty()) << "day " << day << ", page " << page << " is blank";
                for (const Line& line : shownPage.drawn) {
                    ++shown[line.top];
                    EXPECT_GE(line.top, shownPage.top)
                        << "day " << day << ": \"" << line.words << "\" is cut at the top of page " << page;
                    EXPECT_LE(line.bottom, shownPage.bottom)
                        << "day " << day << ": \"" << line.words << "\" is cut at the foot of page " << page;
                }
                // A page after the first begins with words, not with the pictures of the paragraph before.
                if (page > 0) {
                    EXPECT_THAT(shownPage.drawn.front().words, testing::Not(testing::IsEmpty())) << "day " << day;
                }
            }
            for (const Line& line : lines) {
                EXPECT_EQ(shown[line.top], 1) << "day " << day << ": \"" << line.words << "\"";
            }
        }
        EXPECT_GT(longDays, DAYS / 4) << "the days must run onto further pages often enough to try the breaks";
    }
}

TEST_F(JournalPageBreakTest, EveryPageOfTheJournalBeginsBelowTheRuleOfItsHeader) {
    OpenJournal("en");
    for (const char* page : {"Status", "Rations", "EventPage", "Expedition"}) {
        const auto& panel = Get<zdControl>(fmt::format("{}/{}", PAGES, page));
        EXPECT_GE(panel.RelativePosition().y, RULE_FOOT + 8) << page;
    }
}

}  // namespace
