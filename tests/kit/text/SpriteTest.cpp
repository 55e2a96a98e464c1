/*
 * Builds small screens of sprites over one four-coloured test picture and checks what is drawn,
 * mostly by reading single pixels back. The fixture writes the picture and registers its folder; a
 * test then builds a screen from text, may change a control and run frames, and compares colours.
 * Colours stand for places in the picture, so a wrong region, flip, border or fill shows up as a
 * wrong colour. Where pixels are too coarse, as for sliced fills and font glyphs, the tests fill a
 * zdRenderData directly and compare vertices and UVs. Places on the screen count y downwards from
 * the top, while the picture and the atlas regions count it upwards from the bottom.
 */
#include <fmt/core.h>

#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "kit/core/zdRenderData.h"
#include "kit/text/fonts/zdFont.h"
#include "kit/text/fonts/zdFontRendererBase.h"
#include "kit/text/sprites/zdAtlas.h"
#include "kit/text/sprites/zdRadialSprite.h"
#include "kit/text/sprites/zdSlicedSprite.h"
#include "kit/text/sprites/zdSprite.h"
#include "kit/text/sprites/zdTextureSprite.h"
#include "kit/text/sprites/zdTiledSprite.h"
#include "kit/text/sprites/zdWebSprite.h"
#include "tests/kit/KitTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestServer.h"

using namespace engine;

namespace {

// The picture contains no black, so NOTHING at a place means that no sprite covered it.
constexpr Color32 RED{255, 0, 0}, GREEN{0, 255, 0}, BLUE{0, 0, 255}, WHITE{255, 255, 255}, NOTHING{0, 0, 0};

/// A 64 x 64 picture: on its lower half red on the left and green on the right, on its upper half blue; and within
/// all that a white square from 16 to 48.
constexpr std::string_view ATLAS = R"(
- name: Atlas
  components:
    zdAtlas:
      textureX1Path: art/squares
      items:
      - {name: red, region: [0, 0, 0.25, 0.25], sizeInPixels: [16, 16]}
      - {name: bottom, region: [0, 0, 1, 0.25], sizeInPixels: [64, 16]}
      - {name: framed, region: [0, 0, 1, 1], sizeInPixels: [64, 64],
         border: {left: 16, right: 16, top: 16, bottom: 16}}
      - {name: flat, region: [0, 0, 1, 0], sizeInPixels: [64, 0],
         border: {left: 16, right: 16, top: 0, bottom: 0}}
)";

// GoogleTest makes a new fixture for each test, so changes to the atlas or the controls do not
// carry over from one test to the next.
class SpriteTest : public KitTest {
protected:
    SpriteTest() {
        OpenWindow(960, 540);
        Bitmap squares(64, 64);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const bool isInner = x >= 16 && x < 48 && y >= 16 && y < 48;
                // White is tested first because the inner square lies across the other three
                // areas: (20, 20) is white, (8, 8) red, (40, 8) green and (8, 40) blue. The lowest
                // 16 rows hold no white, which is why the item "bottom" is purely red and then
                // green.
                squares.Set(x, y, isInner ? WHITE : y >= 32 ? BLUE : x < 32 ? RED : GREEN);
            }
        }
        std::filesystem::create_directories(content.Path() / "art");
        // An EXPECT, since GoogleTest's ASSERT macros return from the function and cannot be used
        // in a constructor. The atlas refers to this file as art/squares, without the extension.
        EXPECT_TRUE(squares.WritePng(content.Path() / "art/squares.png"));
        Content::AddFolder(content.Path());
    }

    /// The controls' rectangles are [x, 0, 400, 400] for x = 0, 400...
    void BuildSprites(std::initializer_list<std::string_view> components) {
        // The atlas comes first in the text, and the sprites after it refer to it by its object
        // name.
        std::string controls(ATLAS);
        int x = 0;
        for (std::string_view component : components) {
            // The doubled braces come out of fmt as single ones. The second component, at x = 400,
            // becomes S1 with the rectangle [400, 0, 400, 400].
            controls +=
                fmt::format("- {{name: S{}, rect: [{}, 0, 400, 400], components: {{{}}}}}\n", x / 400, x, component);
            x += 400;
        }
        BuildScreen(controls);
    }

    // Finds the atlas by the name that ATLAS gives it, so a screen holding that text must have
    // been built first.
    static zdAtlas& Atlas() { return Get<zdAtlas>("Atlas"); }
};

