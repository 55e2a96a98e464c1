/*
 * Drives the rich text label through small screens built from YAML: wrapping, baselines, scrolling
 * by code, bars and fingers, links, Japanese line breaks, malformed markup and drawing. Most tests
 * build one label named Page, change it, and read back its text, lines, size, scroll position or
 * vertices; two open a window and look at captured pixels. A changed text is laid out by a frame,
 * a rendering, LayOut or a scroll to the bottom, so one of these comes before a size or a line is
 * read. Many expected numbers rest on a font whose letters are all equally wide.
 */
#include <fmt/core.h>

#include "data/base/WordWrapper.h"
#include "engine/render/Renderer.h"
#include "engine/text/Unicode.h"
#include "kit/controls/zdScrollbar.h"
#include "kit/text/markup/tags/zdMarkupTagAnchor.h"
#include "kit/text/markup/zdMarkupImageCache.h"
#include "kit/text/sprites/zdAtlas.h"
#include "kit/text/zdRichTextLabel.h"
#include "tests/kit/KitTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using testing::HasSubstr;

namespace {

constexpr Rect PAGE{100, 100, 600, 200};

class RichTextTest : public KitTest {
protected:
    /// A label on PAGE in the journal's font at size 20, lines of 20.
    void BuildPage(std::string_view text, std::string_view fields = "") {
        // The text stands in double quotes in the YAML, so markup passed in here has its
        // attributes in single ones. Empty fields leave a trailing comma, which a YAML flow
        // mapping allows.
        BuildScreen(fmt::format(R"(
- name: Page
  rect: [{}, {}, {}, {}]
  components:
    zdRichTextLabel: {{font: template:Fonts/Journal, fontSize: 20, lineheight: 20, text: "{}", {}}}
)",
                                PAGE.x, PAGE.y, PAGE.width, PAGE.height, text, fields));
    }

    static zdRichTextLabel& Page() { return Get<zdRichTextLabel>("Page"); }

    // Rendering comes first so that the text read is the one just set. An empty result may mean an
    // empty text or that nothing is shown.
    static std::string Shown() {
        Page().RenderMultiple();
        const auto shown = Page().GetShownText();
        return shown ? shown->text : "";
    }

    // Every twentieth word is bold, so 60 words hold three and the wrapping has to cross tag
    // borders. A word with its blank is 5 letters, 60 pixels at size 20, so a line of the page
    // takes about ten.
    static std::string Words(int count) {
        std::string words;
        for (int i = 0; i < count; ++i)
            words += fmt::format("{}word{} ", i % 20 == 19 ? "<b>" : "", i % 20 == 19 ? "</b>" : "");
        return words;
    }
};

TEST_F(RichTextTest, WrapsWordsAtTheWidthAndBreaksAtTags) {
    BuildPage("one two<br>three <b>four</b><p>five</p>six");
    EXPECT_EQ(Shown(), "one two\nthree four\nfive\nsix");
    // Four lines of text and two lines of room around the paragraph make six of 20 pixels.
    EXPECT_NEAR(Page().ContentSize().y, 6 * 20, 1) << "a paragraph keeps a line's room above and below";

    Page().SetText(Words(60));
    Frames();
    const Vec2 content = Page().ContentSize();
    EXPECT_EQ(content.x, PAGE.width);
    // Courier letters are 12 pixels at 20, so ten words of 6 or 7 letters and a blank make a line.
    EXPECT_NEAR(content.y, 6 * 20, 20);
    EXPECT_FALSE(Page().GetShownText()->overflows);
    // Twice the words need about twelve lines, some 240 pixels on a page of 200.
    Page().SetText(Words(120));
    Frames();
    EXPECT_TRUE(Page().GetShownText()->overflows);
}

