// The day's report on the journal's own pages, with its font, size and page turns, in every language: a day that runs
// onto further pages must show every line whole on exactly one of them, and nothing under the red rule of the header.
#include <gmock/gmock.h>

#include <random>

#include "data/text/Localization.h"
#include "data/text/TextCollection.h"
#include "engine/content/Assets.h"
#include "engine/platform/Device.h"
#include "kit/text/sprites/zdSprite.h"
#include "kit/text/zdRichTextLabel.h"
#include "shelter/events/SupplyLines.h"
#include "shelter/events/SurvivalEvent.h"
#include "tests/shelter/support/HomeTest.h"
#include "tests/support/LogCapture.h"

namespace {

using Type = EJournalTextEntryType;
using Line = zdRichTextLabel::Line;

constexpr std::string_view PAGES = "Screen/Journal/Page";
/// The top of the upper and the foot of the lower of the two red lines under the page's header, in the page
/// picture's pixels.
constexpr float RULE_TOP = 131;
constexpr float RULE_FOOT = 146;
/// The page's round buttons stand on this line, and no writing comes nearer to them than the clearance.
constexpr float BUTTONS_TOP = 930;
constexpr float BUTTON_CLEARANCE = 20;
constexpr float LINE_HEIGHT = 40;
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

    /// Runs `check` on a journal opened afresh in English and in Japanese.
    template <class Check>
    void InEachLanguage(Check check) {
        for (const char* locale : {"en", "ja_JP"}) {
            SCOPED_TRACE(locale);
            OpenJournal(locale);
            check(Gui());
        }
    }