TEST_F(SpriteTest, ItemsShowTheirPartOfTheAtlasFlippedAndFilled) {
    BuildSprites({
        "zdSprite: {atlas: Atlas, spriteName: red}",
        "zdSprite: {atlas: Atlas, spriteName: bottom, flip: FlipHorizontal}",
        "zdSprite: {atlas: Atlas, spriteName: bottom, fillAmount: 0.5}",
        "zdSprite: {atlas: Atlas, spriteName: bottom, fillAmount: 0.5, invertFill: true}",
    });
    EXPECT_EQ(PixelAt({200, 200}), RED);
    // S1 begins at x = 400, and flipping brings the green right half of "bottom" to its left.
    EXPECT_EQ(PixelAt({420, 200}), GREEN);
    EXPECT_EQ(PixelAt({780, 200}), RED);
    EXPECT_EQ(PixelAt({820, 200}), RED);
    // S2 spans 800 to 1200 and is filled from the left up to 1000; S3 spans 1200 to 1600 and,
    // inverted, is filled from 1400 to the right.
    EXPECT_EQ(PixelAt({1180, 200}), NOTHING);
    EXPECT_EQ(PixelAt({1220, 200}), NOTHING);
    EXPECT_EQ(PixelAt({1580, 200}), GREEN);

    // An unknown name has to clear what was drawn before, not leave the red item standing.
    Get<zdSprite>("S0").SetSpriteName("missing");
    Frames();
    EXPECT_EQ(PixelAt({200, 200}), NOTHING);
}

TEST_F(SpriteTest, SlicedBordersKeepTheirSize) {
    BuildSprites({"zdSlicedSprite: {atlas: Atlas, spriteName: framed}", "zdSprite: {atlas: Atlas, spriteName: framed}",
                  "zdSlicedSprite: {atlas: Atlas, spriteName: framed, fillAmount: 0.5, fillDirection: Vertical}",
                  "zdSlicedSprite: {atlas: Atlas, spriteName: flat}"});
    EXPECT_EQ(PixelAt({8, 392}), RED);
    // This place is 40 in from the left and from the bottom, beyond the fixed border of 16, so it
    // falls in the white middle slice.
    EXPECT_EQ(PixelAt({40, 360}), WHITE) << "past the border";
    EXPECT_EQ(PixelAt({392, 392}), GREEN);
    EXPECT_EQ(PixelAt({200, 8}), BLUE);
    EXPECT_EQ(PixelAt({200, 200}), WHITE);
    // The plain sprite scales 64 pixels to 400, by 6.25, which makes the border 100 wide. A place
    // 24 in and 20 up is still red here, while in the sliced sprite it would be white.
    EXPECT_EQ(PixelAt({424, 380}), RED) << "stretched, the border is wider";
    EXPECT_EQ(PixelAt({1000, 8}), BLUE);
    EXPECT_EQ(PixelAt({1000, 150}), WHITE);
    // A vertical fill starts at the top, so at one half it ends at y = 200.
    EXPECT_EQ(PixelAt({1000, 250}), NOTHING);
    // The minimum is the borders alone: 16 + 16 each way.
    EXPECT_EQ(Get<zdSlicedSprite>("S0").CalculateMinimumSize(), Vec2(32, 32));
}