TEST_F(RichTextTest, ATagTheKitDoesNotKnowBreaksItsWordsAsPlainTextDoes) {
    // Courier letters are 12 pixels at 20: the page's 600 take 50, and the filler with its blank takes 46.
    const std::string filler(45, 'x');
    // After the filler's 46 letters, +1 and its blank reach 49, and tin would reach 52 of 50, so
    // tin alone moves down. If an unknown tag held its words together, +1 would move down with it.
    const std::vector<std::string> plain{filler + " +1 ", "tin"};
    BuildPage("");
    for (const std::string& text : {filler + " +1 tin", filler + " <nobr>+1 tin</nobr>", filler + " <q>+1 tin</q>",
                                    filler + " <keep>+1</keep> <keep>tin</keep>"}) {
        Page().SetText(text);
        Page().LayOut();
        std::vector<std::string> lines;
        for (const zdRichTextLabel::Line& line : Page().Lines()) lines.push_back(line.words);
        EXPECT_EQ(lines, plain) << text;
    }
}

TEST_F(RichTextTest, WordsOfEverySizeAndPicturesStandOnOneBaseline) {
    BuildPage(
        "<font size='14'>small</font> mid <font size='40'>LARGE</font> "
        "<img src='icon_soup' height='30' color='white'> <b>bold</b> <i>nice</i>",
        "atlas: template:Atlases/Menu");
    Frames();
    // In pixels from the label's upper edge, y down: the lowest edge of each letter's quad and of the picture's nine
    // slices, and which material drew it.
    std::vector<std::pair<float, bool>> bottoms;
    for (const zdRenderData* buffer : Page().RenderMultiple()->ToArray()) {
        const std::vector<Vec3> corners = buffer->Vertices.ToArray();
        const bool isText = buffer->Material == Page().Font()->Material();
        if (!isText) {
            EXPECT_EQ(corners.size(), 16u) << "a picture is drawn as a nine-slice";
        }
        // A letter is a quad of 4 corners, while a picture's buffer counts as one piece. An empty
        // picture buffer would make the piece 0 and the loop endless, which the test for a
        // positive piece prevents.
        const std::size_t piece = isText ? 4 : corners.size();
        for (std::size_t first = 0; piece > 0 && first + piece <= corners.size(); first += piece) {
            float lowest = corners[first].y;
            for (std::size_t i = first; i < first + piece; ++i) lowest = std::min(lowest, corners[i].y);
            // The vertices are in world units and grow upward, so the smallest y is the lowest
            // edge; the sign and the division turn it into pixels downward.
            bottoms.emplace_back(-lowest / Page().PixelsToUnits(), isText);
        }
    }
    // Blanks have no quads, so the entries are small 5, mid 3, LARGE 5, the picture 1, bold 4 and
    // nice 4, 22 in all. They stand in the order of the text, which puts the picture at index 13.
    // The assertion stops the test before a wrong count is indexed.
    ASSERT_EQ(bottoms.size(), 5u + 3 + 5 + 1 + 4 + 4);
    const float baseline = bottoms[0].first;
    for (std::size_t i = 0; i < bottoms.size(); ++i) {
        // A letter's quad has an empty rim of a pixel below its ink.
        EXPECT_NEAR(bottoms[i].first, baseline, bottoms[i].second ? 1.01f : 2.01f) << i;
    }
    EXPECT_FALSE(bottoms[13].second) << "the picture";
}

TEST_F(RichTextTest, CutsAWordTooLongForItsLineAndKeepsEveryLetter) {
    const std::string word(120, 'x');
    BuildPage("a " + word + " b", "forceWordwrap: true");
    std::string shown = Shown();
    EXPECT_EQ(std::ranges::count(shown, 'x'), 120) << shown;
    // Two blanks are the text's own. At 50 letters to a line the word's 120 need three lines, and
    // each of the two cuts shows as a further blank.
    EXPECT_GE(std::ranges::count(shown, ' '), 4) << "on lines of their own: " << shown;
    EXPECT_FALSE(Page().GetShownText()->overflows);

    // No letter of 12 pixels fits a width of 1 or 0, so cutting must end without waiting for a
    // piece that fits. Letters may be missing here, but none may come twice: 121 is the word and
    // the x before it.
    for (const Vec2& size : {Vec2(1, 200), Vec2(0, 200)}) {
        Page().SetSize(size);
        Page().SetText("x" + word);
        shown = Shown();
        EXPECT_LE(std::ranges::count(shown, 'x'), 121) << size.x;
    }
}

