/*
 * Checks a font's glyphs in three respects: the box and advance used for layout, the coverage in
 * the texture they share, and the choice between the family's face and a Japanese fallback.
 * GetGlyph places a glyph in the texture when needed and returns where it lies, so coordinates
 * hold only until TextureRebuilt is raised. Whether the fallback draws Latin is a static setting
 * of Font, so the tests that switch it on switch it off again.
 */
#include "engine/font/Font.h"

#include <gmock/gmock.h>

#include "engine/content/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

class Fonts : public WorldTest {
protected:
    /// The coverage that the glyph's texture coordinates enclose.
    int InkOf(char32_t character, int size, FontStyle style = FontStyle::Normal) {
        // Asked for before the pixels are read, because this call may place the glyph and change
        // the texture.
        const Rect uv = font->GetGlyph(character, size, style).uv;
        const Bitmap& pixels = font->GetTexture()->Pixels();
        const glm::ivec2 from = uv.Min() * font->GetTexture()->Size();
        const glm::ivec2 to = uv.Max() * font->GetTexture()->Size();
        int ink = 0;
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) ink += pixels.At(x, y).a;
        }
        return ink;
    }

    std::shared_ptr<Font> font = Assets::Load<Font>("Journal");
};

TEST_F(Fonts, GlyphsHangFromTheirTopAndReachTheirAdvance) {
    EXPECT_EQ(font->GetMaterial()->MainTexture(), font->GetTexture());
    for (const char32_t character : std::u32string_view(U"Hi.g•™©é")) {
        const Glyph glyph = font->GetGlyph(character, 40);
        EXPECT_TRUE(glyph.isAvailable);
        EXPECT_EQ(glyph.advance, 24) << "a typewriter's pitch is 0.6";
        // The advance is 40 * 0.6 = 24, and the box may end between 24 and 25.
        EXPECT_NEAR(glyph.box.x + glyph.box.width, 24.5f, 0.5f);
        EXPECT_LT(glyph.box.height, 0);
        EXPECT_EQ(glyph.uv.Size() * font->GetTexture()->Size(), Vec2(glyph.box.width, -glyph.box.height));
    }
    // A box starts at its top and has a negative height, so Max().y is its bottom edge. H stands
    // on the baseline at 0 and g hangs below it.
    const auto bottomOf = [&](char32_t character) { return font->GetGlyph(character, 40).box.Max().y; };
    EXPECT_NEAR(bottomOf('H'), 0, 1);
    EXPECT_LT(bottomOf('g'), -5);
    EXPECT_TRUE(font->GetGlyph(' ', 40).isAvailable);
    EXPECT_EQ(font->GetGlyph(' ', 40).advance, 24);
}

TEST_F(Fonts, WhatCannotBeDrawnIsUnavailableAndTakesNoRoom) {
    const std::pair<char32_t, int> cases[] = {{'\n', 30}, {'\t', 30}, {0x10FFFD, 30},
                                              {'A', 0},   {'A', -4},  {'A', 99999}};
    for (const auto& [character, size] : cases) {
        const Glyph glyph = font->GetGlyph(character, size);
        EXPECT_FALSE(glyph.isAvailable) << int(character) << " at " << size;
        EXPECT_EQ(glyph.box, Rect{});
        EXPECT_EQ(glyph.advance, 0);
    }
}

TEST_F(Fonts, JapaneseComesFromTheFallbackAndMissingStylesAreImitated) {
    // Drawn a little smaller than the family's own letters, whose squares leave room around them: 38 of 40.
    EXPECT_EQ(font->GetGlyph(U'家', 40).advance, 38);
    // 30 * 38 / 40 = 28.5, rounded up to 29.
    EXPECT_EQ(font->GetGlyph(U'家', 30).advance, 29);
    for (const char32_t character : {U'H', U'家'}) {
        EXPECT_GT(InkOf(character, 40, FontStyle::Bold), InkOf(character, 40) * 1.15);
    }
    EXPECT_GT(font->GetGlyph(U'国', 40, FontStyle::Italic).box.width, font->GetGlyph(U'国', 40).box.width);
}

