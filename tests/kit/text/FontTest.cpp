/*
 * Renders and measures text with the screen's default dynamic font and checks letter counts,
 * sizes, wrapping, markup colours and the growth of the font texture. Renderers come from a pool
 * and keep settings and a measured layout, so the tests configure each one before use. Render
 * fills a zdRenderData, from which letters are counted at four vertices each. Colour parsing is
 * tested without a screen.
 */
#include "engine/font/Font.h"
#include "kit/core/zdRenderData.h"
#include "kit/text/fonts/zdDynamicFont.h"
#include "kit/text/fonts/zdFontManager.h"
#include "kit/text/markup/zdMarkupStyle.h"
#include "tests/kit/KitTest.h"

using namespace engine;
using testing::Each;

namespace {

class FontTest : public KitTest {
protected:
    // An empty screen is enough: the tests need the manager for its default font and no controls.
    FontTest() { BuildScreen(""); }

    /// The screen's default font, 40 pixels on lines of 52.
    static zdDynamicFont& Body() { return dynamic_cast<zdDynamicFont&>(*Manager().DefaultFont()); }

    /// In pixels, with no limit unless one is given.
    static zdPooled<zdFontRendererBase> Renderer(Vec2 maxSize = Vec2(zdFontRendererBase::UNBOUNDED)) {
        zdPooled<zdFontRendererBase> renderer = Body().ObtainRenderer();
        renderer->PixelRatio = 1;
        renderer->MaxSize = maxSize;
        return renderer;
    }

