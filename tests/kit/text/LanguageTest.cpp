/*
 * Feeds small CSV tables to the language manager and checks which text each key gives. The
 * fixture's helper makes an object named Languages, chooses the language and then hands over the
 * table; the tests find that object again by name to switch its language, swap its table or
 * destroy it. A key with no text for the chosen language comes back as the key itself. Captured
 * log messages show which broken rows are left out, and that changing the language does not read
 * the table again.
 */
#include "engine/platform/Device.h"
#include "kit/text/sprites/zdSprite.h"
#include "kit/text/zdLanguageManager.h"
#include "kit/text/zdRichTextLabel.h"
#include "tests/kit/KitTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

class LanguageTest : public KitTest {
protected:
    // The reference belongs to the new object and ends with it. A second call makes another object
    // of the same name, so a test that wants just one destroys the former first.
    zdLanguageManager& Table(std::string_view csv, zdLanguageCode language = zdLanguageCode::DE) {
        auto& table = Object::Create("Languages").Add<zdLanguageManager>();
        table.LoadLanguage(language);
        table.SetDataFile(std::make_shared<TextAsset>(std::string(csv)));
        return table;
    }
};

TEST_F(LanguageTest, ReadsOneColumnOfTheTable) {
    // A cell may hold commas, doubled quotes and line ends when quoted, and a quote may also open
    // in the middle of a cell, as in the row mixed. The first half row stops before the DE column,
    // so the later one supplies Halb. The row blank does reach that column, so it gives an empty
    // text and not its key.
    const zdLanguageManager& table = Table(
        "KEY,EN,DE\r\n"
        "hello,Hello,Hallo\r\n"
        "list,\"one, two\",\"eins, \"\"zwei\"\"\"\n"
        "lines,a,\"erste\nzweite\"\n"
        "half,Half\n"
        "blank,Blank,\n"
        "half,Half again,Halb\n"
        "mixed,x,ha\"l,l\"o\n"
        "\n\n");
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"hello", "Hallo"}, {"list", "eins, \"zwei\""}, {"lines", "erste\nzweite"}, {"blank", ""},
        {"half", "Halb"},   {"mixed", "hal,lo"},        {"missing", "missing"},     {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(table.GetValue(c.key), c.text) << c.key;

    // Column names are matched by case: en is no column for EN, so the key comes back.
    EXPECT_EQ(Table("KEY,en\nhello,hi", zdLanguageCode::EN).GetValue("hello"), "hello");
}