TEST_F(RichTextTest, ScrollsWithinItsContent) {
    BuildPage(Words(200), "allowScrolling: true");
    Page().ScrollToBottom();
    EXPECT_EQ(Page().ScrollPosition().y, Page().ContentSize().y - PAGE.height);
    EXPECT_GT(Page().ScrollPosition().y, 200);

    Page().SetText(Words(150));
    Page().ScrollToBottom();
    EXPECT_EQ(Page().ScrollPosition().y, Page().ContentSize().y - PAGE.height) << "a new text is measured first";

    // Both ends are clamped: -50 becomes 0, as the content is no wider than the page, and 1e9
    // becomes the content's height less the page's.
    Page().SetScrollPosition({-50, 1e9f});
    EXPECT_EQ(Page().ScrollPosition(), Vec2(0, Page().ContentSize().y - PAGE.height));
    Page().ScrollToTop();
    EXPECT_EQ(Page().ScrollPosition(), Vec2());
}

TEST_F(RichTextTest, ScrollbarsFollowTheTextAndMoveIt) {
    BuildScreen(fmt::format(R"(
- name: Page
  rect: [100, 100, 600, 200]
  components:
    zdRichTextLabel: {{font: template:Fonts/Journal, fontSize: 20, allowScrolling: true, vertScrollbar: Bar,
                      text: "{}"}}
- {{name: Bar, rect: [700, 100, 20, 200], components: {{zdScrollbar: {{orientation: Vertical}}}}}}
- {{name: Other, rect: [750, 100, 20, 200], components: {{zdScrollbar: {{orientation: Vertical}}}}}}
)",
                            Words(200)));
    zdScrollbar& bar = Get<zdScrollbar>("Bar");
    // The bar's maximum is the height of the whole content and its scroll size the part in view,
    // so at the bottom its value is the first less the second, just like the label's own position.
    EXPECT_EQ(bar.MaxValue(), Page().ContentSize().y);
    EXPECT_EQ(bar.ScrollSize(), 200);
    Page().ScrollToBottom();
    EXPECT_EQ(bar.Value(), Page().ScrollPosition().y);
    bar.SetValue(100);
    EXPECT_EQ(Page().ScrollPosition().y, 100);

    Page().SetVerticalScrollbar(&Get<zdScrollbar>("Other"));
    bar.SetValue(40);
    EXPECT_EQ(Page().ScrollPosition().y, 100) << "the old bar lets go";
    Get<zdScrollbar>("Other").SetValue(60);
    EXPECT_EQ(Page().ScrollPosition().y, 60);

    GetObject("Page").Destroy();
    Frames();
    // The bar outlives the label. A handler of the label still registered on it would run on a
    // destroyed object here; getting past this line is the check.
    Get<zdScrollbar>("Other").SetValue(10);
}

TEST_F(RichTextTest, APageShownByForceStaysWhenFingersPinch) {
    BuildPage(Words(200));
    // The page does not set allowScrolling, yet the forced position holds. The two fingers below
    // move 30 up together, which would scroll a page that allows it.
    Page().ForceScrollPosition({0, 200});
    Frames();
    EXPECT_EQ(Shown().substr(0, 6), "word w");

    FingerDown({300, 150}, 0);
    FingerDown({500, 150}, 1);
    MoveFinger({300, 120}, 0);
    MoveFinger({500, 120}, 1);
    FingerUp(1);
    FingerUp(0);
    EXPECT_EQ(Page().ScrollPosition(), Vec2(0, 200));
}

