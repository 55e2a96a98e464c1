/*
 * Checks the two ways rich text is read: tokenizers that cut square-bracket markup into words,
 * blanks, line ends and tags, and a parser that builds a tree from angle-bracket markup. Helpers
 * turn tokens and trees into short strings, so one expectation shows a whole result. The other
 * tests give both readers broken or unfinished input and check offsets, depth and that no element
 * fails to print.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/text/Unicode.h"
#include "kit/text/fonts/zdMarkupTokenizer.h"
#include "kit/text/markup/tags/zdMarkupTag.h"
#include "kit/text/markup/zdMarkupParser.h"
#include "kit/text/markup/zdMarkupString.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

/// "type:text" for each token, and "=value" for a tag's attribute.
std::vector<std::string> Describe(const std::u32string& source, bool knowsTags = true) {
    std::vector<std::string> lines;
    const auto tokens = knowsTags ? zdMarkupTokenizer::Tokenize(source) : zdPlainTextTokenizer::Tokenize(source);
    for (const zdMarkupToken& token : tokens) {
        // The token type's number is the index here, so the order of these names has to follow the
        // enum.
        static constexpr const char* TYPES[] = {"?", "text", "blank", "lf", "tag", "end"};
        std::string line = TYPES[static_cast<int>(token.TokenType)] + (":" + token.Value());
        for (int i = 0; i < token.AttributeCount(); ++i) line += "=" + token.GetAttribute(i).Value.Value();
        lines.push_back(line);
    }
    return lines;
}

/// The tree as "tag(children)" with words as they stand, and the spans that hold them flattened.
std::string Outline(const zdMarkupElement& element) {
    std::string children;
    for (const auto& child : element.ChildNodes()) children += Outline(*child);
    // AsTag is called on a non-const element, hence the cast; nothing is changed through the
    // pointer.
    const zdMarkupTag* tag = const_cast<zdMarkupElement&>(element).AsTag();
    if (!tag) return element.ToString() + children;
    if (tag->TagName == "span" && tag->Attributes.empty()) return children;
    return tag->TagName + "(" + children + ")";
}

std::string Outline(std::string_view markup) {
    std::string outline;
    for (const auto& element : zdMarkupParser::Parse(nullptr, markup)) outline += Outline(*element);
    return outline;
}

// A leaf counts as 1. The recursion goes as deep as the tree, so it relies on the parser's limit
// to spare the stack.
int Depth(const zdMarkupElement& element) {
    int deepest = 0;
    for (const auto& child : element.ChildNodes()) deepest = std::max(deepest, Depth(*child));
    return deepest + 1;
}

}  // namespace

TEST(MarkupTokenizer, CutsWordsBlanksLinesAndInlineTags) {
    // A carriage return with its line feed makes one lf token, and a run of blanks stays one
    // token.
    EXPECT_THAT(Describe(U"Two  cans\r\n[color \"#FF0000\"]red[/color] [sprite \"icon_soup\"]!"),
                ElementsAre("text:Two", "blank:  ", "text:cans", "lf:\n", "tag:color=#FF0000", "text:red", "end:color",
                            "blank: ", "tag:sprite=icon_soup", "text:!"));
    EXPECT_THAT(Describe(U"[color red]x[/c]"), ElementsAre("tag:color=red", "text:x", "end:c"));
    // The plain tokenizer cuts at blanks alone, so the tag falls into two words with its brackets
    // and quotes kept.
    EXPECT_THAT(Describe(U"[color \"#FF0000\"]red", false),
                ElementsAre("text:[color", "blank: ", "text:\"#FF0000\"]red"));
    // Brackets that open no known tag are text.
    EXPECT_THAT(Describe(U"[1] [note]"), ElementsAre("text:[1]", "blank: ", "text:[note]"));
}

TEST(MarkupTokenizer, TagsCutShortAtTheEndHaveEmptyValues) {
    for (const std::u32string source : {U"[color \"", U"[color ", U"[sprite", U"a [/color", U"[color \"x"}) {
        const auto tokens = zdMarkupTokenizer::Tokenize(source);
        ASSERT_FALSE(tokens.empty());
        for (const zdMarkupToken& token : tokens) {
            // EndOffset is inclusive. The first source has eight characters, so no token and no
            // attribute of it may end past 7.
            const int last = static_cast<int>(source.size()) - 1;
            EXPECT_LE(token.EndOffset, last) << engine::ToUtf8(source);
            for (int i = 0; i < token.AttributeCount(); ++i) EXPECT_LE(token.GetAttribute(i).Value.EndOffset, last);
        }
    }
    EXPECT_THAT(Describe(U"[color \""), ElementsAre("tag:color="));
    EXPECT_THAT(Describe(U"[color \"x"), ElementsAre("tag:color=x"));
}

TEST(MarkupTokenizer, OffsetsCountCharacters) {
    // The first letter is at 0, the blank at 1 and the tag's 13 characters at 2 to 14, so the last
    // word starts at 15. Counted in UTF-8 bytes it would start at 17, as the first letter takes
    // three.
    const std::u32string source = U"缶 [color \"red\"]切り";
    const auto tokens = zdMarkupTokenizer::Tokenize(source);
    ASSERT_EQ(tokens.size(), 4u);
    EXPECT_EQ(tokens[3].StartOffset, 15);
    EXPECT_EQ(tokens[3].Length(), 2);
    EXPECT_EQ(tokens[3].Value(), "切り");
    EXPECT_TRUE(tokens[1].Matches(U"SPACE") == false && tokens[2].Matches(U"COLOR"));
    // The word's two letters have the indexes 0 and 1, so 2 is the first one out of range.
    EXPECT_THROW(tokens[3][2], std::out_of_range);
}

TEST(MarkupParser, BuildsATreeOfTagsAndWords) {
    EXPECT_EQ(Outline("Keep <b>calm</b>, <i>dry <b>and</b></i> fed."), "Keep b(calm), i(dry b(and)) fed.");
    // A br takes no children, with or without its slash, so the words after it stay beside it in
    // the tree.
    EXPECT_EQ(Outline("one<br>two<br/>three"), "onebr()twobr()three");
    EXPECT_EQ(Outline("<p align=\"center\">a <span style=\"color: red\">b</span></p>"), "p(a span(b))");
    // Any end tag closes the innermost element, and what is never closed takes the rest.
    EXPECT_EQ(Outline("<b>x <i>y</b> z</i> w"), "b(x i(y) z) w");
    EXPECT_EQ(Outline("<b>never closed <i>at all"), "b(never closed i(at all))");
    EXPECT_EQ(Outline("a &amp; b&lt;c&gt;"), "a & b<c>");
}

TEST(MarkupParser, ReadsAttributesLoosely) {
    // An img needs no end tag, a value needs no quotes, and a name with a hyphen keeps just the
    // part behind it: line-height comes out as height.
    const auto elements = zdMarkupParser::Parse(nullptr, "<img src=\"icon_soup\" width=32 line-height=\"3\">");
    ASSERT_EQ(elements.size(), 1u);
    const zdMarkupTag& image = *elements[0]->AsTag();
    std::vector<std::string> attributes;
    for (const zdMarkupAttribute& attribute : image.Attributes) attributes.push_back(attribute.ToString());
    EXPECT_THAT(attributes, ElementsAre("src='icon_soup'", "width='32'", "height='3'"));
}

TEST(MarkupParser, SurvivesWhateverItIsGiven) {
    std::string deep;
    for (int i = 0; i < 10'000; ++i) deep += "<span>";
    deep += "deep";
    for (int i = 0; i < 10'000; ++i) deep += "</span>";
    deep += " after";

    // The NUL case passes its length, 10, so that the byte and the letters behind it reach the
    // parser.
    const std::string cases[] = {
        "<",
        ">",
        "<<>>",
        "</>",
        "<b",
        "<b attr=\"unclosed>text",
        "< b>spaced</ b>",
        "<!-- comment -->",
        "&",
        "&#;",
        "&#99999999999;",
        "&unknown;",
        "\xff\xfe broken \xc3",
        "\xe3\x81",
        std::string("nul\0inside", 10),
        "<img src=\"/etc/passwd\">",
        "<font face=\"../../secret\">x</font>",
        deep,
    };
    for (const std::string& markup : cases) {
        // The trace is cut to 40 characters because the last case is over 130,000 long.
        SCOPED_TRACE(markup.substr(0, 40));
        const auto elements = zdMarkupParser::Parse(nullptr, markup);
        for (const auto& element : elements) {
            EXPECT_LE(Depth(*element), static_cast<int>(zdMarkupParser::MAX_DEPTH) + 2);
            EXPECT_NO_THROW(element->ToString());
        }
    }
    // Outline drops spans without attributes, so the nesting leaves no trace; what is checked is
    // that the innermost text and the text after the last end tag both come through the depth
    // limit.
    EXPECT_EQ(Outline(deep), "deep after");
}
