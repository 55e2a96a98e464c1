// The language table as every language reads it: every key in each, with the same placeholders, the Japanese marked
// where a line may break, and nothing in it that nobody asks for.
#include <fmt/core.h>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <gmock/gmock.h>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/font/Font.h"
#include "engine/text/Unicode.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WorldTest.h"

namespace {

namespace fs = std::filesystem;

using Row = std::vector<std::string>;

/// The rows of a comma-separated file, with quoted fields that may hold commas, doubled quotes and line breaks.
std::vector<Row> ReadTable(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream buffer;
    buffer << file.rdbuf();
    std::string text = buffer.str();
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);

    std::vector<Row> rows(1);
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().push_back(std::move(field));
            field.clear();
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            rows.back().push_back(std::move(field));
            field.clear();
            rows.emplace_back();
        } else {
            field += c;
        }
    }
    if (!field.empty() || !rows.back().empty()) rows.back().push_back(std::move(field));
    if (rows.back().empty()) rows.pop_back();
    return rows;
}

std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

/// The first break mark that parts a word, as the language's dictionary of word boundaries reads the text, shown with
/// a few characters either side; none when every mark stands between words.
std::optional<std::string> MarkInsideAWord(const std::string& text) {
    static const std::unique_ptr<icu::BreakIterator> words = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createWordInstance(icu::Locale::getJapanese(), status));
        if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
        return made;
    }();
    const icu::UnicodeString marked = icu::UnicodeString::fromUTF8(text);
    icu::UnicodeString plain;
    std::vector<int> marks;
    for (int i = 0; i < marked.length(); ++i) {
        if (marked[i] == u'`') {
            marks.push_back(plain.length());
        } else {
            plain += marked[i];
        }
    }
    words->setText(plain);
    for (const int mark : marks) {
        if (mark == 0 || mark == plain.length() || words->isBoundary(mark)) continue;
        constexpr int SHOWN = 5;  // characters either side
        std::string before, after;
        plain.tempSubString(std::max(0, mark - SHOWN), std::min(mark, SHOWN)).toUTF8String(before);
        plain.tempSubString(mark, SHOWN).toUTF8String(after);
        return before + "/" + after;
    }
    return std::nullopt;
}

/// The characters of Japanese script outside markup and placeholders: three bytes each in UTF-8, led by E3 to E9.
int JapaneseCharacters(const std::string& text) {
    int count = 0;
    int depth = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '<' || c == '{') ++depth;
        if (c == '>' || c == '}') depth = std::max(0, depth - 1);
        if (depth == 0 && byte >= 0xE3 && byte <= 0xE9) ++count;
    }
    return count;
}

/// The language table of a folder of CSV files, and what is wrong with its rows.
struct Table {
    Row languages;
    std::map<std::string, Row> texts;  // by key, in the order of the languages
    std::vector<std::string> faults;
};

Table ReadLanguageTable(const fs::path& folder) {
    Table table;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".csv") continue;
        const std::string file = entry.path().filename().string();
        const std::vector<Row> rows = ReadTable(entry.path());
        const auto fault = [&table](std::string text) { table.faults.push_back(std::move(text)); };
        // Every piece of the table has the same columns: the keys, English, and the other languages.
        if (table.languages.empty() && !rows.empty()) table.languages = rows[0];
        if (rows.empty() || rows[0] != table.languages || table.languages.size() < 3 || table.languages[0] != "KEY" ||
            table.languages[1] != "EN") {
            fault(file + " has other columns");
            continue;
        }
        const Row& languages = table.languages;
        for (size_t i = 1; i < rows.size(); ++i) {
            const Row& row = rows[i];
            const std::string where = file + ": " + (row.empty() ? std::string("?") : row[0]);
            if (row.size() != languages.size()) {
                fault(where + " has " + std::to_string(row.size()) + " columns");
                continue;
            }
            if (!table.texts.emplace(row[0], Row(row.begin() + 1, row.end())).second) fault(where + " is there twice");
            for (size_t column = 1; column < row.size(); ++column) {
                const std::string& text = row[column];
                const std::string in = where + " in " + languages[column];
                if (text.empty()) fault(in + " is empty");
                if (Placeholders(text) != Placeholders(row[1])) fault(in + " has other placeholders");
                // A line of more than a few words needs places where it may break.
                if (languages[column] == "JA" && JapaneseCharacters(text) > 10 && text.find('`') == std::string::npos) {
                    fault(in + " has no break marks");
                }
                if (languages[column] != "JA") continue;
                if (const std::optional<std::string> mark = MarkInsideAWord(text)) {
                    fault(in + " has a break mark inside a word at " + *mark);
                }
            }
        }
    }
    return table;
}

/// The words of the files below the folders that end so, and the prefixes that the code puts before words of its own.
struct Words {
    std::set<std::string> words;
    std::set<std::string> prefixes;