TEST_F(Fonts, WhileTheFallbackDrawsLatinALineOfJapaneseIsInOneFace) {
    const std::shared_ptr<Font> japanese = Assets::Load<Font>("Japanese");
    const int ownPitch = font->GetGlyph('8', 40).advance;
    for (const bool fromFallback : {true, false}) {
        // True comes first, so the last round leaves the setting off.
        Font::SetFallbackDrawsLatin(fromFallback);
        for (const char32_t character : std::u32string_view(U"8:%/Ab")) {
            EXPECT_EQ(font->FaceOf(character) == font->FaceOf(U'家'), fromFallback) << char(character);
        }
        // A glyph that was placed before the change is not taken for the other face's.
        EXPECT_EQ(font->GetGlyph('8', 40).advance, fromFallback ? japanese->GetGlyph('8', 38).advance : ownPitch);
    }
    // The two faces differ in pitch, so the advances compared above can tell them apart.
    EXPECT_NE(japanese->GetGlyph('8', 40).advance, ownPitch);
    EXPECT_EQ(font->FaceOf(U' '), font->FaceOf(U'H')) << "a space is left to the family";
}

TEST_F(Fonts, WhileTheFallbackDrawsLatinASignStandsAsCloseToItsFiguresAsTheyStandToEachOther) {
    const auto blank = [this](char32_t before, char32_t after) {
        const Font::Ink one = font->InkOf(before, 40), other = font->InkOf(after, 40);
        // What is left of the first cell after its ink, plus what precedes the ink in the second:
        // an advance of 20 with ink up to 17, then ink from 2, leaves 3 + 2 = 5.
        return one.advance - one.right + other.left;
    };
    const int familyPoint = font->GetGlyph('.', 40).advance;
    Font::SetFallbackDrawsLatin(true);
    for (const std::u32string_view number : {U"12.5", U"4.75", U"3:05", U"1.0.0", U"1/6", U"0,5", U"19%"}) {
        // Stops short of both ends, so a sign has a neighbour on each side. The last one in 19% is
        // checked for its advance alone.
        for (std::size_t i = 1; i + 1 < number.size(); ++i) {
            const char32_t sign = number[i];
            if (sign >= U'0' && sign <= U'9') continue;
            // The gap the two figures would have without the sign is the measure: in 12.5, the gap
            // between 2 and 5.
            const int figures = blank(number[i - 1], number[i + 1]);
            EXPECT_LE(blank(number[i - 1], sign), figures + 2) << char(sign) << " in " << i;
            EXPECT_LE(blank(sign, number[i + 1]), figures + 2) << char(sign) << " in " << i;
        }
        // What is drawn moves the pen as far as the ink was measured for.
        for (const char32_t character : number) {
            EXPECT_EQ(font->GetGlyph(character, 40).advance, font->InkOf(character, 40).advance);
        }
    }
    // The Japanese face by itself sets a point in a figure's cell; the family's own type is left as it is.
    const std::shared_ptr<Font> japanese = Assets::Load<Font>("Japanese");
    EXPECT_EQ(japanese->InkOf('.', 40).advance, japanese->InkOf('0', 40).advance);
    EXPECT_LT(font->InkOf('.', 40).advance, japanese->InkOf('.', 40).advance / 2 + 1);
    Font::SetFallbackDrawsLatin(false);
    EXPECT_EQ(font->GetGlyph('.', 40).advance, familyPoint);
}

TEST_F(Fonts, EveryChangeOfTextureCoordinatesIsAnnouncedAndSettles) {
    // Stands for a label that keeps the coordinates of its letter.
    Tracked label;
    Rect kept = font->GetGlyph('Q', 30).uv;
    const int ink = InkOf('Q', 30);
    int rebuilds = 0;
    font->TextureRebuilt.Add(&label, [&] {
        ++rebuilds;
        // The old coordinates no longer hold, so the letter is asked for again from within the
        // event, as a label would do.
        kept = font->GetGlyph('Q', 30).uv;
    });

    // More than the largest texture holds: it grows twice and then starts over.
    for (char32_t character = U'あ'; character < U'あ' + 80; ++character) {
        for (const int size : {400, 500}) {
            EXPECT_TRUE(font->GetGlyph(character, size).isAvailable);
            // A move that wasn't announced leaves kept out of date and fails here at once.
            ASSERT_EQ(font->GetGlyph('Q', 30).uv, kept);
        }
    }
    // Two growths and one fresh start make three. The upper limit shows that rebuilding settles
    // and doesn't set itself off again.
    EXPECT_GE(rebuilds, 3);
    EXPECT_LE(rebuilds, 5);
    // Equal coverage shows that the coordinates still enclose the whole letter after its moves.
    EXPECT_EQ(InkOf('Q', 30), ink);
}

TEST_F(Fonts, ADamagedFontIsLoggedByName) {
    WriteContent("fonts/Smudge.font", "no font");
    LogCapture log;
    EXPECT_FALSE(Assets::Load<Font>("Smudge"));
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("fonts/Smudge.font")));
}

}  // namespace