    /// Where a control lies on the page, in the page picture's pixels.
    static engine::Rect OnPage(const zdControl& control) {
        const engine::Vec3 page = Get<zdControl>(PAGES).GetAbsolutePosition();
        const engine::Vec3 at = control.GetAbsolutePosition() - page;
        return {at.x, at.y, control.Size().x, control.Size().y};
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

    /// The day that `write` writes, as the journal shows it: the lines of the label that the pages are cut from.
    template <class Write>
    static std::vector<Line> ShowDay(Write write) {
        SurvivalGUI& gui = Gui();
        gui.ClearTexts();
        gui.ResetStatus();
        write(gui);
        gui.SetStatusText();
        gui.OutputStatus();
        gui.ProcessStatusTextPages();
        Label(0).LayOut();
        return Label(0).Lines();
    }

    /// A day of a few paragraphs, each maybe followed by what it brought, written as the shelter writes them.
    static void WriteDay(std::mt19937& chance, const std::vector<std::string>& paragraphs) {
        ShowDay([&](SurvivalGUI& gui) {
            const int count = std::uniform_int_distribution(3, 12)(chance);
            for (int i = 0; i < count; ++i) {
                const std::string& text =
                    paragraphs[std::uniform_int_distribution<std::size_t>(0, paragraphs.size() - 1)(chance)];
                const bool event = chance() % 2 == 0;
                gui.AddTextEntry(text, event ? Type::EVENT_DESCRIPTION : Type::CHAR_REPORT, event ? 2 : 1, 0);
                for (int supplies = event ? static_cast<int>(chance() % 3) : 0; supplies > 0; --supplies) {
                    const auto change = chance() % 2 ? SupplyLines::Change::Gain : SupplyLines::Change::Loss;
                    gui.AddTextEntry(SupplyLines::Text(change, 1 + static_cast<int>(chance() % 3), "icon_soup"),
                                     Type::SUPPLY_INFO, 0, SupplyLines::TRAILING_SPACES);
                }
            }
        });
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

TEST_F(JournalPageBreakTest, ADayThatFillsThePageToItsFootStaysOnOnePage) {
    for (const char* locale : {"en", "ja_JP"}) {
        SCOPED_TRACE(locale);
        OpenJournal(locale);
        SurvivalGUI& gui = Gui();
        // Fifteen lines, of which the first five are followed by the space after a paragraph, reach the foot:
        // 15 x 40 + 5 x 30 pixels.
        const auto writeDay = [](int paragraphs) {
            return ShowDay([paragraphs](SurvivalGUI& gui) {
                for (int i = 0; i < paragraphs; ++i)
                    gui.AddTextEntry("We waited.", Type::CHAR_REPORT, i < 5 ? 2 : 1, 0);
            });
        };
        const std::vector<Line> full = writeDay(15);
        ASSERT_EQ(full.size(), 15U);
        ASSERT_FLOAT_EQ(full.back().bottom, Label(0).Size().y) << "the day must end at the page's very foot";
        EXPECT_EQ(gui.StatusPages(), 1);

        const std::vector<Line> over = writeDay(16);
        ASSERT_EQ(gui.StatusPages(), 2);
        gui.SetCurrentStatusPage(1);
        gui.ScrollStatusPage(1, true, false);
        EXPECT_FLOAT_EQ(Label(1).ScrollPosition().y, over.back().top) << "only the line that does not fit turns over";
    }
}

TEST_F(JournalPageBreakTest, TheRowsOfThingsFoundLeaveTwoEmptyLinesAndAParagraphThatFitsStaysOnThePage) {
    InEachLanguage([](SurvivalGUI& gui) {
        // As the first day writes it: words, the rows of what was found, then a paragraph after each, until the
        // last reaches the page's foot.
        const auto writeDay = [](int paragraphs) {
            return ShowDay([paragraphs](SurvivalGUI& gui) {
                gui.AddTextEntry("We found things.", Type::EVENT_DESCRIPTION, 2, 0);
                for (const char* icon : {"icon_soup", "icon_bottle"}) {
                    gui.AddTextEntry(SupplyLines::Text(SupplyLines::Change::Gain, 1, icon), Type::SUPPLY_INFO, 0,
                                     SupplyLines::TRAILING_SPACES);
                }
                for (int i = 0; i < paragraphs; ++i) gui.AddTextEntry("We waited.", Type::CHAR_REPORT, 2, 0);
            });
        };
        const std::vector<Line> lines = writeDay(3);
        ASSERT_EQ(lines.size(), 5U) << "the words, one row of things, three paragraphs";
        const float afterWords = lines[1].top - lines[0].bottom;
        const float afterThings = lines[2].top - lines[1].bottom;
        const float afterParagraph = lines[3].top - lines[2].bottom;
        // A paragraph's two breaks leave one empty line, the rows of things' three leave two.
        EXPECT_FLOAT_EQ(afterParagraph, static_cast<float>(Label(0).FontSize()));
        EXPECT_FLOAT_EQ(afterThings, 2 * afterParagraph);
        EXPECT_LE(afterWords, afterParagraph);

        // As many paragraphs as the first page holds: one more would not have fitted either.
        float lastFoot = 0;
        for (int paragraphs = 1; paragraphs < 30; ++paragraphs) {
            const std::vector<Line> day = writeDay(paragraphs);
            if (gui.StatusPages() > 1) break;
            lastFoot = day.back().bottom;
        }
        EXPECT_GT(lastFoot + afterParagraph + LINE_HEIGHT, Label(0).Size().y) << "a paragraph that fits turned over";
    });
}

TEST_F(JournalPageBreakTest, APageNeverEndsWithTheFirstLineOfAParagraphThatGoesOnOverleaf) {
    OpenJournal("en");
    SurvivalGUI& gui = Gui();
    const float pageHeight = Get<zdControl>(std::string(PAGES) + "/Status").Size().y;
    // Its first line is a whole sentence, so that the page could end after it.
    const std::string paragraph =
        "We kept the lamp low to make the oil last. Nevertheless the corners of the room stayed dark and the cards "
        "were hard to read, so we went to bed early.";
    for (int before = 1; before < 20; ++before) {
        const std::vector<Line> lines = ShowDay([&](SurvivalGUI& shown) {
            for (int i = 0; i < before; ++i) shown.AddTextEntry("We waited.", Type::CHAR_REPORT, 2, 0);
            shown.AddTextEntry(paragraph, Type::CHAR_REPORT, 2, 0);
        });
        ASSERT_GT(lines.size(), static_cast<std::size_t>(before + 2));
        const Line& first = lines[before];
        if (lines[before + 1].bottom <= pageHeight) continue;
        ASSERT_LE(first.bottom, pageHeight) << "the paragraph's first line fits the first page";
        ASSERT_THAT(first.words, testing::EndsWith(". ")) << first.words;

        ASSERT_EQ(gui.StatusPages(), 2);
        gui.SetCurrentStatusPage(1);
        gui.ScrollStatusPage(1, true, false);
        EXPECT_FLOAT_EQ(Label(1).ScrollPosition().y, first.top) << "the whole paragraph turns over";
        return;
    }
    FAIL() << "no day put the paragraph's first line at the page's foot";
}

TEST_F(JournalPageBreakTest, TheDaysReportEndsWhereThePageIsSeenToEnd) {
    OpenJournal("en");
    const engine::Rect status = OnPage(Get<zdControl>(std::string(PAGES) + "/Status"));
    const float room = BUTTONS_TOP - (status.y + status.height);
    EXPECT_GE(room, BUTTON_CLEARANCE) << "the last line would touch the buttons";
    EXPECT_LT(room, BUTTON_CLEARANCE + LINE_HEIGHT) << "a further line would fit above the buttons, yet turns over";
    EXPECT_FLOAT_EQ(Label(0).Size().y, status.height);
}

TEST_F(JournalPageBreakTest, NoPictureOfAPageLiesOnTheRedLinesOfItsHeader) {
    OpenJournal("en");
    int pictures = 0;
    Get<zdControl>(PAGES).GetObject().ForEachBelow<zdSprite>(
        [&](const zdSprite& sprite) {
            if (sprite.GetObject().Name() == "Background") return;
            const engine::Rect rect = OnPage(sprite);
            ++pictures;
            EXPECT_TRUE(rect.y + rect.height <= RULE_TOP || rect.y >= RULE_FOOT)
                << sprite.GetObject().Name() << " lies from " << rect.y << " to " << rect.y + rect.height;
        },
        engine::Search::IncludeInactive);
    EXPECT_GT(pictures, 30);
}

TEST_F(JournalPageBreakTest, TheEventPageSpacesItsLinesAsTheDaysReportDoes) {
    for (const char* locale : {"en", "ja_JP"}) {
        SCOPED_TRACE(locale);
        OpenJournal(locale);
        const auto& event = Get<zdRichTextLabel>(std::string(PAGES) + "/EventPage/TextLabel");
        EXPECT_EQ(event.LineHeight() - event.FontSize(), Label(0).LineHeight() - Label(0).FontSize());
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