TEST_F(SpriteTest, ASlicedFillCollapsesWhatLiesBeyondItsEdgeAndCutsTheSliceThatItCrosses) {
    BuildSprites({"zdSlicedSprite: {atlas: Atlas, spriteName: framed}"});
    using enum zdFillDirection;
    struct Case {
        zdFillDirection direction;
        bool invert;
        // An index into the order in which renderSprite adds its vertices. If that order changes,
        // these indexes must change with it.
        int vertex;
        float position;  // x or y, along the fill
        float uv;        // u or v
    };
    // On 100 x 100 pixels the borders of 16, a quarter of the texture, put the lines at 0, 16, 84 and 100 pixels from
    // the upper left. Half filled, the boundary lies at 50, in the middle of the middle slice.
    const Case cases[] = {
        {Horizontal, false, 4, 50, 0.5f},  // the line in the cut slice shows half of it
        {Horizontal, false, 5, 50, 1},     // its neighbour towards the start still lay beyond the boundary
        {Horizontal, true, 1, 50, 0.5f},   // from the right
        {Horizontal, true, 0, 50, 0.5f},   // its neighbour had already come to the boundary
        {Vertical, false, 8, -50, 0.5f},   // from the top
        {Vertical, false, 11, -50, 0.5f},  // as from the right
        {Vertical, true, 3, -50, 0.5f},    // from the bottom
        {Vertical, true, 0, -50, 1},       // as from the left
    };
    for (const Case& fill : cases) {
        SCOPED_TRACE(testing::Message() << EnumName(fill.direction) << (fill.invert ? " inverted" : "") << ", vertex "
                                        << fill.vertex);
        zdRenderData buffer;
        zdSlicedSprite::renderSprite(buffer, {.atlas = &Atlas(),
                                              .spriteInfo = Atlas().Item("framed"),
                                              .size = {100, 100},
                                              .invertFill = fill.invert,
                                              .fillDirection = fill.direction,
                                              .fillAmount = 0.5f});
        // Four lines each way cross in 16 points. The collapsed ones stay in the buffer, so the
        // count does not depend on the fill.
        ASSERT_EQ(buffer.Vertices.Count(), 16);
        const int axis = fill.direction == Horizontal ? 0 : 1;
        // The boundary at 50 is (50 - 16) / (84 - 16) = 0.5 of the way through the middle slice,
        // whose UVs run from 0.25 to 0.75, hence 0.5. Vertical positions are negative because y
        // falls from the upper left corner.
        EXPECT_FLOAT_EQ(buffer.Vertices.ToArray()[fill.vertex][axis], fill.position);
        EXPECT_FLOAT_EQ(buffer.UV.ToArray()[fill.vertex][axis], fill.uv);
    }
}

TEST_F(SpriteTest, RadialAndTiledSpritesCoverWhatTheyShould) {
    BuildSprites({"zdRadialSprite: {atlas: Atlas, spriteName: red, fillAmount: 0.25}",
                  "zdTiledSprite: {atlas: Atlas, spriteName: bottom, tileScale: [1, 1]}"});
    // Counts the quarters that are drawn without saying which one; the direction of the sweep has
    // its own test.
    int drawn = 0;
    for (const Vec2& place : {Vec2(100, 100), {300, 100}, {100, 300}, {300, 300}}) drawn += PixelAt(place) == RED;
    EXPECT_EQ(drawn, 1);
    // Tiles of 64 x 16 design pixels, each red and then green.
    EXPECT_EQ(PixelAt({416, 8}), RED);
    EXPECT_EQ(PixelAt({448, 8}), GREEN);
    // 480 is 80 into the sprite, so 16 into the second tile, and y = 24 is in the second row. At
    // 780 the offset is 380, which is 60 into the sixth tile and therefore green.
    EXPECT_EQ(PixelAt({480, 24}), RED);
    EXPECT_EQ(PixelAt({780, 392}), GREEN);
}

TEST_F(SpriteTest, ARadialFillSweepsClockwiseFromTheTopOrBackFromIt) {
    BuildSprites({"zdRadialSprite: {atlas: Atlas, spriteName: red}",
                  "zdRadialSprite: {atlas: Atlas, spriteName: red, invertFill: true}"});
    // A spot in each eighth of the turn, in the order that a clockwise hand meets them from 12 o'clock. The inverted
    // fill runs back from 12 and meets them mirrored.
    const Vec2 spots[] = {{300, 20}, {380, 100}, {380, 300}, {300, 380}, {100, 380}, {20, 300}, {20, 100}, {100, 20}};
    // Seen from the centre, the spots lie at about 0.08, 0.17, 0.33, 0.42, 0.58, 0.67, 0.83 and
    // 0.92 of a turn. The amounts fall between these, so 0.35 reaches three spots and 0.9 misses
    // the last. A spot that is moved may need other amounts.
    const std::pair<float, std::string_view> cases[] = {{0, "--------"},     {0.1f, "#-------"}, {0.25f, "##------"},
                                                        {0.35f, "###-----"}, {0.6f, "#####---"}, {0.9f, "#######-"},
                                                        {1, "########"}};
    for (const auto& [amount, expected] : cases) {
        Get<zdRadialSprite>("S0").SetFillAmount(amount);
        Get<zdRadialSprite>("S1").SetFillAmount(amount);
        Frames();
        std::string clockwise, back;
        for (const Vec2& spot : spots) {
            clockwise += PixelAt(spot) == RED ? '#' : '-';
            // S1 spans 400 to 800, so 800 - x is the mirror image of the spot within it: 300
            // becomes 500, which is 100 from its left edge.
            back += PixelAt({800 - spot.x, spot.y}) == RED ? '#' : '-';
        }
        EXPECT_EQ(clockwise, expected) << "clockwise " << amount;
        EXPECT_EQ(back, expected) << "inverted " << amount;
    }
}

