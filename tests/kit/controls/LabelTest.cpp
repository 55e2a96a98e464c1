/*
 * Checks how zdLabel sizes itself, limits its values and draws its text. Many checks read the
 * drawn glyphs instead of a property: they ask the label for its render buffers and measure or
 * count the vertices in the second one, which holds the text. Expected sizes are taken from the
 * font in use where possible, so they follow a change of font. Changes of text are counted through
 * the EventLog on one label.
 */
#include "data/base/WordWrapper.h"
#include "kit/controls/zdLabel.h"
#include "kit/text/fonts/zdFontBase.h"
#include "tests/kit/EventLog.h"
#include "tests/kit/KitTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LabelTest : public KitTest {
protected:
    LabelTest() {
        BuildScreen(R"(
- {name: Bare, components: {zdLabel: {}}}
- {name: Fitted, rect: [0, 100, 10, 10], components: {zdLabel: {text: Soup, autoSize: true, padding: [5, 2, 7, 4]}}}
- name: Note
  rect: [0, 300, 600, 200]
  components: {zdLabel: {text: Note, vertAlign: Middle}, EventLog: {events: [TextChanged]}}
- {name: Sign, rect: [0, 600, 300, 60], components: {zdLabel: {text: Sign, textScaleMode: ControlSize}}}
- name: Shadowed
  rect: [0, 700, 300, 60]
  components: {zdLabel: {text: Sign, shadow: true, shadowColor: "#D9482B", shadowOffset: [2, -3]}}
)");
    }

    static zdLabel& Label(std::string_view name) { return Get<zdLabel>(name); }
    static int FontSize() { return Label("Note").Font()->FontSize(); }
    static int LineHeight() { return Label("Note").Font()->LineHeight(); }

    /// The top and the bottom of the drawn glyphs, in pixels below the label's top edge.
    static Vec2 GlyphSpan(zdLabel& label) {
        const zdList<zdRenderData*>* buffers = label.RenderMultiple();
        // Vertices have y pointing up, so the top is the greatest value and the bottom the
        // smallest. The start values are inverted so that the first vertex replaces both.
        float top = -1e9f, bottom = 1e9f;
        for (const Vec3& vertex : (*buffers)[1]->Vertices) {
            top = std::max(top, vertex.y);
            bottom = std::min(bottom, vertex.y);
        }
        // The sign is turned to count downwards, and the division brings units back to pixels.
        return Vec2(-top, -bottom) / label.PixelsToUnits();
    }
    static float GlyphTop(zdLabel& label) { return GlyphSpan(label).x; }
};

TEST_F(LabelTest, ALabelMadeWithoutASizeTakesADefaultOne) {
    Object& made = Object::Create("Made", &GetObject("Screen"));
    // The height is the larger of 25 and three quarters of the font size: a size of 40 would ask
    // for 30 and win, a size of 20 would ask for 15 and leave 25.
    const float smallest = 0.75f * static_cast<float>(FontSize());
    EXPECT_EQ(made.Add<zdLabel>().Size(), Vec2(150, std::max(25.0f, smallest))) << "no lower than its text";
}

TEST_F(LabelTest, AutoSizeFitsTheTextAndItsPaddingAndAlignsLeft) {
    zdLabel& fitted = Label("Fitted");
    Frames();
    const Vec2 one = fitted.Size();
    EXPECT_GT(one.x, 5 + 2);
    // The string holds a backslash and an n, which the label turns into a line feed. Two equal
    // lines keep the width and add to the height.
    fitted.SetText("Soup\\nSoup");
    Frames();
    EXPECT_FLOAT_EQ(fitted.Width(), one.x) << "a line feed, not the two characters";
    EXPECT_GT(fitted.Height(), one.y + LineHeight() / 2);

    // The two modes exclude each other, so switching one on switches the other off, whichever came
    // first.
    fitted.SetAutoHeight(true);
    EXPECT_FALSE(fitted.AutoSize());
    fitted.SetAutoSize(true);
    EXPECT_FALSE(fitted.AutoHeight());
}

TEST_F(LabelTest, ChangesAreAnnouncedOnceAndValuesAreHeldToTheirLimits) {
    Label("Note").SetText("Ration");
    // The same text again changes nothing and must not add a second event.
    Label("Note").SetText("Ration");
    EXPECT_THAT(EventLog::Take(), ElementsAre("Note.TextChanged"));

    // Pointers to the setter and getter let one loop check three properties that share the rule
    // that a negative value becomes 0.
    struct Case {
        void (zdLabel::*set)(int);
        int (zdLabel::*get)() const;
    };
    for (const auto& [set, get] :
         {Case{&zdLabel::SetCharacterSpacing, &zdLabel::CharacterSpacing},
          Case{&zdLabel::SetOutlineSize, &zdLabel::OutlineSize}, Case{&zdLabel::SetTabSize, &zdLabel::TabSize}}) {
        (Label("Note").*set)(-3);
        EXPECT_EQ((Label("Note").*get)(), 0);
    }
    Label("Note").SetTextScale(0.05f);
    EXPECT_FLOAT_EQ(Label("Note").TextScale(), 0.1f);
}