TEST_F(RichTextTest, TwoFingersScrollFromWhereEachGestureBegins) {
    BuildPage(Words(400), "allowScrolling: true");
    for (int gesture = 0; gesture < 2; ++gesture) {
        const float before = Page().ScrollPosition().y;
        // The second gesture begins 200 further right, on a page already scrolled by the first.
        // Both go from 250 to 200 in five steps of 10, so each has to add about 50 to the position
        // it found.
        const float x = 200.0f + 200 * gesture;
        FingerDown({x, 250}, 0);
        FingerDown({x + 100, 250}, 1);
        for (float y = 240; y >= 200; y -= 10) {
            MoveFinger({x, y}, 0);
            MoveFinger({x + 100, y}, 1);
        }
        FingerUp(1);
        FingerUp(0);
        Wait(0.6f);
        EXPECT_NEAR(Page().ScrollPosition().y - before, 50, 10) << gesture;
    }
}

TEST_F(RichTextTest, LinksAreClickedEvenWhenTheirHandlerRewritesTheText) {
    BuildPage("Read <a href='manual'>the manual</a> first.");
    std::string href;
    // The new text and its rendering replace what the anchor was part of while the handler still
    // runs. Reading the address after that shows that the label keeps the anchor alive until the
    // handler returns.
    Page().LinkClicked.Add(&Page(), [&](zdRichTextLabel& label, zdMarkupTagAnchor& anchor) {
        label.SetText("Gone.");
        label.RenderMultiple();
        href = anchor.HRef();
    });
    // The five letters of Read and its blank take 60 pixels, so the link covers 60 to 180 and 84
    // falls within it; 10 is the middle of the first line.
    ClickAt({PAGE.x + 12 * 7, PAGE.y + 10});
    EXPECT_EQ(href, "manual");
    EXPECT_EQ(Shown(), "Gone.");
}

TEST_F(RichTextTest, JapaneseBreaksAtItsMarksWhichAreNeverShown) {
    WordWrapper& wrapper = WordWrapper::GetInstance();
    wrapper.SetLanguageWraps(true);
    wrapper.SetDefaultDelimiter('`');
    BuildPage("缶切りは`ウィックの`手の`届かない`所に`置きましょう。 <b>`地下室`</b>");
    const std::string shown = Shown();
    // The wrapper is shared with the tests that follow, so the text is rendered under the Japanese
    // settings and these are put back before the checks.
    wrapper.SetLanguageWraps(false);
    wrapper.SetDefaultDelimiter(' ');
    EXPECT_EQ(shown.find('`'), std::string::npos) << shown;
    EXPECT_THAT(shown, HasSubstr("缶切りは"));
    EXPECT_THAT(shown, HasSubstr("地下室"));
}

TEST_F(RichTextTest, BadTextsNeverBreakTheLabel) {
    std::string deep;
    // This leaves 20,000 tags open, one inside the other.
    for (int i = 0; i < 10'000; ++i) deep += "<b><i>";
    deep += "deep";
    const std::string texts[] = {
        "<font size='100000'>huge</font> small",
        "<font size='-5'>negative</font>",
        "<span style='font-size: 999999999999px; line-height: -7'>x</span>",
        "<img src='icon_soup' width='0' height='0'> <img src='../../escape'> <img src='/abs/path'>",
        "<font face='../Fonts/Journal'>x</font> <font face='/Fonts/Journal'>y</font>",
        "\xff\xfe\xfd <b>\xc3</b> \xe3\x81",
        "<<<>>> </> <b <i </p></p></p> &#0; &#x110000; &",
        "<pre>\t\t\n\n\r\n   </pre><ul><li><ol><li>x</ol>",
        deep,
    };
    LogCapture log;
    BuildPage("", "allowScrolling: true");
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        Page().SetText(text);
        Frames(2);
        Page().ScrollToBottom();
        Frames();
    }
    // The plain name is found, so the refusals below are not those of a lookup that always fails.
    // An absolute path is refused, and so are paths that climb with two dots, even where they come
    // down again in a templates folder.
    EXPECT_TRUE(zdDynamicFont::FindByName("Fonts/Journal"));
    for (const char* outside :
         {"/Fonts/Journal", "../templates/Fonts/Journal", "Fonts/../../templates/Fonts/Journal"}) {
        EXPECT_FALSE(zdDynamicFont::FindByName(outside)) << outside;
        EXPECT_FALSE(zdMarkupImageCache::Load(outside)) << outside;
    }
    Page().SetFontSize(1'000'000);
    Page().SetText("huge label");
    Frames(2);
    EXPECT_NO_THROW(Shown());
}

