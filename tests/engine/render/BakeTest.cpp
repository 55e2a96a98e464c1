/*
 * Runs the real baking tool on drawings written into a temporary content folder and looks at the
 * atlases, sheets and messages it leaves there. The fixture writes two folders of sprites and the
 * list of atlases, Draw adds or replaces a drawing, and Bake starts the tool and keeps its output.
 * Tests that bake twice check what is done again, since the results of the first run are still in
 * the folder.
 */
#include <cstdlib>

#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Texture.h"
#include "tests/support/Pixels.h"
#include "tests/support/WorldTest.h"

using namespace engine;
using testing::HasSubstr;

namespace {

class Baking : public WorldTest {
protected:
    Baking() {
        // The folder two goes into both atlases and the folder one only into the first, so a
        // change in one must leave Second alone.
        content.Write("art/atlases.yaml", "Both: [one, two]\nSecond: [two]\n");
        Draw("one/deep/plate", R"(width="40" height="20" data-border="1 2 3 4")",
             R"(<rect width="40" height="10" fill="red"/><rect y="10" width="40" height="10" fill="blue"/>)");
        Draw("two/dot", R"(width="16" height="16")", R"(<rect x="6" y="6" width="4" height="4" fill="#0f0"/>)");
    }

    void Draw(std::string_view path, std::string_view attributes, std::string_view shapes = "") {
        content.Write(fmt::format("art/{}.svg", path),
                      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, shapes));
    }

    /// Runs the tool as the build does, and keeps what it said.
    bool Bake() {
        // The paths are relative to the content folder, hence the cd. The error stream is sent
        // after the normal one, so both land in the file.
        const std::string command = fmt::format("cd '{}' && '{}/brinkhold-bake' art atlases >said 2>&1",
                                                content.Path().string(), Content::ProgramFolder().string());
        const bool succeeded = std::system(command.c_str()) == 0;
        // Each run replaces the file, so this holds the messages of the last run alone.
        said = content.Read("said");
        return succeeded;
    }

    std::string said;
};

TEST_F(Baking, SpritesComeBackUprightWithBordersAndCleanEdges) {
    ASSERT_TRUE(Bake()) << said;
    // Only after baking are there atlases for Assets to find.
    Content::AddFolder(content.Path());
    const auto sheet = Assets::Load<SpriteSheet>("Both");
    ASSERT_TRUE(sheet);
    const Bitmap atlas = Bitmap::Decode(content.Read("atlases/Both.pixels")).value();
    // Counts from the sprite's lowest corner in the atlas and may go beyond the sprite into its
    // padding.
    const auto pixel = [&](std::string_view name, int x, int y) {
        const Vec2 corner = sheet->Find(name)->region.Min() * sheet->GetTexture()->Size();
        return atlas.At(RoundToInt(corner.x) + x, RoundToInt(corner.y) + y);
    };

    // Part of a name must not find the sprite.
    EXPECT_FALSE(sheet->Find("plat"));
    EXPECT_EQ(sheet->Find("plate")->size, Vec2(40, 20));
    EXPECT_EQ(sheet->Find("plate")->border, (SpriteBorder{1, 2, 3, 4}));
    // The drawing has red above blue. Rows in the atlas count upwards, so row 9 is the last blue
    // one and row 10 the first red.
    EXPECT_EQ(pixel("plate", 0, 9), (Color32{0, 0, 255}));
    EXPECT_EQ(pixel("plate", 0, 10), (Color32{255, 0, 0}));
    // The plate ends at column 39 and row 19, so this is 4 pixels outside it both ways.
    EXPECT_EQ(pixel("plate", 43, 23), (Color32{255, 0, 0})) << "the edge is repeated into the padding";
    // The square starts at column 6, so this pixel is empty. Were it black instead of green,
    // smoothing would draw a dark rim around the square.
    EXPECT_EQ(pixel("dot", 4, 7), (Color32{0, 255, 0, 0})) << "what is transparent has its neighbour's colour";
}

TEST_F(Baking, ABakedPictureThatIsCutOrAlteredDecodesToNone) {
    ASSERT_TRUE(Bake()) << said;
    const std::string whole = content.Read("atlases/Second.pixels");
    // Changes one byte in a copy, leaving the whole picture as it was for the next case.
    const auto altered = [&](std::size_t at, char byte) {
        std::string bytes = whole;
        bytes[at] = byte;
        return bytes;
    };
    const std::string damaged[] = {
        whole.substr(0, 12),                                                     // the header alone
        whole.substr(0, whole.size() - 1),                                       // cut in its last byte
        altered(4, static_cast<char>(whole[4] + 1)),                             // a width that the rows do not fill
        altered(11, 1),                                                          // a height beyond any picture
        altered(whole.size() - 6, static_cast<char>(~whole[whole.size() - 6])),  // a changed byte in the rows
        whole + "x",                                                             // more than the rows
    };
    for (const std::string& bytes : damaged) EXPECT_FALSE(Bitmap::Decode(bytes)) << bytes.size();
    const Bitmap decoded = Bitmap::Decode(whole).value();
    EXPECT_EQ(Bitmap::PeekSize(whole), glm::ivec2(decoded.Width(), decoded.Height()));
    // The size alone is checked too, so an impossible height is turned down before any rows are
    // decoded.
    EXPECT_FALSE(Bitmap::PeekSize(altered(11, 1)));
}

TEST_F(Baking, OnlyWhatChangedIsBakedAgain) {
    ASSERT_TRUE(Bake());
    ASSERT_TRUE(Bake());
    // A run with nothing to do is silent.
    EXPECT_EQ(said, "");

    Draw("one/extra", R"(width="8" height="8")");
    ASSERT_TRUE(Bake());
    EXPECT_EQ(said, "-- Baked Both\n");

    content.Write("art/atlases.yaml", "Both: [one, two]");
    ASSERT_TRUE(Bake());
    // An atlas taken off the list loses its sheet as well, so nothing stale can be loaded.
    EXPECT_EQ(content.Read("atlases/Second.sheet"), "");
}

TEST_F(Baking, AFaultFailsTheBuildAndIsNamed) {
    const struct {
        std::string_view path, attributes, complaint;
    } cases[] = {
        {"one/bad", "<", "bad.svg"},
        {"one/bad", R"(width="8" height="8" data-border="5 0 5 0")", "data-border"},
        {"one/bad", R"(width="4095" height="8")", "do not fit"},
        {"one/dot", R"(width="8" height="8")", "another sprite"},
    };
    for (const auto& [path, attributes, complaint] : cases) {
        // The first three cases replace the same drawing, so each brings its own fault.
        Draw(path, attributes);
        EXPECT_FALSE(Bake());
        EXPECT_THAT(said, HasSubstr(std::string(complaint)));
    }
}

}  // namespace