    void Read(const fs::path& folder, std::initializer_list<std::string_view> extensions) {
        static const std::regex word(R"([A-Za-z0-9_]+)");
        static const std::regex prefix(R"(PREFIX\w*\[?\]?\s*=\s*"([a-z]+_)\")");
        // A template's "name_${parameter}" and the values given to that parameter: "page: listen".
        static const std::regex templated(R"(([A-Za-z0-9_]*)\$\{(\w+)\})");
        static const std::regex given(R"((\w+):\s*"?([A-Za-z0-9_]+))");
        std::vector<std::pair<std::string, std::string>> built;
        std::multimap<std::string, std::string> values;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (std::ranges::find(extensions, entry.path().extension().string()) == extensions.end()) continue;
            std::ifstream file(entry.path());
            std::stringstream buffer;
            buffer << file.rdbuf();
            const std::string text = buffer.str();
            for (std::sregex_iterator it(text.begin(), text.end(), word), end; it != end; ++it) words.insert(it->str());
            for (std::sregex_iterator it(text.begin(), text.end(), prefix), end; it != end; ++it) {
                prefixes.insert((*it)[1]);
            }
            for (std::sregex_iterator it(text.begin(), text.end(), templated), end; it != end; ++it) {
                built.emplace_back((*it)[1], (*it)[2]);
            }
            for (std::sregex_iterator it(text.begin(), text.end(), given), end; it != end; ++it) {
                values.emplace((*it)[1], (*it)[2]);
            }
        }
        for (const auto& [head, parameter] : built) {
            const auto [from, to] = values.equal_range(parameter);
            for (auto it = from; it != to; ++it) words.insert(head + it->second);
        }
    }

    bool Has(const std::string& key) const {
        if (words.contains(key)) return true;
        return std::ranges::any_of(
            prefixes, [&](const std::string& p) { return key.starts_with(p) && words.contains(key.substr(p.size())); });
    }
};

/// The keys that no content and no code names, given the folder of the game's content and that of its code.
std::vector<std::string> UnusedKeys(const Table& table, const fs::path& content, const fs::path& code) {
    Words words;
    words.Read(content, {".yaml"});
    words.Read(code, {".cpp", ".h"});
    // A text may name another, which the journal puts in its place.
    for (const auto& [key, texts] : table.texts) {
        static const std::regex named(R"(\bsrv_\w+)");
        for (std::sregex_iterator it(texts[0].begin(), texts[0].end(), named), end; it != end; ++it) {
            words.words.insert(it->str());
        }
    }
    std::vector<std::string> unused;
    for (const auto& [key, texts] : table.texts) {
        if (!words.Has(key)) unused.push_back(key);
    }
    return unused;
}

fs::path ContentFolder() {
    return engine::Content::ProgramFolder() / "content";
}

/// The game's code, beside the content that the build links to.
fs::path CodeFolder() {
    return fs::canonical(ContentFolder()).parent_path() / "src";
}

TEST(LanguageContentTest, EveryKeyIsInEveryLanguageWithTheSamePlaceholdersAndJapaneseBreaksAndIsUsed) {
    const Table table = ReadLanguageTable(ContentFolder() / "text");
    EXPECT_THAT(table.faults, testing::IsEmpty());
    EXPECT_THAT(table.languages, testing::Contains("JA"));
    EXPECT_GT(table.texts.size(), 1000U);
    EXPECT_THAT(UnusedKeys(table, ContentFolder(), CodeFolder()), testing::IsEmpty());
}

TEST(LanguageContentTest, AReportOfLowStoresCountsNoCansOrBottles) {
    // Low is anything from a last spoonful to three of them, so a text that counts them is wrong on most days.
    const Table table = ReadLanguageTable(ContentFolder() / "text");
    static const std::regex LOW(R"(srv_(status|intro|ration)_low(food|water)(_\d+)?)");
    static const std::regex COUNTED(R"(\b(one|two|three|four|five|\d+) (cans?|tins?|bottles?)\b)", std::regex::icase);
    std::vector<std::string> low, counted;
    for (const auto& [key, texts] : table.texts) {
        if (!std::regex_match(key, LOW)) continue;
        low.push_back(key);
        if (std::regex_search(texts[0], COUNTED)) counted.push_back(key + ": " + texts[0]);
    }
    EXPECT_GE(low.size(), 10U);
    EXPECT_THAT(counted, testing::IsEmpty());
    EXPECT_TRUE(std::regex_search(std::string("Two cans left on the shelf."), COUNTED));
}