TEST_F(SpriteTest, AnAtlasIsUnloadedWithTheLastSpriteThatDrawsFromIt) {
    BuildSprites({"zdSprite: {atlas: Atlas, spriteName: red}", "zdSprite: {atlas: Atlas, spriteName: red}"});
    // Without this check the last two would also pass for an atlas that had not loaded at all.
    ASSERT_TRUE(Atlas().Material());
    GetObject("S0").Destroy();
    Frames();
    EXPECT_TRUE(Atlas().Material());
    EXPECT_EQ(PixelAt({600, 200}), RED);
    GetObject("S1").Destroy();
    Frames();
    EXPECT_FALSE(Atlas().Material());
    EXPECT_FALSE(Atlas().Texture());
}

TEST_F(SpriteTest, AReplacementChainMayLeadBackIntoItself) {
    BuildScreen(std::string(ATLAS) + R"(
- {name: Second, components: {zdAtlas: {replacementAtlas: Atlas}}}
- {name: S0, rect: [0, 0, 400, 400], components: {zdSprite: {atlas: Second, spriteName: red}}}
)");
    EXPECT_EQ(PixelAt({200, 200}), RED);
    // Closes the ring: Second already points to Atlas. The calls that follow must stop by
    // themselves when the chain comes round, or they would not return.
    Atlas().SetReplacement(&Get<zdAtlas>("Second"));
    EXPECT_EQ(Atlas().Item("red"), nullptr);  // the second atlas's own list, which is empty
    Get<zdAtlas>("Second").CreateMaterial();
    Atlas().UnloadAssets();
    EXPECT_FALSE(Get<zdAtlas>("Second").Material());
}

TEST_F(SpriteTest, ATextureSpriteShowsItsTextureOrNothing) {
    BuildSprites({"zdTextureSprite: {}", "zdTextureSprite: {cropImage: true, cropRect: [32, 0, 32, 16]}"});
    EXPECT_EQ(PixelAt({200, 200}), NOTHING);
    // Without a texture there is no size to report, so the minimum is a default Vec2.
    EXPECT_EQ(Get<zdTextureSprite>("S0").CalculateMinimumSize(), Vec2());

    const auto squares = Assets::Load<Texture>("art/squares");
    Get<zdTextureSprite>("S0").SetTexture(squares);
    Get<zdTextureSprite>("S1").SetTexture(squares);
    Frames();
    EXPECT_EQ(PixelAt({20, 380}), RED);
    EXPECT_EQ(PixelAt({200, 200}), WHITE);
    EXPECT_EQ(PixelAt({600, 200}), GREEN);
    // The crop takes x from 32 to 64 and the lowest 16 rows, all green, and stretches them over
    // the whole control. Uncropped, this corner would be blue and the centre white.
    EXPECT_EQ(PixelAt({420, 20}), GREEN);
}

