/*
 * Checks how the journal builds its text and pages: the breaks between paragraphs, where inserted
 * paragraphs land, how keys become words, how a row of rations is drawn, and how many pages a text
 * takes. Most of the tests work on the one SurvivalGUI of a shelter that their fixture enters.
 * Paragraphs are added to it as entries with a type, ProcessTextEntries then settles their spacing
 * from their neighbours, and OutputTextEntries writes them out as one string. Tests that skip the
 * processing step see the breaks just as they were given.
 */
#include <gmock/gmock.h>

#include "data/text/Localization.h"
#include "kit/controls/zdLabel.h"
#include "kit/text/sprites/zdSprite.h"
#include "shelter/events/SupplyLines.h"
#include "shelter/journal/JournalTextEntry.h"
#include "tests/shelter/support/HomeTest.h"

namespace {

using Type = EJournalTextEntryType;

class JournalTest : public HomeTest {
protected:
    JournalTest() {
        EnterShelter();
        // The tests compare whole outputs, so the list must hold nothing but what they add
        // themselves.
        Gui().ClearTextEntries();
    }

    // Does not process the entries first: a test that wants the spacing set by neighbours must
    // call ProcessTextEntries before this.
    static std::string Output() {
        std::string text;
        Gui().OutputTextEntries(text);
        return text;
    }
};

TEST(JournalTextEntry, SpacingFollowsTheNextParagraph) {
    struct Case {
        Type type, next;
        int breaks;
    };
    // Every entry starts with 7 breaks, a count that no rule here sets, so an expected 7 means
    // that Process left the entry's own breaks alone. An event effect before a supply row drops
    // from 7 to 1, while one supply row before another keeps its 7.
    for (const Case& c :
         {Case{Type::EVENT_EFFECT, Type::SUPPLY_INFO, 1},
          Case{Type::EVENT_DESCRIPTION, Type::EXPEDITION_RETURN_MESSAGE, 2},
          Case{Type::EVENT_EFFECT, Type::CHAR_REPORT, 2}, Case{Type::EXPEDITION_RETURN_MESSAGE, Type::SUPPLY_INFO, 1},
          Case{Type::SUPPLY_INFO, Type::SUPPLY_INFO, 7}, Case{Type::SUPPLY_INFO, Type::NONE, 3},
          Case{Type::SUPPLY_INFO, Type::CHAR_REPORT, 3}, Case{Type::SUPPLY_INFO, Type::EVENT_DESCRIPTION, 3},
          Case{Type::CHAR_REPORT, Type::CHAR_REPORT, 7}}) {
        JournalTextEntry entry("text", c.type, 7, 0);
        entry.Process(Type::NONE, c.next);
        EXPECT_EQ(entry.PostSpacingBreaks(), c.breaks)
            << static_cast<int>(c.type) << " before " << static_cast<int>(c.next);
    }
}

TEST_F(JournalTest, TheExpeditionPageGivesOneWhoIsNotAtHomeTheLineOfThoseWhoCannotGo) {
    Character& mom = Member("mom");
    EXPECT_THAT(Events().GetExpeditionInfoCharacter("mom"), testing::HasSubstr("Veradine"));
    mom.SetGone(true);
    EXPECT_EQ(Events().GetExpeditionInfoCharacter("mom"), Localized("srv_expedition_nobody"));
    // Brought back first, so that the death alone accounts for the next answer.
    mom.SetGone(false);
    mom.SetDead(EDeathReason::THIRST);
    EXPECT_EQ(Events().GetExpeditionInfoCharacter("mom"), Localized("srv_expedition_nobody"));
    EXPECT_EQ(Events().GetExpeditionInfoCharacter("grandma"), "");
}

TEST_F(JournalTest, KeysAreReplacedWhereTheyStand) {
    // A key that begins another must not spoil it.
    EXPECT_EQ(SurvivalGUI::LocalizeText("srv_a srv_ab.srv_a"), "one two.one");
    // Keys need no space or word boundary around them: "x" stays, srv_a becomes "one" and srv_b
    // right behind it "three".
    EXPECT_EQ(SurvivalGUI::LocalizeText("xsrv_asrv_b"), "xonethree");
    EXPECT_EQ(SurvivalGUI::LocalizeText("no keys"), "no keys");
}

TEST_F(JournalTest, ParagraphsArePlacedByTheirNeighbours) {
    Gui().AddTextEntry("left", Type::EXPEDITION_START_MESSAGE, 2, 0);
    Gui().AddTextEntry("report", Type::CHAR_REPORT, 2, 0);
    // Goes in right behind the start message, ahead of the report that was added earlier.
    Gui().InsertTextEntry("gear", Type::EXPEDITION_EQUIPPED_INVENTORY, 1, 0, Type::EXPEDITION_START_MESSAGE,
                          Type::WILDCARD);
    // NONE as the type before stands for the start of the list, so this paragraph comes out first.
    Gui().InsertTextEntry("first", Type::CHAR_REPORT, 0, 0, Type::NONE, Type::WILDCARD);
    // An empty text leaves no trace in the output, not even a line end.
    Gui().AddTextEntry("", Type::CHAR_REPORT, 0, 0);
    // Nothing was processed, so the breaks are the ones passed in: 0 after "first", 2 after
    // "left", 1 after "gear" and 2 after "report".
    EXPECT_EQ(Output(), "first\nleft\n<br><br>gear\n<br>report\n<br><br>");
}

TEST_F(JournalTest, TheLastParagraphEndsThePage) {
    Gui().AddTextEntry("lost", Type::EVENT_EFFECT, 0, 0);
    Gui().AddTextEntry("line", Type::SUPPLY_INFO, 0, 2);
    Gui().ProcessTextEntries();
    // The effect was given no breaks and gets 1 before a supply row. The row ends the list behind
    // another paragraph and gets none, only its line end and two trailing spaces.
    EXPECT_EQ(Output(), "lost\n<br>line\n  ");

    // A supply row that is the only entry does get the three breaks of a row with nothing after
    // it.
    Gui().ClearTextEntries();
    Gui().AddTextEntry("alone", Type::SUPPLY_INFO, 0, 0);
    Gui().ProcessTextEntries();
    EXPECT_EQ(Output(), "alone\n<br><br><br>");
}

TEST_F(JournalTest, ARowOfThingsIsItsSignCountAndPictureAlone) {
    SupplyLines::Write(SupplyLines::Change::Gain, 3, "icon_soup");
    SupplyLines::Write(SupplyLines::Change::Loss, 1, "icon_bottle");
    Gui().ProcessTextEntries();
    // Each row as its producer wrote it, a line end and its two blanks; the first keeps its breaks, the last has none.
    EXPECT_EQ(Output(), R"(<img color="white" src="plus" height="40"><img color="white" src="3" height="40"> )"
                        R"(<img color="white" src="icon_soup" height="40">)"
                        "\n  "
                        R"(<img color="white" src="minus" height="40"><img color="white" src="1" height="40"> )"
                        R"(<img color="white" src="icon_bottle" height="40">)"
                        "\n  ");
}

TEST(JournalBreaks, FourInARowAreTakenOut) {
    struct Case {
        std::string text;
        int count;
        std::string result;
    };
    // Only whole runs of four vanish: five breaks leave one. An empty text takes no breaks at all,
    // and a run already inside the text goes even when none are added.
    for (const Case& c : {Case{"a", 3, "a<br><br><br>"}, Case{"a", 4, "a"}, Case{"a", 5, "a<br>"}, Case{"", 2, ""},
                          Case{"a<br><br><br><br>b", 0, "ab"}}) {
        std::string text = c.text;
        SurvivalGUI::AddLineBreak(text, c.count, true, true, 0);
        EXPECT_EQ(text, c.result) << c.text << " + " << c.count;
    }
}

TEST_F(JournalTest, ARationRowShowsWholePartAndExtraRations) {
    Build(R"(
- name: Row
  template: Kit/Screen
  children:
    - {name: Whole, components: {zdSprite: {}}}
    - {name: r0, rect: [0, 0, 50, 50], components: {zdSprite: {}}}
    - {name: r1, rect: [60, 0, 50, 50], components: {zdSprite: {}}}
    - {name: r2, rect: [120, 0, 50, 50], components: {zdSprite: {}}}
    - {name: r3, rect: [180, 0, 50, 50], components: {zdSprite: {}}}
    - name: extra
      rect: [240, 0, 40, 50]
      components: {zdLabel: {}}
      children:
        - {name: Whole, components: {zdSprite: {}}}
        - {name: Leftover, rect: [50, 0, 50, 50], components: {zdSprite: {}}}
)");
    // The call under test is handed only these four sprites and the label, so it has to reach the
    // Whole and Leftover sprites through the scene, where their names and places matter.
    std::vector<engine::Ref<zdSprite>> row;
    for (const char* name : {"r0", "r1", "r2", "r3"}) row.emplace_back(&Get<zdSprite>(name));
    zdLabel& extra = Get<zdLabel>("extra");
    const zdSprite& leftover = Get<zdSprite>("extra/Leftover");
    const zdSprite& rowWhole = Get<zdSprite>("Whole");
    const zdSprite& extraWhole = Get<zdSprite>("extra/Whole");
    struct Case {
        float stock;
        int full;
        float part;
        std::string extra;
        float leftover;  // the part beyond the row, drawn after the "+"
    };
    // A stock of 5.5 fills the row's four, and the 1.5 beyond it shows as "+1" and a half-filled
    // Leftover; 4.5 leaves a bare "+" before the half. All cases run on the same scene, so each
    // call must also undo what the one before it showed, as 6 does with the half left by 4.5.
    for (const Case& c : {Case{2.5f, 2, 0.5f, "", 0}, Case{5.5f, 4, 0, "+1", 0.5f}, Case{4.5f, 4, 0, "+", 0.5f},
                          Case{6, 4, 0, "+2", 0}, Case{0, 0, 0, "", 0}}) {
        SurvivalGUI::ShowRationPanelValue(c.stock, row, &extra);
        int full = 0;
        // A part ration is visible too, but its fill is below 1, so it is not counted.
        for (const auto& sprite : row) full += sprite->GetIsVisibleRaw() && sprite->FillAmount() == 1;
        EXPECT_EQ(full, c.full) << c.stock;
        // A part ration is drawn over the faint shape of a whole one, in its place and of its size.
        EXPECT_EQ(rowWhole.GetIsVisibleRaw(), c.part > 0) << c.stock;
        // The part ration sits right after the full ones. With four full, row[c.full] would lie
        // past the end, so it is read only when a part is expected.
        if (c.part > 0) {
            EXPECT_FLOAT_EQ(row[c.full]->FillAmount(), c.part) << c.stock;
            EXPECT_EQ(rowWhole.RelativePosition(), row[c.full]->RelativePosition()) << c.stock;
            EXPECT_EQ(rowWhole.Size(), row[c.full]->Size()) << c.stock;
        }
        EXPECT_EQ(extra.GetIsVisibleRaw(), !c.extra.empty()) << c.stock;
        if (!c.extra.empty()) {
            EXPECT_EQ(extra.Text(), c.extra);
        }
        EXPECT_EQ(leftover.GetIsVisibleRaw(), c.leftover > 0) << c.stock;
        EXPECT_EQ(extraWhole.GetIsVisibleRaw(), c.leftover > 0) << c.stock;
        if (c.leftover > 0) {
            EXPECT_FLOAT_EQ(leftover.FillAmount(), c.leftover) << c.stock;
            EXPECT_EQ(extraWhole.RelativePosition(), leftover.RelativePosition()) << c.stock;
            EXPECT_EQ(extraWhole.Size(), leftover.Size()) << c.stock;
        }
    }
}

class JournalPagesTest : public HomeTest {
protected:
    static constexpr int LINE = 20;