TEST(LanguageContentTest, EveryFaultOfASmallTableIsFound) {
    const std::string header = "KEY,EN,JA\n";
    const std::string good = "used,Fine,良い\n";
    struct Case {
        std::string rows;
        std::string fault;
    };
    const Case cases[] = {
        {good + "used_b,Also fine,\n", "used_b in JA is empty"},
        {good + "used_b,,良い\n", "used_b in EN is empty"},
        {good + "used_b,Day {0},日\n", "used_b in JA has other placeholders"},
        {good + "used_b,Day {0},日{0}{1}\n", "used_b in JA has other placeholders"},
        {good + "used_b,A longer line,長い行は途中で折り返す場所が必要です\n", "used_b in JA has no break marks"},
        {good + "used_b,This diary is long,この日`記は`長い\n",
         "used_b in JA has a break mark inside a word at この日/記は長い"},
        {good + good, "used is there twice"},
        {good + "used_b,Short\n", "used_b has 2 columns"},
    };
    for (const Case& c : cases) {
        const TempFolder folder;
        folder.Write("a.csv", header + c.rows);
        EXPECT_THAT(ReadLanguageTable(folder.Path()).faults, testing::ElementsAre("a.csv: " + c.fault)) << c.rows;
    }
    const TempFolder other;
    other.Write("a.csv", header + good);
    other.Write("b.csv", "KEY,EN,FR\nused_b,Fine,Bien\n");
    EXPECT_THAT(ReadLanguageTable(other.Path()).faults, testing::ElementsAre("b.csv has other columns"));

    // A key is used when content or code names it, builds it from a template's parameter or from a prefix of the
    // code, or when another text names it.
    const TempFolder game;
    game.Write("text/a.csv", header + good +
                                 "page_listen,Listen,聞く\npage_rest,Rest,休む\nlang_EN,English,英語\n"
                                 "srv_named,Named,名\nsrv_naming,See srv_named,名を見る\nforgotten,Never,無い\n");
    game.Write("content/scenes/s.yaml", "- {label: used}\n- {template: Page, with: {page: listen}}\n");
    game.Write("content/templates/Page.yaml", "components: {Text: {key: \"page_${page}\"}}\n");
    game.Write("content/templates/Services.yaml", "languages: [EN]\n");
    game.Write("src/Languages.cpp", "constexpr char NAME_PREFIX[] = \"lang_\";\nconst char* key = \"srv_naming\";\n");
    const Table table = ReadLanguageTable(game.Path() / "text");
    EXPECT_THAT(table.faults, testing::IsEmpty());
    EXPECT_THAT(UnusedKeys(table, game.Path() / "content", game.Path() / "src"),
                testing::ElementsAre("forgotten", "page_rest"));
}

/// Each character of a text that one of the fonts can draw neither itself nor from the font it falls back on, with its
/// key and language. Markup, entities, placeholders and break marks are not drawn.
std::vector<std::string> MissingCharacters(const Table& table, const std::vector<std::string>& fonts) {
    static const std::regex hidden(R"(<[^>]*>|&\w+;|\{\d+\}|`)");
    std::vector<std::string> missing;
    for (const std::string& name : fonts) {
        const auto font = engine::Assets::Load<engine::Font>(name);
        if (!font) {
            missing.push_back("no font " + name);
            continue;
        }
        for (const auto& [key, texts] : table.texts) {
            for (size_t column = 0; column < texts.size(); ++column) {
                const std::string drawn = std::regex_replace(texts[column], hidden, "");
                std::set<char32_t> reported;
                for (const char32_t character : engine::ToUtf32(drawn)) {
                    if (engine::IsWhiteSpace(character) || font->GetGlyph(character, 40).isAvailable) continue;
                    if (!reported.insert(character).second) continue;
                    missing.push_back(name + " lacks U+" +
                                      fmt::format("{:04X}", static_cast<std::uint32_t>(character)) + " of " + key +
                                      " in " + table.languages[column + 1]);
                }
            }
        }
    }
    return missing;
}

const std::vector<std::string> FONTS = {"Title", "Body", "Journal"};

using LanguageFontTest = WorldTest;

TEST_F(LanguageFontTest, EveryCharacterOfEveryTextIsInEveryFont) {
    EXPECT_THAT(MissingCharacters(ReadLanguageTable(ContentFolder() / "text"), FONTS), testing::IsEmpty());

    // The Japanese comes from the font that the others fall back on; a sign that no font has is found in each.
    const TempFolder folder;
    folder.Write("a.csv", "KEY,EN,JA\nfine,\"Fine, <b>{0}</b>&nbsp;é\",良い`日。\nodd,Air \xF0\x9F\x9C\x81,空気\n");
    EXPECT_THAT(MissingCharacters(ReadLanguageTable(folder.Path()), FONTS),
                testing::ElementsAre("Title lacks U+1F701 of odd in EN", "Body lacks U+1F701 of odd in EN",
                                     "Journal lacks U+1F701 of odd in EN"));
}

TEST(LanguageContentTest, QuotedFieldsKeepTheirCommasQuotesAndLines) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "language_content_test.csv";
    std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBFKEY,EN,JA\r\na,\"one, \"\"two\"\"\nthree\",一\nb,,\n";
    EXPECT_THAT(ReadTable(path), testing::ElementsAre(testing::ElementsAre("KEY", "EN", "JA"),
                                                      testing::ElementsAre("a", "one, \"two\"\nthree", "一"),
                                                      testing::ElementsAre("b", "", "")));
    std::filesystem::remove(path);
}

}  // namespace
