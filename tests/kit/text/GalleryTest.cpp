/*
 * Loads the text gallery scene at two window sizes and checks that the English and the Japanese
 * page fit their labels and that the font has a glyph for each shown character that is not white
 * space. The word wrapper is one instance shared by the whole process, so the fixture sets its
 * Japanese marks before the scene loads and puts the settings for blanks back afterwards.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "data/base/WordWrapper.h"
#include "engine/font/Font.h"
#include "engine/scene/Scene.h"
#include "engine/text/Unicode.h"
#include "kit/text/zdRichTextLabel.h"
#include "tests/kit/KitTest.h"
#include "tests/support/Pixels.h"

using namespace engine;

namespace {

class GalleryTest : public KitTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    GalleryTest() {
        // As a player who reads Japanese has them.
        wrapper.SetLanguageWraps(true);
        wrapper.SetDefaultDelimiter('`');
        wrapper.SetWordSeparator("");
    }
    ~GalleryTest() override {
        wrapper.SetLanguageWraps(false);
        wrapper.SetDefaultDelimiter(' ');
        wrapper.SetWordSeparator(" ");
    }

    WordWrapper& wrapper = WordWrapper::GetInstance();
};

TEST_P(GalleryTest, ShowsEveryTextWholeAndInk) {
    const glm::ivec2 window = GetParam();
    OpenWindow(window.x, window.y);
    LoadScene("kit_text_gallery");
    Frames(3);

    for (const char* page : {"Screen/English", "Screen/Japanese"}) {
        SCOPED_TRACE(page);
        const std::optional<ShownText> shown = Get<zdRichTextLabel>(page).GetShownText();
        ASSERT_TRUE(shown);
        EXPECT_FALSE(shown->overflows) << shown->text;
        engine::Font& font = *Get<zdRichTextLabel>(page).Font()->BaseFont();
        for (const char32_t character : ToUtf32(shown->text)) {
            EXPECT_TRUE(IsWhiteSpace(character) || font.GetGlyph(character, 24).isAvailable) << ToUtf8(character);
        }
    }
    // For a look at the pictures.
    if (const char* folder = std::getenv("KIT_GALLERY_SHOTS")) {
        // The window's height keeps the two runs' pictures apart, as gallery_720.png and
        // gallery_1080.png; without the variable nothing is written.
        EXPECT_TRUE(CaptureScreen().WritePng(fmt::format("{}/gallery_{}.png", folder, window.y)));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, GalleryTest, testing::Values(glm::ivec2(1280, 720), glm::ivec2(1920, 1080)));

}  // namespace