TEST_F(RichTextTest, APictureIsDrawnWhereNoSpriteHasLoadedItsAtlas) {
    OpenWindow(960, 540);
    BuildScreen(R"(
- name: Back
  rect: [0, 0, 1920, 1080]
  components: {Swatch: {color: "#FFFFFF", isInteractive: false}}
- name: Page
  rect: [100, 100, 600, 200]
  components:
    zdRichTextLabel: {font: template:Fonts/Journal, fontSize: 20, atlas: template:Atlases/Menu,
                      text: "<img src='icon_soup' height='120' color='white'>"}
)");
    // Pixels that are not the white paper, where the picture stands.
    const auto inkOfPicture = [] {
        const Bitmap shot = Service<Renderer>().Capture().value();
        int ink = 0;
        // ToScreen turns y over, so the picture's lower edge at 220 gives the smaller y and the
        // loop runs from there to the upper edge at 100.
        const glm::ivec2 from(ToScreen({100, 220})), to(ToScreen({220, 100}));
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) ink += shot.At(x, y) != Color32{255, 255, 255, 255};
        }
        return ink;
    };
    EXPECT_GT(inkOfPicture(), 100) << "the picture is drawn on a screen without a sprite";
    ASSERT_NE(Page().Atlas()->Material(), nullptr);

    // A sprite that is destroyed lets its atlas go; the picture takes it up again at its next drawing.
    Page().Atlas()->UnloadAssets();
    Page().Invalidate();
    Frames();
    EXPECT_GT(inkOfPicture(), 100) << "after the atlas was let go";
}

TEST_F(RichTextTest, NoGlyphIsLostWhenTheFontTextureGrows) {
    OpenWindow(960, 540);
    BuildScreen(R"(
- name: Back
  rect: [0, 0, 1920, 1080]
  components: {Swatch: {color: "#FFFFFF", isInteractive: false}}
- name: Page
  rect: [100, 100, 800, 300]
  components:
    zdRichTextLabel: {font: template:Fonts/Journal, fontSize: 40, color: "#000000", text: "Keep <b>calm</b> and <i>dry</i>"}
- name: Other
  rect: [100, 500, 1700, 500]
  components: {zdRichTextLabel: {font: template:Fonts/Journal, fontSize: 20, color: "#000000", text: ""}}
)");
    const auto inkOfPage = [] {
        const Bitmap shot = Service<Renderer>().Capture().value();
        std::vector<Color32> pixels;
        // The area ends at 400 and the other label starts at 500, so the letters added later do
        // not count here.
        const glm::ivec2 from(ToScreen({100, 400})), to(ToScreen({900, 100}));
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) pixels.push_back(shot.At(x, y));
        }
        return pixels;
    };
    const std::vector<Color32> before = inkOfPage();
    // Without dark pixels two empty pictures would compare equal at the end.
    ASSERT_TRUE(std::ranges::any_of(before, [](Color32 pixel) { return pixel.r < 100; }));

    const int generation = Page().Font()->BaseFont()->Generation();
    std::string many;
    // Six sizes of 80 kana ask the shared font for up to 480 glyphs that the page does not use,
    // enough to make its texture grow.
    for (int size = 20; size <= 120; size += 20) {
        many += fmt::format("<font size='{}'>", size);
        for (char32_t c = U'\u3041'; c < U'\u3041' + 80; ++c) AppendUtf8(many, c);
        many += "</font> ";
    }
    Get<zdRichTextLabel>("Other").SetText(many);
    Frames(2);
    // If the texture had not grown, equal pixels would prove nothing, so the test ends here in
    // that case. After a growth the page, whose text nobody touched, must still find its glyphs.
    ASSERT_GT(Page().Font()->BaseFont()->Generation(), generation);
    EXPECT_EQ(inkOfPage(), before);
}

}  // namespace