TEST_F(SpriteTest, ABitmapFontDrawsItsLettersFromAnAtlasItem) {
    BuildScreen(std::string(ATLAS) + R"(
- name: Letters
  components:
    zdFont:
      atlas: Atlas
      sprite: framed
      size: 16
      lineHeight: 20
      glyphs:
      - {id: 65, x: 0, y: 48, width: 16, height: 16, xadvance: 18}
      - {id: 66, x: 48, y: 48, width: 16, height: 16, xoffset: 2, yoffset: 1, xadvance: 20}
      kerning: [{first: 65, second: 66, amount: -3}]
- name: Unset
  components: {zdFont: {sprite: framed, size: 16, lineHeight: 20}}
- {name: S0, rect: [0, 0, 100, 100], components: {zdSprite: {atlas: Atlas, spriteName: red}}}
)");
    zdFont& letters = Get<zdFont>("Letters");
    ASSERT_TRUE(letters.IsValid());
    zdRenderData buffer;
    zdPooled<zdFontRendererBase> renderer = letters.ObtainRenderer();
    renderer->PixelRatio = 1;
    renderer->MaxSize = {1000, 1000};
    renderer->Render("AB?", buffer);
    // Four vertices each for A and B. The question mark has no glyph and adds none.
    ASSERT_EQ(buffer.Vertices.Count(), 8);
    // The advances are 18 and 20, and the kerning of the pair takes off 3, giving 35 by one line
    // of 20. The separate widths below leave the kerning out and give the unknown character 0.
    EXPECT_EQ(renderer->RenderedSize, Vec2(18 - 3 + 20, 20));
    EXPECT_EQ(renderer->GetCharacterWidths("AB?"), (std::vector<float>{18, 20, 0}));

    // The letters' corners, and where in the picture they come from: A from the red corner, B from the green.
    const std::vector<Vec3> corners = buffer.Vertices.ToArray();
    const std::vector<Vec2> uv = buffer.UV.ToArray();
    EXPECT_EQ(corners[0], Vec3(0, 0, 0));
    // B starts where A's advance and the kerning leave it, moved on by its xoffset of 2. Its
    // yoffset of 1 moves it down, which is negative here.
    EXPECT_EQ(corners[4], Vec3(18 - 3 + 2, -1, 0));
    EXPECT_LT(std::max(uv[0].x, uv[2].x), 0.25f);
    // Glyph y counts from the top of the item, so y = 48 names the lowest 16 rows, where v is
    // below 16 / 64 = 0.25.
    EXPECT_LT(std::max(uv[0].y, uv[2].y), 0.25f);
    EXPECT_GT(std::min(uv[4].x, uv[6].x), 0.74f);

    zdRenderData nothing;
    EXPECT_FALSE(Get<zdFont>("Unset").IsValid());
    // Rendering with a font that has no atlas must leave the buffer empty.
    Get<zdFont>("Unset").ObtainRenderer()->Render("AB", nothing);
    EXPECT_EQ(nothing.Vertices.Count(), 0);
}

TEST_F(SpriteTest, AWebSpriteShowsWhatItFetchesOrItsErrorPicture) {
    const TestServer server(TestServer::Kind::Http);
    server.Put("squares.png", content.Read("art/squares.png"));
    server.Put("broken.png", "not a picture");
    BuildScreen(fmt::format(R"(
- {{name: Web, rect: [0, 0, 400, 400], components: {{zdWebSprite: {{url: "{}/squares.png", autoDownload: false}}}}}}
)",
                            server.Address()));
    zdWebSprite& sprite = Get<zdWebSprite>("Web");
    std::vector<std::string> errors;
    int pictures = 0;
    sprite.DownloadComplete.Add(&sprite, [&] { ++pictures; });
    sprite.DownloadError.Add(&sprite, [&](zdControl&, const std::string& error) { errors.push_back(error); });
    // Started only once we listen: a quick server may answer within the frames that build the screen.
    sprite.LoadImage();
    // By the clock on the wall, for a busy machine may take seconds to answer.
    const auto waitFor = [&](const auto& isDone) {
        // Running out of time does not fail here; waitFor just returns, and the ASSERT after each
        // call reports it. Frames are run while waiting so that the sprite can take in the answer.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!isDone() && std::chrono::steady_clock::now() < deadline) {
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    };
    waitFor([&] { return pictures == 1; });
    ASSERT_EQ(pictures, 1);
    EXPECT_EQ(sprite.Texture()->Size(), Vec2(64, 64));
    EXPECT_EQ(PixelAt({20, 380}), RED);

    const auto error = Assets::Load<Texture>("art/squares");
    sprite.SetErrorImage(error);
    // From here on setting the URL starts the download, so the loop does not call LoadImage.
    sprite.SetAutoDownload(true);
    // Two ways to fail: an answer that is not a picture, and a path that the server was not given.
    for (const char* missing : {"/broken.png", "/nothing.png"}) {
        sprite.SetURL(server.Address() + missing);
        waitFor([&] { return !errors.empty(); });
        ASSERT_EQ(errors.size(), 1u) << missing;
        // The error picture has the same pixels as the first download, so the textures are
        // compared and not the screen.
        EXPECT_EQ(sprite.Texture(), error);
        // Emptied so that the next round waits for its own error; with the old one left in,
        // waitFor would return at once.
        errors.clear();
    }
}

}  // namespace