    JournalPagesTest() {
        // The page is 2 x 20 = 40 pixels high, and font size and line height are both 20, so
        // exactly two lines fit. Doubled braces are literal ones for fmt.
        EnterShelter(fmt::format(R"(
- name: Page
  rect: [0, 0, 600, {0}]
  components:
    zdRichTextLabel: {{font: template:Fonts/Journal, fontSize: {1}, lineheight: {1}, allowScrolling: false}}
)",
                                 2 * LINE, LINE),
                     ", _statusPagesLabels: [/Page]");
    }

    /// The page count of a text shown on a page two lines high.
    static int Pages(std::string_view text) {
        // The pages must be cut again after the text is set and before they are counted.
        Gui().SetStatusText(text);
        Gui().ProcessStatusTextPages({}, 0);
        return Gui().StatusPages();
    }
};

TEST_F(JournalPagesTest, TheTextIsCutIntoPagesOfWholeLinesAndBlankLinesAtItsEndMakeNone) {
    EXPECT_EQ(Pages("a"), 1);
    EXPECT_EQ(Pages("a<br>b"), 1);
    EXPECT_EQ(Pages("a<br>b<br>c"), 2);
    // A third line near the end of the text still needs a page of its own, or it would never be shown.
    EXPECT_EQ(Pages("a<br>b<br>cccccccc"), 2);
    // These letters take two bytes each in UTF-8, so the result must not depend on bytes and
    // letters being equal in number.
    EXPECT_EQ(Pages("a<br>b<br>ąąąąąąąą"), 2);
    EXPECT_EQ(Pages("a<br>b<br><br><br>"), 1);
    // Five lines at two to a page would make three pages, but the blank ones between "b" and "c"
    // get no page of their own.
    EXPECT_EQ(Pages("a<br>b<br><br><br>c"), 2);
}

}  // namespace
