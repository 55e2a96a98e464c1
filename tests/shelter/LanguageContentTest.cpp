// The language table as every language reads it: every key in each, with the same placeholders, and the Japanese
// marked where a line may break.
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/content/Content.h"

namespace {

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

TEST(LanguageContentTest, EveryKeyIsInEveryLanguageWithTheSamePlaceholdersAndJapaneseBreaks) {
    std::map<std::string, std::string> seen;
    Row languages;
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(engine::Content::ProgramFolder() / "content/text")) {
        if (entry.path().extension() != ".csv") continue;
        const std::string file = entry.path().filename().string();
        const std::vector<Row> rows = ReadTable(entry.path());
        ASSERT_FALSE(rows.empty()) << file;
        // Every piece of the table has the same columns: the keys, English, and the other languages.
        if (languages.empty()) languages = rows[0];
        ASSERT_EQ(rows[0], languages) << file;
        ASSERT_GE(languages.size(), 3U) << file;
        ASSERT_EQ(languages[0], "KEY") << file;
        ASSERT_EQ(languages[1], "EN") << file;
        for (size_t i = 1; i < rows.size(); ++i) {
            const Row& row = rows[i];
            const std::string where = file + ": " + (row.empty() ? std::string("?") : row[0]);
            ASSERT_EQ(row.size(), languages.size()) << where;
            ++entries;
            EXPECT_TRUE(seen.emplace(row[0], file).second) << where << " is also in " << seen[row[0]];
            for (size_t column = 1; column < row.size(); ++column) {
                const std::string& text = row[column];
                EXPECT_FALSE(text.empty()) << where << " has no " << languages[column];
                EXPECT_EQ(Placeholders(text), Placeholders(row[1])) << where << " in " << languages[column];
                // A line of more than a few words needs places where it may break.
                if (languages[column] == "JA" && JapaneseCharacters(text) > 10) {
                    EXPECT_NE(text.find('`'), std::string::npos) << where << " has no break marks";
                }
            }
        }
    }
    EXPECT_THAT(languages, testing::Contains("JA"));
    EXPECT_GT(entries, 1000);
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