    /// The number of letters drawn, at four vertices each.
    static int Letters(const zdRenderData& buffer) { return buffer.Vertices.Count() / 4; }
};

TEST_F(FontTest, DrawsEachLetterOnceAndMeasuresWhatItDraws) {
    zdRenderData buffer;
    const auto renderer = Renderer();
    renderer->Render("Two cans", buffer);
    // The space draws nothing, which leaves seven of the eight characters, and a letter takes two
    // triangles or six indices.
    EXPECT_EQ(Letters(buffer), 7);
    EXPECT_EQ(buffer.Triangles.Count(), 7 * 6);
    EXPECT_EQ(buffer.Material, Body().Material());
    EXPECT_EQ(renderer->RenderedSize, renderer->MeasureString("Two cans"));
    EXPECT_EQ(renderer->RenderedSize.y, 52);

    zdRenderData second;
    renderer->Render("Soup", second);
    EXPECT_EQ(Letters(second), 4) << "a new text is laid out anew";

    // Widths are given per character, not per byte: the first character takes three bytes in UTF-8
    // but yields one entry. The line break counts too, with a width of 0.
    const std::vector<float> widths = renderer->GetCharacterWidths("缶 x\n");
    ASSERT_EQ(widths.size(), 4u);
    EXPECT_GT(widths[0], widths[2]);
    EXPECT_EQ(widths[3], 0);
}

TEST_F(FontTest, WrapsAtItsWidthAndCutsWhatLiesBelow) {
    const float oneWord = Renderer()->MeasureString("Two ").x;
    zdRenderData buffer;
    // One pixel of slack lets a single word fit but not two, so the four words take four lines.
    // The 13 letters are 3 + 4 + 2 + 4.
    auto renderer = Renderer({oneWord + 1, zdFontRendererBase::UNBOUNDED});
    renderer->WordWrap = true;
    renderer->Render("Two cans\nof soup", buffer);
    EXPECT_EQ(Letters(buffer), 13);
    EXPECT_EQ(renderer->RenderedSize.y, 4 * 52);

    zdRenderData firstLine;
    renderer = Renderer({oneWord + 1, 52});
    renderer->WordWrap = true;
    renderer->Render("Two cans of soup", firstLine);
    std::vector<float> bottoms;
    for (const Vec3& vertex : firstLine.Vertices.ToArray()) bottoms.push_back(vertex.y);
    // y points up, so the one line that fits ends at -52, and the vertices of lines below it would
    // be smaller.
    EXPECT_THAT(bottoms, Each(testing::Ge(-52.0f - 0.01f)));
}

TEST_F(FontTest, ARendererMeasuresAnewWhenASettingOfItsLayoutChanges) {
    // Holds a tab, a tag, line breaks and enough words to wrap, so that a change to any of the
    // settings below shows in the size.
    constexpr std::string_view TEXT = "Two cans\tof [color red]soup[/color] and a spoon\nfor each\nof us";
    const auto configure = [](zdFontRendererBase& renderer) {
        renderer.MaxSize = {400, 1000};
        renderer.TabSize = 0;  // which a renderer keeps from its last user
        renderer.WordWrap = renderer.ProcessMarkup = true;
    };
    struct Case {
        const char* what;
        void (*change)(zdFontRendererBase&);
    };
    const Case cases[] = {
        {"a narrower box", [](zdFontRendererBase& renderer) { renderer.MaxSize.x = 150; }},
        {"a shorter box", [](zdFontRendererBase& renderer) { renderer.MaxSize.y = 0; }},
        {"no wrapping", [](zdFontRendererBase& renderer) { renderer.WordWrap = false; }},
        {"plain text", [](zdFontRendererBase& renderer) { renderer.ProcessMarkup = false; }},
        {"a larger scale", [](zdFontRendererBase& renderer) { renderer.TextScale = 1.5f; }},
        {"spaced letters", [](zdFontRendererBase& renderer) { renderer.CharacterSpacing = 4; }},
        {"a wider tab", [](zdFontRendererBase& renderer) { renderer.TabSize = 120; }},
    };
    for (const Case& setting : cases) {
        SCOPED_TRACE(setting.what);
        const auto reused = Renderer();
        configure(*reused);
        const Vec2 before = reused->MeasureString(TEXT);
        setting.change(*reused);
        // Obtained while the first renderer is still held, so the pool cannot hand out the same
        // one with its earlier measurement.
        const auto fresh = Renderer();
        configure(*fresh);
        setting.change(*fresh);
        const Vec2 after = fresh->MeasureString(TEXT);
        // Without this check, a setting that has no effect on the text would pass the comparison
        // below unnoticed.
        EXPECT_NE(after, before) << "the setting matters to this text";
        EXPECT_EQ(reused->MeasureString(TEXT), after);
    }
}

// Closing a tag returns to the colour around it, so d is red again and e has the default. Tag
// colours are multiplied by the default colour: green 255 * 128 / 255 = 128, while red stays at
// 255.
TEST_F(FontTest, InlineColoursNestReturnAndTakeTheDefaultColourIn) {
    zdRenderData buffer;
    const auto renderer = Renderer();
    renderer->ProcessMarkup = true;
    renderer->DefaultColor = {255, 128, 255, 255};
    renderer->Render("a[color \"#FF0000\"]b[color green]c[/color]d[/color]e", buffer);
    ASSERT_EQ(Letters(buffer), 5);
    const std::vector<Color32> colors = buffer.Colors.ToArray();
    const Color32 expected[] = {
        {255, 128, 255, 255}, {255, 0, 0, 255}, {0, 128, 0, 255}, {255, 0, 0, 255}, {255, 128, 255, 255}};
    // The first of a letter's four vertices stands for the whole letter.
    for (int letter = 0; letter < 5; ++letter) EXPECT_EQ(colors[4 * letter], expected[letter]) << letter;
}

TEST_F(FontTest, StrangeTextsAndSizesDrawNothingWrong) {
    // Broken UTF-8, unclosed tags, a sprite tag, bare white space and an empty text. Whatever the
    // scale, zero and negative ones included, the width must stay within the box of 300.
    const std::string texts[] = {"\xff\xfe\xc3", "[color", "[color \"", "[sprite \"icon_soup\"]", "\t\t\r\n\n", ""};
    for (const float scale : {1.0f, 0.0f, -3.0f, 1e6f}) {
        for (const std::string& text : texts) {
            zdRenderData buffer;
            auto renderer = Renderer({300, 300});
            renderer->ProcessMarkup = renderer->WordWrap = true;
            renderer->TextScale = scale;
            renderer->Render(text, buffer);
            EXPECT_LE(renderer->RenderedSize.x, 300) << text;
        }
    }
    EXPECT_FALSE(Body().GetGlyph('x', 100'000, FontStyle::Normal).isAvailable);
}

TEST_F(FontTest, ATextureThatGrowsHasEveryoneAskAgain) {
    Font& base = *Body().BaseFont();
    const int generation = base.Generation();
    int heard = 0;
    base.TextureRebuilt.Add(&Manager(), [&] { ++heard; });
    // Stops at the first size that makes the texture change; if none up to 200 does, the check
    // below fails.
    for (int size = 20; size <= 200 && base.Generation() == generation; size += 20) {
        Body().RequestCharacters("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", size, FontStyle::Bold);
    }
    EXPECT_GT(base.Generation(), generation);
    // Listeners must be told once per generation, even if a single request causes several.
    EXPECT_EQ(heard, base.Generation() - generation);
    EXPECT_TRUE(zdFontManager::IsDirty(&Body()));
    // The handler refers to a local variable of this test and must be gone before the test
    // returns.
    base.TextureRebuilt.RemoveAll(&Manager());
}

// The digits are read as one number whose lowest 24 bits count: #FFF is 0x000FFF, so red is 0 and
// green 15, and the leading 12 of the eight-digit form is dropped. A # without a valid number
// gives red, while an unknown name or an empty text gives the fallback.
TEST(MarkupColours, AreHexadecimalNumbersOrNames) {
    const Color fallback{0.1f, 0.2f, 0.3f, 1};
    const struct {
        const char* text;
        Color expected;
    } cases[] = {
        {"#FF8000", {1, 128 / 255.0f, 0, 1}},
        {"#FFF", {0, 15 / 255.0f, 1, 1}},
        {"#12FF8000", {1, 128 / 255.0f, 0, 1}},
        {"#nothex", {1, 0, 0, 1}},
        {"#", {1, 0, 0, 1}},
        {"Navy", {0, 0, 128 / 255.0f, 1}},
        {"green", {0, 1, 0, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"grey", fallback},
        {"", fallback},
    };
    for (const auto& c : cases) {
        const Color parsed = zdMarkupStyle::ParseColor(c.text, fallback);
        EXPECT_THAT(
            (std::array{parsed.r, parsed.g, parsed.b, parsed.a}),
            testing::Pointwise(testing::FloatNear(1e-6f), {c.expected.r, c.expected.g, c.expected.b, c.expected.a}))
            << c.text;
    }
}

}  // namespace
