// The sweep's reading of Japanese lines: where one ends inside a word, and where one mixes two faces.
#include "tests/play/sweep/JapaneseLines.h"

#include <gmock/gmock.h>

namespace {

Driver::Text Lines(std::string text) {
    return {.path = "Page/Text",
            .text = std::move(text),
            .rect = {0, 0, 400, 200},
            .overflows = false,
            .cutOff = false,
            .lines = 0};
}

TEST(WordsCutAtLineEnds, OnlyALineThatEndsInsideAWordIsFound) {
    const struct {
        const char* text;
        const char* fault;  // the end of the line found, none where there is none
    } cases[] = {
        {"町はずいぶん駐車しやすくなったそ\nうだ。", "breaks a word at すくなったそ/うだ。"},
        {"横に玄関マット、その上にこの日\n記が置いてあった。", "breaks a word at の上にこの日/記が置いてあ"},
        {"ティーコー\nジーをかぶる。", "breaks a word at ティーコー/ジーをかぶる"},
        {"町はずいぶん\n駐車しやすくなったそうだ。", nullptr},
        {"バレルが帰宅した。\n町は静かだ。", nullptr},  // after a full stop
        {"Burrel is ho\nme.", nullptr},                 // not Japanese
        {"駐車しやすくなったそうだ。", nullptr},
    };
    for (const auto& [text, fault] : cases) {
        const std::vector<std::string> found = WordsCutAtLineEnds({Lines(text)});
        if (!fault) {
            EXPECT_THAT(found, testing::IsEmpty()) << text;
        } else {
            EXPECT_THAT(found, testing::ElementsAre(testing::EndsWith(fault))) << text;
        }
    }
}

TEST(LinesEndingWithoutAMark, OnlyALineThatEndsWhereItsTextHasNoMarkIsFound) {
    const struct {
        const char* marked;
        std::vector<std::string> lines;
        const char* fault;  // the end of the line found, none where there is none
    } cases[] = {
        // ICU's dictionary takes 整/え for a boundary; the text's marks do not.
        {"誰の`ためでもなく`食卓を`整えた。",
         {"誰のためでもなく食卓を整", "えた。"},
         "breaks where no mark stands at なく食卓を整/えた。"},
        {"ついつい`傾けてしまう。", {"ついつい傾けてし", "まう。"}, "つい傾けてし/まう。"},
        {"残りの`水を`傾けると。", {"残りの", "水を傾", "けると。"}, "の水を傾/けると。"},
        {"誰の`ためでもなく`食卓を`整えた。", {"誰のためでもなく", "食卓を整えた。"}, nullptr},
        {"食卓を`整えた。\n<br>ヴェラディンは`まだ`空腹で",
         {"食卓を整えた。", "", "ヴェラディンは", "まだ空腹で"},
         nullptr},
        {"缶<img src=\"icon_soup\">スープ", {"缶", "スープ"}, nullptr},  // beside a picture
        {"Burrel is home.", {"Burrel is ho", "me."}, nullptr},           // not Japanese
    };
    for (const auto& [marked, lines, fault] : cases) {
        const std::optional<std::vector<std::string>> found = LinesEndingWithoutAMark(marked, lines);
        ASSERT_TRUE(found) << marked;
        if (!fault) {
            EXPECT_THAT(*found, testing::IsEmpty()) << marked;
        } else {
            EXPECT_THAT(*found, testing::ElementsAre(testing::EndsWith(fault))) << marked;
        }
    }
    // Lines of another text are not read against this one.
    EXPECT_FALSE(LinesEndingWithoutAMark("食卓を`整えた。", {"食卓を", "整えた。まだ"}));
    EXPECT_FALSE(LinesEndingWithoutAMark("食卓を`整えた。", {"食卓を"}));
}

TEST(FacesMixedInJapaneseLines, FiguresInALatinFaceAmongJapaneseWordsAreFoundOncePerLine) {
    static int latin, japanese;
    const FaceOfCharacter faceOf = [](char32_t character) -> const void* {
        if (character == U'?') return nullptr;  // no face has it
        return character < 0x80 ? &latin : &japanese;
    };
    const struct {
        const char* text;
        std::size_t faults;
    } cases[] = {
        {"八日間、地下で暮らした。", 0},
        {"8日間、地下で暮らした。", 1},
        {"地下で過ごした日数：19 / 20", 1},  // found once, at the first
        {"Days below ground: 19", 0},        // a line of English is in its own face
        {"地下で\n19", 0},                   // each line by itself
        {"地下で 暮らした？", 0},            // a space, and what no face has, count for neither
        {"8日間\n9日間", 2},
    };
    for (const auto& [text, faults] : cases) {
        EXPECT_EQ(FacesMixedInJapaneseLines({Lines(text)}, faceOf).size(), faults) << text;
    }
}

TEST(FiguresSetApartInJapaneseLines, ASignThatStandsInAFiguresCellParts12Point5) {
    // Figures and signs in cells of 20 pixels, as a Japanese face sets Latin, and the same signs closed up to their
    // ink.
    const auto cells = [](char32_t character) -> engine::Font::Ink {
        if (character == U'.' || character == U':') return {2, 7, 20};
        return {1, 18, 20};
    };
    const auto closed = [](char32_t character) -> engine::Font::Ink {
        if (character == U'.' || character == U':') return {1, 6, 8};
        return {1, 18, 20};
    };
    const struct {
        const char* text;
        std::size_t inCells, closedUp;
    } cases[] = {
        {"スープ：12.5", 1, 0},
        {"3:05まで", 1, 0},
        {"版 1.0.0", 1, 0},       // found once a line
        {"v 1.0.0\n4.75", 2, 0},  // lines without Japanese words, which its face draws too
        {"12。5日目", 0, 0},      // not a Latin sign
        {"1/6日目", 0, 0},        // a sign as wide as a figure
        {"1日目.", 0, 0},         // not between figures
        {"スープ12.5\n水4.75", 2, 0},
    };
    for (const auto& [text, inCells, closedUp] : cases) {
        EXPECT_EQ(FiguresSetApartInJapaneseLines({Lines(text)}, cells, 40).size(), inCells) << text;
        EXPECT_EQ(FiguresSetApartInJapaneseLines({Lines(text)}, closed, 40).size(), closedUp) << text;
    }
}

}  // namespace