TEST_F(LabelTest, MiddleAlignmentCentresTheTextVertically) {
    zdLabel& note = Label("Note");
    // Measured first, while the label still has the Middle alignment from the screen text.
    const float top = GlyphTop(note);
    note.SetVerticalAlignment(zdVerticalAlignment::Top);
    const float atTop = GlyphTop(note);
    EXPECT_GT(top - atTop, 40) << "moved down by half the free height";
    note.SetVerticalAlignment(zdVerticalAlignment::Bottom);
    // Middle moves the text by half the free height and Bottom by all of it, so the second
    // distance is twice the first.
    EXPECT_NEAR(GlyphTop(note) - atTop, 2 * (top - atTop), 1.5f);
}

TEST_F(LabelTest, AControlSizedTextGrowsWithItsHeightButOnlyIfItHadOne) {
    zdLabel& sign = Label("Sign");
    const Vec2 before = GlyphSpan(sign);
    // Twice the first height of 60, so the glyphs should be twice as tall. The span is compared,
    // not the top, because the text's place may shift as well.
    sign.SetHeight(120);
    const Vec2 after = GlyphSpan(sign);
    EXPECT_NEAR(after.y - after.x, 2 * (before.y - before.x), 2);

    // One made without a size scales by 1, where the division by its first height would give no number at all.
    zdLabel& bare = Label("Bare");
    bare.SetTextScaleMode(zdTextScaleMode::ControlSize);
    bare.SetText("Bare");
    const zdList<zdRenderData*>* buffers = bare.RenderMultiple();
    ASSERT_TRUE(buffers);
    for (const Vec3& vertex : (*buffers)[1]->Vertices) EXPECT_FALSE(std::isnan(vertex.x));
    // The loop above would also pass with no vertices at all, so this makes sure that the text was
    // drawn.
    EXPECT_FALSE((*buffers)[1]->Vertices.IsEmpty());
}

TEST_F(LabelTest, LanguagesThatMarkTheirBreaksAreWrappedToTheWidth) {
    WordWrapper& wrapper = WordWrapper::GetInstance();
    wrapper.SetLanguageWraps(true);
    wrapper.SetDefaultDelimiter('|');
    zdLabel& note = Label("Note");
    // Room for three characters as wide as the font size, which matches the 3 handed to WrapText
    // below.
    note.SetWidth(static_cast<float>(FontSize()) * 3);
    note.SetText("缶切り|は|ここ");
    EXPECT_EQ(note.Text(), wrapper.WrapText("缶切り|は|ここ", 3, WordWrapper::EWrapAlgorithm::Dynamic));
    // The marks show where a break is allowed and must not remain in the text.
    EXPECT_EQ(note.Text().find('|'), std::string::npos);
    // The wrapper is a single instance shared with other tests, so the language setting is
    // switched off again.
    wrapper.SetLanguageWraps(false);
}

}  // namespace

TEST_F(LabelTest, AShadowFromContentDrawsEachGlyphTwiceInItsColourUntilItIsSwitchedOff) {
    zdLabel& shadowed = Label("Shadowed");
    const auto glyphVertices = [&shadowed] { return (*shadowed.RenderMultiple())[1]->Vertices.Count(); };
    // Both helpers render again on each call, so they follow the change of the shadow below.
    const auto inShadowColour = [&shadowed] {
        int count = 0;
        for (const Color32& colour : (*shadowed.RenderMultiple())[1]->Colors)
            count += colour.r == 0xD9 && colour.g == 0x48 && colour.b == 0x2B ? 1 : 0;
        return count;
    };
    EXPECT_EQ(shadowed.ShadowOffset(), Vec2(2, -3));
    const int withShadow = glyphVertices();
    // Half of the vertices belong to the shadow and half to the text itself, so four letters are
    // drawn as eight glyphs.
    EXPECT_EQ(inShadowColour() * 2, withShadow);

    shadowed.SetShadow(false);
    EXPECT_EQ(glyphVertices() * 2, withShadow);
    EXPECT_EQ(inShadowColour(), 0);
}

TEST_F(LabelTest, ASpriteTagWithoutANameFailsOnceAndNotAgainInEveryFrame) {
    zdLabel& note = Label("Note");
    note.SetProcessMarkup(true);
    note.SetText("Water [sprite] low");
    // The failed text is not built again by the next call, which is why the second call passes
    // with the same text. Setting another text ends this state, and the glyphs come back.
    EXPECT_THROW(note.RenderMultiple(), std::exception);
    EXPECT_NO_THROW(note.RenderMultiple()) << "drawn again only once the text changes";
    note.SetText("Water low");
    EXPECT_NO_THROW(note.RenderMultiple());
    EXPECT_GT((*note.RenderMultiple())[1]->Vertices.Count(), 0);
}