TEST_F(LanguageTest, ABrokenTableGivesKeysAndNoCrash) {
    std::string endless(100'000, 'x');
    // The explicit length keeps a NUL byte inside one table, where a plain C string would end in
    // front of it.
    const std::string tables[] = {
        "\n\n\n",
        "KEY",
        "KEY,DE",
        "KEY,DE\n\xff\xfe,\xc3\nnext,\"\"\"",
        std::string("KEY,DE\nnul,a\0b", 13),
        "KEY,DE\n" + endless + "," + endless,
        ",,,,\n,,,,",
    };
    const LogCapture log;
    for (const std::string& csv : tables) {
        SCOPED_TRACE(csv.substr(0, 30));
        const zdLanguageManager& table = Table(csv);
        EXPECT_EQ(table.GetValue("hello"), "hello");
        GetObject("Languages").Destroy();
        Frames();
    }
}

TEST_F(LanguageTest, AStrayQuoteCostsItsRowAloneAndTheLogSaysWhere) {
    LogCapture log;
    const zdLanguageManager& table = Table(
        "\n\nKEY,DE\n"
        "runs,\"past its line\n"
        "after,\"Danach\"\n"
        "lines,\"erste\nzweite\",x\n"
        "open,\"never closed\n"
        "next,x");
    const std::pair<const char*, const char*> cases[] = {
        {"runs", "runs"}, {"after", "Danach"}, {"lines", "erste\nzweite"}, {"open", "open"}, {"next", "x"},
    };
    for (const auto& [key, text] : cases) EXPECT_EQ(table.GetValue(key), text) << key;
    EXPECT_THAT(log.errors, testing::ElementsAre("the language table:4: a quoted text runs past its line and ends "
                                                 "inside a cell; the row is left out",
                                                 "the language table:8: a quote is never closed; the row is left out"));

    GetObject("Languages").Destroy();
    Frames();
    log.errors.clear();
    Table("");
    EXPECT_THAT(log.errors, testing::ElementsAre("the language table: the table is empty"));
}

TEST_F(LanguageTest, StepsBetweenLanguagesWithoutReadingTheTableAgain) {
    LogCapture log;
    zdLanguageManager& table = Table("KEY,EN,DE\nhello,Hello,Hallo\nopen,\"never closed\n");
    const std::pair<zdLanguageCode, const char*> steps[] = {
        {zdLanguageCode::DE, "Hallo"}, {zdLanguageCode::EN, "Hello"}, {zdLanguageCode::DE, "Hallo"},
        {zdLanguageCode::FR, "hello"}, {zdLanguageCode::EN, "Hello"},
    };
    for (const auto& [language, text] : steps) {
        table.LoadLanguage(language);
        EXPECT_EQ(table.GetValue("hello"), text) << static_cast<int>(language);
    }
    // One message after five changes of language: the table was read once, when it was set.
    EXPECT_THAT(log.errors, testing::ElementsAre("the language table:3: a quote is never closed; the row is left out"));

    // Another table is read anew.
    table.SetDataFile(std::make_shared<TextAsset>("KEY,EN\nhello,Hi\n"));
    // The manager is still on EN from the last step, and the new table has no DE column for the
    // step after this one.
    EXPECT_EQ(table.GetValue("hello"), "Hi");
    table.LoadLanguage(zdLanguageCode::DE);
    EXPECT_EQ(table.GetValue("hello"), "hello");
}

TEST_F(LanguageTest, LocalizedControlsTranslateTheirKeys) {
    Table("KEY,EN,DE\ngreeting,Good day,Guten Tag\nicon,icon_bottle,icon_soup\n", zdLanguageCode::EN);
    BuildScreen(R"(
- name: Page
  rect: [0, 0, 600, 100]
  components: {zdRichTextLabel: {font: template:Fonts/Journal, isLocalized: true, text: greeting}}
- name: Plain
  rect: [0, 200, 600, 100]
  components: {zdRichTextLabel: {font: template:Fonts/Journal, text: greeting}}
- name: Icon
  rect: [0, 400, 64, 64]
  components: {zdSprite: {atlas: template:Atlases/Menu, isLocalized: true, spriteName: icon}}
)");
    EXPECT_EQ(Get<zdRichTextLabel>("Page").Text(), "Good day");
    EXPECT_EQ(Get<zdRichTextLabel>("Plain").Text(), "greeting");
    EXPECT_EQ(Get<zdSprite>("Icon").SpriteName(), "icon_bottle");

    Get<zdLanguageManager>("Languages").LoadLanguage(zdLanguageCode::DE);
    // Text gives the translation and not the key, so the key is handed over once more to be looked
    // up in German.
    Get<zdRichTextLabel>("Page").SetText("greeting");
    EXPECT_EQ(Get<zdRichTextLabel>("Page").Text(), "Guten Tag");

    // Another table is read in the language already chosen, and choosing that language again keeps it.
    zdLanguageManager& table = Get<zdLanguageManager>("Languages");
    table.SetDataFile(std::make_shared<TextAsset>("KEY,DE\ngreeting,Servus\n"));
    table.LoadLanguage(zdLanguageCode::DE);
    Get<zdRichTextLabel>("Page").SetText("greeting");
    EXPECT_EQ(Get<zdRichTextLabel>("Page").Text(), "Servus");
    table.LoadLanguage(zdLanguageCode::EN);
    EXPECT_EQ(table.GetValue("greeting"), "greeting");
}

TEST(LanguageCodes, FollowTheSystemLanguage) {
    EXPECT_EQ(zdLanguageManager::SystemLanguageToLanguageCode(SystemLanguage::Estonian), zdLanguageCode::ET);
    EXPECT_EQ(zdLanguageManager::SystemLanguageToLanguageCode(SystemLanguage::Japanese), zdLanguageCode::JA);
    EXPECT_EQ(zdLanguageManager::SystemLanguageToLanguageCode(SystemLanguage::Unknown), zdLanguageCode::EN);
    // An unknown system language falls back to English, but a known one without a code of its own
    // is an error.
    EXPECT_THROW(zdLanguageManager::SystemLanguageToLanguageCode(SystemLanguage::ChineseSimplified),
                 std::invalid_argument);
    EXPECT_EQ(static_cast<int>(zdLanguageCode::EN), 37);
    EXPECT_EQ(static_cast<int>(zdLanguageCode::ZU), 173);
}

}  // namespace
