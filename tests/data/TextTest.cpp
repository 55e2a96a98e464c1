/*
 * Checks how texts are drawn by their words, how an entry is saved and loaded, and how the
 * language table is put together from CSV files. Content that the services read at their start is
 * written before StartServices. Captured errors are compared as a whole list, so one message too
 * many also fails a test.
 */
#include <set>

#include <gmock/gmock.h>

#include "data/text/LanguageBook.h"
#include "engine/content/Assets.h"
#include "engine/scene/Object.h"
#include "engine/storage/Nrbf.h"
#include "kit/text/zdLanguageManager.h"
#include "tests/data/support/ServicesTest.h"
#include "tests/support/LogCapture.h"

using TextTest = ServicesTest;

TEST_F(TextTest, AnEntryIsChosenByItsWordsAndTheirNumber) {
    WriteContent("resources/Test/Texts.yaml", R"(
type: TextCollection
_texts:
  - {_text: lang_EN, _params: [sick]}
  - {_text: dadSick, _params: [dad, sick]}
  - {_text: momSick, _params: [sick, mom, ""], _paramCount: 2}
  - {_text: afterAGap, _params: ["", sick]}
  - {_text: three, _params: [dad, sick, late]}
)");
    StartServices();
    const auto texts = engine::Assets::Load<TextCollection>("Test/Texts");
    // The order of the words is free, but their number has to match. An empty word still counts
    // towards it: "sick" with "" allows either two-word entry, and "dad", "", "x" finds the
    // three-word one although that holds no x. No match gives an empty string.
    const std::pair<TextCollection::Words, std::set<std::string>> cases[] = {
        {{"sick"}, {"lang_EN"}},
        {{"sick", "dad"}, {"dadSick"}},
        {{"sick", ""}, {"dadSick", "momSick"}},
        {{"dad", "", "x"}, {"three"}},
        {{"dad"}, {""}},
        {{}, {""}},
    };
    for (const auto& [words, expected] : cases) {
        std::set<std::string> drawn;
        // Twenty draws make it very unlikely to miss one of two candidates: about one in 500,000
        // if both are equally likely.
        for (int draw = 0; draw < 20; ++draw) drawn.insert(texts->GetParametrisedEntry(words, false));
        EXPECT_EQ(drawn, expected);
    }
    const TextCollection::Words list = {"mom", "sick"};
    // The last argument asks for the translation, so lang_EN comes back as "English", while
    // dadSick comes back as its own key.
    EXPECT_EQ(texts->GetParametrisedEntry(&list, "sick", nullptr, true), "English");
    EXPECT_EQ(texts->GetParametrisedEntry({"dad", "sick"}, true), "dadSick");
    EXPECT_EQ(TextCollection().GetRandomText(), nullptr);
}

TEST_F(TextTest, ASavedEntryTellsNoneFromEmpty) {
    engine::NrbfWriter file, expected;
    TextEntry("day", "", std::nullopt, "3").SaveGame(file);
    // The layout is the text, the number of parameters, then each parameter in turn. A missing one
    // is written as an empty value, which keeps it apart from "".
    for (const engine::NrbfValue& value : std::vector<engine::NrbfValue>{"day", 3, "", {}, "3"}) expected.Write(value);
    ASSERT_EQ(file.Bytes(), expected.Bytes());

    TextEntry entry;
    engine::NrbfReader reader(file.Bytes());
    entry.LoadGame(reader);
    EXPECT_EQ(entry.GetParam(0), "");
    EXPECT_EQ(entry.GetParam(1), std::nullopt);
    EXPECT_EQ(entry.GetParam(2), "3");
    EXPECT_EQ(entry.ParamCount(), 3);
}

TEST_F(TextTest, TheTableIsJoinedFromItsPieces) {
    // Between them the pieces hold a byte order mark, both kinds of line end, a last row without
    // one, and a line break inside quotes. The third swaps the language columns, so it is refused
    // at its header.
    WriteContent("text/test_a.csv", "\uFEFFKEY,EN,JA\r\ntest_blank,,空\r\ntest_unended,first,一");
    WriteContent("text/test_b.csv", "KEY,EN,JA\ntest_lines,\"one,\ntwo\",二\n");
    WriteContent("text/test_c.csv", "KEY,JA,EN\ntest_swapped,三,three\n");
    // The capture begins before the services start, because the table is read during that start.
    const LogCapture log;
    StartServices();
    EXPECT_EQ(Localized("test_unended"), "first");
    EXPECT_EQ(Localized("test_lines"), "one,\ntwo");
    // A blank cell and a key from the refused file both fall back to the key itself.
    EXPECT_EQ(Localized("test_blank"), "test_blank");
    EXPECT_EQ(Localized("test_swapped"), "test_swapped");
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("test_c.csv:1")));
}

TEST_F(TextTest, ABrokenRowCostsThatRowAloneAndTheLogSaysWhichFileAndLine) {
    StartServices();
    const LogCapture log;
    const auto book = LanguageBook::LoadFile("files/broken-text");
    ASSERT_NE(book, nullptr);
    EXPECT_THAT(log.errors,
                testing::ElementsAre("files/broken-text/b_unclosed.csv:2: a quote is never closed; the row is left out",
                                     "files/broken-text/c_stray.csv:2: a quoted text runs past its line and ends "
                                     "inside a cell; the row is left out",
                                     "files/broken-text/d_empty.csv: the table is empty"));

    auto& table = engine::Object::Create("Languages").Add<zdLanguageManager>();
    table.SetDataFile(book);
    table.LoadLanguage(zdLanguageCode::JA);
    // "open" and "first" come back as their keys, so the book holds no text for them; the other
    // rows keep theirs.
    const std::pair<const char*, const char*> cases[] = {
        {"hello", "こんにちは"}, {"bye", "さようなら"}, {"after", "後"},    {"second", "二番目"},
        {"third", "三番目"},     {"open", "open"},      {"first", "first"},
    };
    for (const auto& [key, text] : cases) EXPECT_EQ(table.GetValue(key), text) << key;
    EXPECT_EQ(log.errors.size(), 3u) << "the book reads without a fault";
}
