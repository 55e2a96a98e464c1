/*
 * Pins down the text helpers: conversion between UTF-8 and UTF-32, character classes and case,
 * number styles, pattern filling, parsing and line splitting. Most checks are tables of input and
 * expected text, with the input added to the failure message where the values alone would not tell
 * the rows apart.
 */
#include <gmock/gmock.h>

#include "engine/text/Format.h"
#include "engine/text/Unicode.h"

using namespace engine;
using testing::ElementsAre;

TEST(Unicode, CountsAndCutsCharactersNotBytes) {
    const std::string text = "aé日😀";
    EXPECT_EQ(ToUtf32(text), U"aé日😀");
    EXPECT_EQ(ToUtf8(ToUtf32(text)), text);
    EXPECT_EQ(CharacterCount(text), 4);
    EXPECT_EQ(Characters(text, 1, 2), "é日");
    // A count that runs past the end is cut to what is there, and a start past the end gives empty
    // text.
    EXPECT_EQ(Characters(text, 3, 9), "😀");
    EXPECT_EQ(Characters(text, 9, 1), "");
}

TEST(Unicode, InvalidInputBecomesReplacementCharactersAndSwallowsNothing) {
    // The two bytes of the unfinished character become one replacement, and the z that interrupts
    // it is kept.
    EXPECT_EQ(ToUtf32("a\xE6\x97z"), U"a\uFFFDz");
    EXPECT_EQ(ToUtf32("\xC0\xAF"), U"\uFFFD\uFFFD");  // an over-long slash
    EXPECT_EQ(ToUtf32("\xF0\x9F"), U"\uFFFD");
    EXPECT_EQ(ToUtf8(char32_t{0xD800}) + ToUtf8(char32_t{0x110000}), "\uFFFD\uFFFD");
}

TEST(Unicode, KnowsMoreThanAscii) {
    // The ß stays as it is, since its capital form SS would be two characters.
    EXPECT_EQ(ToUpper("żółw ß"), "ŻÓŁW ß");
    EXPECT_EQ(ToLower("ЁЖ"), "ёж");
    EXPECT_TRUE(IsLetterOrDigit(U'猫'));
    EXPECT_FALSE(IsLetterOrDigit(U'。'));
    EXPECT_EQ(Trim("\u3000 soup can\t\r\n"), "soup can");
    // Comparing bytes would put both é and lower-case letters after Z.
    EXPECT_LT(Collate("éclair", "Zebra"), 0);
}

TEST(Format, PrintsNumbersInEachStyle) {
    // Rounding goes by the decimal digits, with halves away from zero: 2.675f is stored as
    // slightly less than 2.675 and still gives 2.68, and -2.5 gives -3. A negative number that
    // rounds to zero loses its sign.
    const struct {
        FormatArgument value;
        const char* style;
        const char* text;
    } cases[] = {
        {0.6f, "", "0.6"},     {1.0f, "", "1"},          {1 / 3.0f, "", "0.3333333"},  {1e10f, "", "1E+10"},
        {-0.0f, "", "0"},      {2.675f, "0.00", "2.68"}, {9.996f, "0.00", "10.00"},    {0.004f, "0.00", "0.00"},
        {0.05f, "0.0", "0.1"}, {-0.04f, "0.0", "0.0"},   {-2.5f, "0.", "-3"},          {1.5f, "0.##", "1.5"},
        {7, "00", "07"},       {7, "D3", "007"},         {1234567, "N0", "1,234,567"}, {0.256f, "0%", "26%"},
        {3, "F2", "3.00"},     {"soup", "0.00", "soup"}, {true, "", "True"},
    };
    for (const auto& row : cases) EXPECT_EQ(StyledText(row.value, row.style), row.text) << row.style;
}

TEST(Format, FillsPatternsAndSurvivesMalformedOnes) {
    // The second argument looks like a placeholder itself, which shows that inserted text is not
    // filled again.
    const FormatArgument arguments[] = {12, "{0}"};
    const struct {
        const char* pattern;
        const char* text;
        bool wellFormed;
    } cases[] = {
        {"{1} on day {0:0.0}", "{0} on day 12.0", true}, {"{{{0}}}", "{12}", true},
        {"[{0,4}|{0,-4}]", "[  12|12  ]", true},         {"{ {0} }", "{ 12 }", false},
        {"{2}{-1}{}{x}{0", "{2}{-1}{}{x}{0", false},     {"{0,2000000000}", "{0,2000000000}", false},
    };
    // Malformed parts stay in the text as written while sound placeholders beside them are still
    // filled.
    for (const auto& row : cases) {
        const FormatResult result = FormatList(row.pattern, arguments);
        EXPECT_EQ(result.text, row.text);
        EXPECT_EQ(result.wellFormed, row.wellFormed) << row.pattern;
    }
}

TEST(Format, ParsesWholeValuesOnly) {
    EXPECT_EQ(ParseFloat(" +0.25\r"), 0.25f);
    EXPECT_EQ(ParseInt("-17"), -17);
    EXPECT_EQ(ParseBool(" tRUE "), true);
    for (const char* bad : {"", "0,5", "1x", "+-1", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
    for (const char* bad : {"", "1.5", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    // Tests that the optional is empty, not that the parsed value is false.
    EXPECT_FALSE(ParseBool("1"));
}

TEST(Format, SplitsLinesOfEitherEndingAfterAByteOrderMark) {
    EXPECT_THAT(SplitLines("\uFEFFone\r\n\ntwo\n"), ElementsAre("one", "", "two"));
    EXPECT_THAT(SplitLines(""), ElementsAre());
    // The replacement contains the text searched for, so the search has to go on behind what was
    // inserted.
    EXPECT_EQ(ReplaceAll("a<br><br>b", "<br>", "<br>\n"), "a<br>\n<br>\nb");
}
