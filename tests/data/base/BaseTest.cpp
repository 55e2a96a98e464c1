/*
 * Checks three helpers that need no world: a wrapper that breaks text into lines, a queue that
 * reuses its storage, and a screen diagonal worked out from pixels and density.
 */
#include <gtest/gtest.h>

#include "data/base/NoAllocQueue.h"
#include "data/base/PhysicalScreen.h"
#include "data/base/WordWrapper.h"
#include "engine/platform/Screen.h"

using enum WordWrapper::EWrapAlgorithm;

TEST(WordWrapper, BreaksMarkedTextByCharacters) {
    WordWrapper wrapper;
    wrapper.SetWordSeparator("");
    wrapper.SetDefaultDelimiter('`');
    // The mark only allows a break and is dropped from the result. In the fourth case, width 5
    // leaves 2, 1 and 0 places free, where filling the first line would leave 0, 3 and 0.
    const struct {
        const char* text;
        int width;
        const char* wrapped;
    } cases[] = {
        {"no marks at all", 3, "no marks at all"},
        {"今日は`晴れ", 4, "今日は晴れ"},  // one over the width is let through
        {"今日は`晴れ", 3, "今日は\n晴れ"},
        {"aaa`bb`cc`ddddd", 5, "aaa\nbbcc\nddddd"},  // more even than filling the first line
        {"a`b`c`d`e`f`g", 3, "abc\ndef\ng"},
        {"aa`b`cc`ddd", 3, "aa\nbcc\nddd"},             // of two equal ways, the later line is the longer
        {"a`bb`cccccc`dd`ee", 2, "abb\ncccccc\nddee"},  // the longest word sets the width
        {"ab`cd`", -5, "ab\ncd"},
        {"<color=#D9482BFF>作者</color>の`ゲーム", 5, "<color=#D9482BFF>作者</color>のゲーム"},  // tags take no room
        {"<b>今日は</b>`晴れ", 3, "<b>今日は</b>\n晴れ"},
    };
    for (const auto& row : cases) EXPECT_EQ(wrapper.WrapText(row.text, row.width, Dynamic), row.wrapped);

    wrapper.SetRecalculateLatinCharacters(true);
    // "Abcdef日本" is eight characters on a line of width 4, so Latin letters must count for less
    // than a full one.
    EXPECT_EQ(wrapper.WrapText("Abc`def`日本`語です", 4, Dynamic), "Abcdef日本\n語です");
    EXPECT_EQ(wrapper.ClearDelimiters("`a`b"), "ab");
}

TEST(WordWrapper, GreedyFillsEachLineAndTrimsNothing) {
    // Each word keeps its separator, even at a line's end. A word wider than the line gets a break
    // before it, even when it is the first.
    EXPECT_EQ(WordWrapper().WrapText("soup cans rattle", 10, Greedy), "soup cans \nrattle ");
    EXPECT_EQ(WordWrapper().WrapText("harmonica on", 4, Greedy), "\nharmonica \non ");
}

TEST(NoAllocQueue, KeepsOrderAndGrowsOnlyWhenFull) {
    int items[5];
    NoAllocQueue<int*> queue;
    EXPECT_THROW(queue.Dequeue(), std::logic_error);
    for (int index = 0; index < 3; ++index) queue.Enqueue(&items[index]);
    // Ninety-nine turns of three items are 33 full rounds, so the order is back where it began and
    // the capacity must not have grown.
    for (int turn = 0; turn < 99; ++turn) queue.Enqueue(queue.Dequeue());
    queue.Enqueue(&items[3]);
    EXPECT_EQ(queue.Capacity(), 4);

    queue.Enqueue(&items[4]);
    queue.Shrink();
    EXPECT_EQ(queue.Capacity(), 8);
    // Three of the eight slots are unused here; they must not pass for a stored null.
    EXPECT_FALSE(queue.Contains(nullptr));
    for (int& item : items) {
        EXPECT_TRUE(queue.Contains(&item));
        EXPECT_EQ(queue.Dequeue(), &item);
        EXPECT_FALSE(queue.Contains(&item));
    }
}

TEST(PhysicalScreen, DistrustsAnImplausibleDensity) {
    engine::Screen::SetSize(1200, 900);
    // 1200 by 900 pixels have a diagonal of 1500, so 25 dpi gives 60 inches and 1000 dpi gives
    // 1.5. Zero, NaN and 2000, which would mean 0.75 inches, fall back to 10.
    for (const auto& [dpi, inches] : {std::pair{0.0f, 10.0f}, {2000, 10}, {NAN, 10}, {25, 60}, {1000, 1.5f}}) {
        engine::Screen::SetDpi(dpi);
        EXPECT_FLOAT_EQ(PhysicalScreen::DiagonalInches(), inches) << dpi;
    }
}
