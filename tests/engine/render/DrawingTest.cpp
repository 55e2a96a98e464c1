/*
 * Builds small scenes, has the renderer draw them and checks the pixels that come back, along with
 * its counts of draw calls, pictures and pixels. The fixture supplies a camera, squares and
 * materials; Frames or CaptureScreen then has the scene drawn. With the fixture's camera one world
 * unit is 50 pixels, the origin is at (100, 50) and rows count from the bottom, so a square at x =
 * -1 is looked for around column 50. Content files are written before the asset or shader that
 * names them is asked for. Bitmap halving and mesh storage are checked without a scene.
 */
#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pixels.h"
#include "tests/support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr Color32 RED{255, 0, 0};
constexpr Color32 GREEN{0, 255, 0};
constexpr Color32 BLUE{0, 0, 255};

// VERTEX selects the stage. Vertex colours and textures are ignored, so what a square shows
// depends on _Ink alone.
constexpr std::string_view SOLID_SHADER = R"(
#ifdef VERTEX
void main() { gl_Position = u_viewProjection * u_model * vec4(a_position, 1.0); }
#else
uniform vec4 _Ink;
void main() { fragment = _Ink; }
#endif)";

class Drawing : public WorldTest {
protected:
    /// A camera that sees -2..2 by -1..1, on 200 by 100 pixels if there is a window.
    Camera& AddCamera() {
        Camera& camera = Object::Create("Camera").Add<Camera>();
        camera.SetIsOrthographic(true);
        // The near plane lies behind the camera, so squares at z = 0, where the camera itself
        // stands, are still seen. Larger z is farther away.
        camera.SetNearClip(-10);
        return camera;
    }

    static std::shared_ptr<Material> Flat(int queue = TRANSPARENT_QUEUE) {
        auto material = std::make_shared<Material>(Shader::Find(Shader::FLAT));
        // The flat shader keeps a point where position * scale + offset lies between -1 and 1.
        // With a scale of 0 the position drops out, so no part of a square is cut off until a test
        // sets a scale.
        material->SetTextureScale(Vec2(0));
        material->SetQueue(queue);
        return material;
    }

    std::shared_ptr<Material> Solid(std::optional<Color32> ink) {
        // Written on every call, and before Find, so a test can ask for several inks without
        // preparing the shader itself.
        WriteContent("shaders/Solid.glsl", SOLID_SHADER);
        auto material = std::make_shared<Material>(Shader::Find("Solid"));
        // Without an ink the material holds no _Ink of its own, which lets the renderer's shared
        // value through.
        if (ink) material->SetColor("_Ink", ToColor(*ink));
        return material;
    }

    /// One unit wide, facing the camera.
    static MeshRenderer& AddSquare(Vec3 position, Color32 color, std::shared_ptr<Material> material) {
        // A new mesh per call, so rewriting the corners or triangles of one square leaves the
        // others as they were.
        auto mesh = std::make_shared<Mesh>();
        // The corners run clockwise from the lower left as the camera sees them, which makes this
        // the front. Triangle 0, 1, 2 is the upper left half and 0, 2, 3 the lower right.
        mesh->SetPositions(std::vector<Vec3>{{-.5, -.5, 0}, {-.5, .5, 0}, {.5, .5, 0}, {.5, -.5, 0}});
        mesh->SetUVs(std::vector<Vec2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        mesh->SetColors(std::vector(4, color));
        mesh->SetTriangles(std::vector{0, 1, 2, 0, 2, 3});
        auto& renderer = Object::Create("Square").Add<MeshRenderer>();
        renderer.SetMesh(mesh);
        renderer.SetMaterial(std::move(material));
        renderer.GetTransform().SetPosition(position);
        return renderer;
    }
};

// Green is added first and lies farther away, yet must be blended over red because its queue is
// higher. Red covers columns 75 to 125 and green 100 to 150. With an alpha of 128, column 110
// keeps 127 of the red under 128 green, and column 140 keeps 127 of the blue background.
TEST_F(Drawing, QueuesOrderDrawsAcrossRenderersAndAlphaBlends) {
    OpenWindow(200, 100);
    AddCamera().SetBackground(ToColor(BLUE));
    AddSquare({0.5f, 0, 5}, {0, 255, 0, 128}, Flat(3001));
    AddSquare({0, 0, 0}, RED, Flat(3000));
    Frames();

    const Bitmap screen = CaptureScreen();
    EXPECT_THAT(screen.At(10, 50), IsRgb(0, 0, 255));
    EXPECT_THAT(screen.At(85, 50), IsRgb(255, 0, 0));
    EXPECT_THAT(screen.At(110, 50), IsRgb(127, 128, 0));
    EXPECT_THAT(screen.At(140, 50), IsRgb(0, 128, 127));
    EXPECT_EQ(Service<Renderer>().Stats().drawCalls, 2);
}

TEST_F(Drawing, EachSubMeshTakesItsMaterialAndARewrittenMeshShows) {
    OpenWindow(200, 100);
    AddCamera();
    MeshRenderer& square = AddSquare({}, WHITE32, nullptr);
    square.SetMaterials(std::vector{Solid(RED), Solid(GREEN)});
    // The first sub-mesh takes the upper left half and the second the lower right, so (85, 65)
    // must show the first material and (115, 35) the second.
    square.GetMesh()->SetTriangles(std::vector{0, 1, 2}, 0);
    square.GetMesh()->SetTriangles(std::vector{0, 2, 3}, 1);
    EXPECT_THAT(CaptureScreen().At(85, 65), IsRgb(255, 0, 0));
    EXPECT_THAT(CaptureScreen().At(115, 35), IsRgb(0, 255, 0));

    // Dropping the second sub-mesh takes its triangle away and bares the background. The mesh has
    // been drawn by now, so the renderer must notice a change made after first use.
    square.GetMesh()->SetSubMeshCount(1);
    EXPECT_THAT(CaptureScreen().At(115, 35), IsRgb(0, 0, 0));
}

TEST_F(Drawing, DepthHidesWhatIsBehindAndOnlyFrontFacesShow) {
    OpenWindow(200, 100);
    AddCamera();
    AddSquare({0, 0, 1}, WHITE32, Solid(RED));
    // One queue later, the farther square is drawn after the nearer one, so it is the depth test
    // that has to keep it from covering the red.
    AddSquare({0, 0, 2}, WHITE32, Solid(GREEN)).OwnMaterial(0).SetQueue(OPAQUE_QUEUE + 1);
    AddSquare({-1.2f, 0, 0}, WHITE32, Solid(BLUE)).GetTransform().SetLocalAngles({0, 180, 0});
    // A negative scale reverses the direction in which the corners run on the screen, just as
    // turning the square round does. The renderer has to allow for the scale's sign, or this
    // square would vanish like the one before.
    AddSquare({1.2f, 0, 0}, WHITE32, Solid(BLUE)).GetTransform().SetLocalScale({-1, 1, 1});

    const Bitmap screen = CaptureScreen();
    EXPECT_THAT(screen.At(100, 50), IsRgb(255, 0, 0));
    EXPECT_THAT(screen.At(40, 50), IsRgb(0, 0, 0)) << "turned away";
    EXPECT_THAT(screen.At(160, 50), IsRgb(0, 0, 255)) << "mirrored, but still facing us";
}

TEST_F(Drawing, AMaterialWithoutAValueTakesTheSharedOneNotItsPredecessors) {
    OpenWindow(200, 100);
    AddCamera();
    AddSquare({-1, 0, 0}, WHITE32, Solid(RED));
    AddSquare({1, 0, 1}, WHITE32, Solid(std::nullopt));
    // If the uniform kept what the draw before had left in it, column 150 could come out red.
    // Green there shows the shared value being applied, and red at column 50 shows that a
    // material's own value wins over it.
    Service<Renderer>().SharedValues().Set("_Ink", {0, 1, 0, 1});
    EXPECT_THAT(CaptureScreen().At(50, 50), IsRgb(255, 0, 0));
    EXPECT_THAT(CaptureScreen().At(150, 50), IsRgb(0, 255, 0));
}

TEST_F(Drawing, CamerasDrawTheirOwnLayersInOrderOfDepth) {
    OpenWindow(200, 100);
    Camera& upper = AddCamera();
    // The camera made first has the greater depth and must draw second, so depth decides the order
    // and not creation.
    upper.SetDepth(1);
    upper.SetClearMode(ClearMode::DepthOnly);
    upper.SetLayers(LayerMask::Of({Layer::Gui}));
    AddCamera().SetLayers(LayerMask::Of({Layer::Default}));
    AddSquare({0, 0, 1}, WHITE32, Solid(RED));
    AddSquare({0.5f, 0, 5}, WHITE32, Solid(GREEN)).GetObject().SetLayer(Layer::Gui);
    // Neither camera takes this layer. The square is the nearest of the three and would cover
    // column 85 if it were drawn.
    AddSquare({0, 0, 0}, WHITE32, Solid(BLUE)).GetObject().SetLayer(Layer::Prop);

    EXPECT_THAT(CaptureScreen().At(85, 50), IsRgb(255, 0, 0));
    EXPECT_THAT(CaptureScreen().At(110, 50), IsRgb(0, 255, 0));
    // Column 110 lies in both squares, and green is the farther one. DepthOnly forgets the red
    // square's depth, so green is drawn over it; with Nothing that depth stays, green fails
    // against it and red shows.
    upper.SetClearMode(ClearMode::Nothing);
    EXPECT_THAT(CaptureScreen().At(110, 50), IsRgb(255, 0, 0));
}

TEST_F(Drawing, APictureFileStandsUprightAndTheFlatShaderClips) {
    OpenWindow(200, 100);
    Bitmap picture(8, 8);
    // Rows 0 to 3 are red and 4 to 7 green. Row 0 is the bottom one, so red belongs at screen row
    // 30 and green at row 70.
    for (int i = 0; i < 64; ++i) picture.Set(i % 8, i / 8, i / 8 < 4 ? RED : GREEN);
    ASSERT_TRUE(picture.WritePng(content.Path() / "flag.png"));
    WriteContent("readme.txt", "");
    AddCamera();
    const auto material = Flat();
    material->SetMainTexture(Assets::Load<Texture>("Flag"));
    AddSquare({}, WHITE32, material);
    EXPECT_THAT(CaptureScreen().At(80, 30), IsRgb(255, 0, 0));
    EXPECT_THAT(CaptureScreen().At(80, 70), IsRgb(0, 255, 0));

    // Keeps x from 0 to 0.5.
    material->SetTextureScale({4, 0});
    // The clip value is 4 * x - 1, which is -1 at x = 0 and 1 at x = 0.5. Column 98 is just left
    // of that range and column 102 just inside it. The y scale of 0 leaves the height uncut.
    material->SetTextureOffset({-1, 0});
    EXPECT_THAT(CaptureScreen().At(98, 70), IsRgb(0, 0, 0));
    EXPECT_THAT(CaptureScreen().At(102, 70), IsRgb(0, 255, 0));
}

TEST_F(Drawing, AFilesPictureDecodedAheadOrOnDemandDrawsAsTheSamePixelsGivenInMemory) {
    OpenWindow(200, 100);
    Bitmap picture(64, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Red grows by 4 a column up to 252 and green by 8 a row up to 248, so neither
            // overflows its byte, and a shifted or flipped picture can't pass for the right one.
            picture.Set(x, y, {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 8), 90, 255});
        }
    }
    ASSERT_TRUE(picture.WritePng(content.Path() / "ramp.png"));
    Content::AddFolder(content.Path());
    // Pictures dropped before and while they decode.
    for (int i = 0; i < 10; ++i) {
        // The result isn't kept, so FreeUnused can drop the texture at once: on even rounds before
        // decoding has been asked for, on odd rounds after it was started.
        Assets::Load<Texture>("Ramp");
        if (i % 2) Texture::StartDecoding();
        Assets::FreeUnused();
    }
    AddCamera();
    const auto material = Flat();
    AddSquare({}, WHITE32, material).GetTransform().SetLocalScale({4, 2, 1});

    material->SetMainTexture(Assets::Load<Texture>("Ramp"));
    Frames();  // which starts its decoding and draws it
    const Bitmap fromFile = CaptureScreen();
    // Loaded while frames are not drawn, it is decoded only when it is.
    Service<Renderer>().SetDrawsFrames(false);
    // Fresh, because the Ramp in use has been decoded already and would not exercise decoding on
    // demand. Drawing is switched on again before the capture, which then needs the pixels.
    material->SetMainTexture(Assets::Load<Texture>("Ramp", Sharing::Fresh));
    Service<Renderer>().SetDrawsFrames(true);
    const Bitmap onDemand = CaptureScreen();
    // Decoded in full before the texture is made, this is the reference that both other pictures
    // must equal.
    material->SetMainTexture(std::make_shared<Texture>(Bitmap::Decode(content.Read("ramp.png")).value()));
    const Bitmap inMemory = CaptureScreen();
    EXPECT_THAT(fromFile.At(1, 1), IsRgb(0, 0, 90));
    // Three blank pictures would agree with each other, so two distant points of the ramp must
    // differ.
    EXPECT_NE(fromFile.At(100, 50), fromFile.At(190, 90));
    ASSERT_EQ(fromFile.Width(), inMemory.Width());
    for (const Bitmap* screen : {&fromFile, &onDemand}) {
        for (int y = 0; y < inMemory.Height(); ++y) {
            for (int x = 0; x < inMemory.Width(); ++x) ASSERT_EQ(screen->At(x, y), inMemory.At(x, y)) << x << "," << y;
        }
    }
}

TEST_F(Drawing, PicturesSentToTheCardWhileTheFirstDrawWaitsForAnotherEachDrawAsThemselves) {
    OpenWindow(200, 100);
    // A large picture of reddish noise, slow to decode, and two small ones that are made long before it.
    std::minstd_rand random(7);
    const auto within = [&random](int low, int high) {
        return static_cast<std::uint8_t>(std::uniform_int_distribution(low, high)(random));
    };
    Bitmap noise(1024, 1024);
    for (int y = 0; y < noise.Height(); ++y) {
        for (int x = 0; x < noise.Width(); ++x) {
            // These ranges hold under filtering: a mean of reds from 224 to 255 stays above 220,
            // and a mean of values from 0 to 7 stays below 10.
            noise.Set(x, y, {within(224, 255), within(0, 7), within(0, 7), 255});
        }
    }
    ASSERT_TRUE(noise.WritePng(content.Path() / "noise.png"));
    for (const auto& [name, color] : {std::pair{"green.png", GREEN}, {"blue.png", BLUE}}) {
        Bitmap plain(8, 8);
        for (int i = 0; i < 64; ++i) plain.Set(i % 8, i / 8, color);
        ASSERT_TRUE(plain.WritePng(content.Path() / name));
    }
    Content::AddFolder(content.Path());
    AddCamera();
    const auto noisy = Flat(3000), green = Flat(3001), blue = Flat(3002);
    green->SetMainTexture(Assets::Load<Texture>("Green"));
    blue->SetMainTexture(Assets::Load<Texture>("Blue"));
    // Lets the small pictures finish decoding before the large one is asked for, so that they are
    // ready while the first draw still waits for the noise.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    noisy->SetMainTexture(Assets::Load<Texture>("Noise"));  // drawn first, and still being made
    AddSquare({-1.2f, 0, 0}, WHITE32, noisy);
    AddSquare({0, 0, 0}, WHITE32, green);
    AddSquare({1.2f, 0, 0}, WHITE32, blue);

    // The first round covers the wait for the noise; the second shows that each texture still
    // holds its own picture afterwards.
    for (int frame = 0; frame < 2; ++frame) {
        const Bitmap screen = CaptureScreen();
        EXPECT_GT(screen.At(40, 50).r, 220);
        EXPECT_LT(screen.At(40, 50).g, 10);
        EXPECT_THAT(screen.At(100, 50), IsRgb(0, 255, 0));
        EXPECT_THAT(screen.At(160, 50), IsRgb(0, 0, 255));
    }
}

TEST_F(Drawing, AFilesPictureDrawnSmallShowsTheAverageOfItsPixels) {
    OpenWindow(200, 100);
    Bitmap checkers(64, 64);
    for (int y = 0; y < 64; ++y) {
        // Any block of 2 by 2 or 4 by 4 pixels holds as many white ones as blue, so its mean is
        // 127.5 in red and green, rounded to 128, and 255 in blue.
        for (int x = 0; x < 64; ++x) checkers.Set(x, y, (x + y) % 2 ? Color32{255, 255, 255, 255} : BLUE);
    }
    ASSERT_TRUE(checkers.WritePng(content.Path() / "checkers.png"));
    Content::AddFolder(content.Path());
    AddCamera();
    // A quarter of its size: one made while the scene is built, one made only when it is first drawn.
    const auto ahead = Flat(), onDemand = Flat();
    ahead->SetMainTexture(Assets::Load<Texture>("Checkers"));
    Service<Renderer>().SetDrawsFrames(false);
    onDemand->SetMainTexture(Assets::Load<Texture>("Checkers", Sharing::Fresh));
    Service<Renderer>().SetDrawsFrames(true);
    // 0.32 units are 16 pixels, so one pixel of the screen stands for 4 by 4 of the picture.
    AddSquare({-1, 0, 0}, WHITE32, ahead).GetTransform().SetLocalScale({0.32f, 0.32f, 1});
    AddSquare({1, 0, 0}, WHITE32, onDemand).GetTransform().SetLocalScale({0.32f, 0.32f, 1});
    const Bitmap screen = CaptureScreen();
    EXPECT_THAT(screen.At(50, 50), IsRgb(128, 128, 255));
    EXPECT_THAT(screen.At(150, 50), IsRgb(128, 128, 255));
}

TEST(Bitmap, HalvingAveragesEachTwoByTwoAndKeepsAtLeastAPixel) {
    Bitmap colours(3, 2);
    colours.Set(0, 0, {0, 0, 0, 255});
    colours.Set(1, 0, {100, 0, 0, 255});
    colours.Set(0, 1, {0, 200, 0, 255});
    colours.Set(1, 1, {100, 200, 40, 255});
    colours.Set(2, 0, {255, 255, 255, 255});  // an odd column is left out
    const Bitmap half = colours.Halved();
    ASSERT_EQ(std::pair(half.Width(), half.Height()), std::pair(1, 1));
    // Each channel is averaged by itself: red (0 + 100 + 0 + 100) / 4 = 50, green 400 / 4 = 100,
    // blue 40 / 4 = 10.
    EXPECT_EQ(half.At(0, 0), (Color32{50, 100, 10, 255}));

    Bitmap line(1, 4, PixelFormat::Coverage);
    // A width of 1 leaves no second column to average, so rows are paired alone: 10 with 10 and 30
    // with 30.
    for (int y = 0; y < 4; ++y) line.Set(0, y, {255, 255, 255, static_cast<std::uint8_t>(y < 2 ? 10 : 30)});
    const Bitmap halfLine = line.Halved();
    ASSERT_EQ(std::pair(halfLine.Width(), halfLine.Height()), std::pair(1, 2));
    EXPECT_EQ(halfLine.At(0, 0).a, 10);
    EXPECT_EQ(halfLine.At(0, 1).a, 30);
    EXPECT_EQ(Bitmap(1, 1).Halved().Width(), 1);
}

TEST(Mesh, OneRewrittenOftenTakesASpriteMoreInTheRoomItHadFromItsFirstPicture) {
    Mesh screen;
    // Set before the first write, because the spare room must be there from the first allocation
    // on.
    screen.SetRewrittenOften(true);
    std::vector<Vec3> corners(400);
    std::vector<int> indices(600);
    screen.SetPositions(corners);
    screen.SetTriangles(indices, 1);
    const Vec3* positionsBefore = screen.Positions().data();
    const int* indicesBefore = screen.Triangles(1).data();

    // One sprite more is four corners and six indices. Equal data pointers mean that the larger
    // arrays went into the same storage; room for exactly 400 corners would have forced a move.
    corners.resize(404);
    indices.resize(606);
    screen.SetPositions(corners);
    screen.SetTriangles(indices, 1);
    EXPECT_EQ(screen.Positions().data(), positionsBefore);
    EXPECT_EQ(screen.Triangles(1).data(), indicesBefore);
    EXPECT_EQ(screen.Triangles(1).size(), 606u);
}

TEST_F(Drawing, GammaChangesWhatItsCameraHasDrawnAndNothingLater) {
    OpenWindow(200, 100);
    Camera& camera = AddCamera();
    // A gamma of 2 turns 0.25 into 0.25 ^ (1 / 2) = 0.5, or 128 of 255. With no layers, this
    // camera contributes its background alone.
    camera.SetBackground({0.25f, 0.25f, 0.25f});
    camera.SetLayers({});
    camera.SetGamma(2);
    // Draws the square after the first camera's gamma. If gamma waited for the end of the frame,
    // the square's 64 would come out near 128 too.
    AddCamera().SetClearMode(ClearMode::Nothing);
    AddSquare({}, {64, 64, 64}, Flat());
    // The second round shows that gamma isn't applied again to its own result, which would lift
    // 0.5 to about 0.71.
    for (int frame = 0; frame < 2; ++frame) {
        const Bitmap screen = CaptureScreen();
        EXPECT_THAT(screen.At(10, 90), IsRgb(128, 128, 128));
        EXPECT_THAT(screen.At(100, 50), IsRgb(64, 64, 64));
    }
}

constexpr std::string_view TIMED_SHADER = R"(
#ifdef VERTEX
void main() { gl_Position = u_viewProjection * u_model * vec4(a_position, 1.0); }
#else
void main() { fragment = vec4(fract(u_time), 0.0, 0.0, 1.0); }
#endif)";

// A still screen is drawn once; whatever changes what it would show is drawn once more, and only that.
TEST_F(Drawing, APictureIsDrawnAgainOnlyWhenWhatItShowsChanges) {
    OpenWindow(200, 100);
    Camera& camera = AddCamera();
    MeshRenderer& solid = AddSquare({-1, 0, 0}, WHITE32, Solid(RED));
    MeshRenderer& flat = AddSquare({1, 0, 0}, WHITE32, Flat());
    flat.GetMesh()->SetRewrittenOften(true);  // as a screen's is
    auto texture = std::make_shared<Texture>(Bitmap(4, 4));
    flat.OwnMaterial(0).SetMainTexture(texture);
    // Each count spans five frames, so a result of 1 means that a change was drawn once and then
    // left alone, not just that it was noticed.
    const auto pictures = [this] {
        const std::int64_t before = Service<Renderer>().PicturesDrawn();
        Frames(5);
        return Service<Renderer>().PicturesDrawn() - before;
    };
    EXPECT_EQ(pictures(), 1) << "the first";
    EXPECT_EQ(pictures(), 0) << "still";

    Mesh& mesh = *flat.GetMesh();
    // A copy, so that SetColors gets equal values from other storage and not a view of the mesh's
    // own.
    const std::vector<Color32> colors(mesh.Colors().begin(), mesh.Colors().end());
    const std::vector oneTriangle{0, 1, 2};
    const Color halfSeen{1, 1, 1, 0.5f};
    const std::pair<std::string_view, std::function<void()>> stills[] = {
        {"the same mesh written anew", [&] { mesh.SetColors(colors); }},
        {"a material's value set as it was", [&] { solid.OwnMaterial(0).SetColor("_Ink", ToColor(RED)); }},
        {"a square moved where it was", [&] { solid.GetTransform().SetPosition(Vec3(-1, 0, 0)); }},
        {"a picture taken", [&] { CaptureScreen(); }},
    };
    for (const auto& [still, make] : stills) {
        make();
        EXPECT_EQ(pictures(), 0) << still;
    }

    // The entries run in order on one scene, each starting from what the last one left. The shared
    // _Ink counts as a change even though the solid square's own ink overrules it.
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"a square moved", [&] { solid.GetTransform().SetPosition(Vec3(-1, 0.25f, 0)); }},
        {"a material's value", [&] { solid.OwnMaterial(0).SetColor("_Ink", ToColor(GREEN)); }},
        {"a material's colour", [&] { flat.OwnMaterial(0).SetColor(halfSeen); }},
        {"a material's clip", [&] { flat.OwnMaterial(0).SetTextureOffset(Vec2(0.25f, 0)); }},
        {"a mesh's colours", [&] { mesh.SetColors(std::vector(4, BLUE)); }},
        {"a mesh's triangles", [&] { mesh.SetTriangles(oneTriangle); }},
        {"rows pasted into a texture", [&] { texture->Paste(Bitmap(4, 1), 0, 2); }},
        {"a texture's new pixels", [&] { texture->SetPixels(Bitmap(4, 4)); }},
        {"a value that every material shares", [&] { Service<Renderer>().SharedValues().Set("_Ink", Vec4(1)); }},
        {"the camera's background", [&] { camera.SetBackground(ToColor(BLUE)); }},
        {"the camera moved", [&] { camera.GetTransform().SetPosition(Vec3(0.5f, 0, 0)); }},
        {"a square hidden", [&] { solid.GetObject().SetActive(false); }},
        {"a square shown again", [&] { solid.GetObject().SetActive(true); }},
        {"a larger screen", [&] { Screen::SetSize(300, 100); }},
        {"what the screen shows lost", [&] { Service<Renderer>().ForgetDrawn(); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_EQ(pictures(), 1) << change;
    }

    // A shader that follows the clock draws something new in every frame.
    WriteContent("shaders/Timed.glsl", TIMED_SHADER);
    flat.SetMaterial(std::make_shared<Material>(Shader::Find("Timed")));
    EXPECT_EQ(pictures(), 5);
}

/// Squares of one mesh, as a screen's painter lays them: each a centre, a half size and a colour.
struct Square {
    Vec2 centre;
    Vec2 half;
    Color32 color;
};

void Paint(Mesh& mesh, std::span<const Square> squares) {
    std::vector<Vec3> positions;
    std::vector<Color32> colors;
    std::vector<int> indices;
    for (const Square& square : squares) {
        // Indices start after the corners already written: the second square begins at 4 and uses
        // 4, 5, 6, 4, 6, 7. Squares later in the list come out on top.
        const int first = static_cast<int>(positions.size());
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            positions.emplace_back(square.centre + corner * square.half, 0);
            colors.push_back(square.color);
        }
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
    // All of it is written again even when one square changed, so finding the difference is left
    // to the renderer. After the list has shrunk, the old triangles reach past the new corners
    // until SetTriangles runs, so no frame may be drawn between these calls.
    mesh.SetPositions(positions);
    mesh.SetColors(colors);
    mesh.SetTriangles(indices);
}

// The 0.5 is added before the model matrix, so at a scale of 0.3 the square lands 0.15 units to
// the right of where its mesh and transform put it. Its place can't be told from those, so moving
// it is expected to redraw the whole screen.
constexpr std::string_view SHIFTING_SHADER = R"(
#ifdef VERTEX
void main() { gl_Position = u_viewProjection * u_model * vec4(a_position + vec3(0.5, 0.0, 0.0), 1.0); }
#else
void main() { fragment = vec4(0.0, 0.0, 1.0, 1.0); }
#endif)";

// A change that covers little of the screen is drawn over the picture kept from the last frame, there alone; and the
// picture is then what drawing all of it would give.
TEST_F(Drawing, AChangeIsDrawnWhereItLiesAndLeavesThePictureThatAWholeDrawingGives) {
    OpenWindow(200, 100);
    Camera& camera = AddCamera();
    // A screen's mesh: a backdrop over all that the camera sees, a small picture, and one more above both.
    MeshRenderer& screen = AddSquare({}, WHITE32, Flat());
    Mesh& mesh = *screen.GetMesh();
    mesh.SetRewrittenOften(true);
    std::vector<Square> squares{
        {{0, 0}, {2, 1}, {90, 90, 90}}, {{-1, 0.5f}, {0.15f, 0.15f}, RED}, {{1, -0.5f}, {0.2f, 0.2f}, GREEN}};
    Paint(mesh, squares);
    MeshRenderer& solid = AddSquare({0, 0, 0}, WHITE32, Solid(BLUE));
    solid.GetTransform().SetLocalScale(Vec3(0.3f));
    WriteContent("shaders/Shifting.glsl", SHIFTING_SHADER);
    MeshRenderer& shifted = AddSquare({-1.5f, -0.5f, 0}, WHITE32, std::make_shared<Material>(Shader::Find("Shifting")));
    shifted.GetTransform().SetLocalScale(Vec3(0.3f));
    // Draws the starting picture, without which there would be nothing kept to draw a small change
    // over.
    Frames(2);

    constexpr std::int64_t WHOLE = 200 * 100;
    // The limit is 1000 pixels. When the solid square moves, it is 15 pixels wide and goes 15 to
    // the right and 10 up, so its old and new places fit together in 30 by 25 = 750.
    constexpr std::int64_t SMALL = WHOLE / 20;
    const auto repaint = [&] { Paint(mesh, squares); };
    // The order matters, as each entry builds on the last. The picture taken off is the one moved
    // and recoloured before; the squares behind it then shift by four corners in the mesh, and the
    // area drawn must stay small all the same.
    const struct {
        std::string_view change;
        std::function<void()> make;
        bool isSmall;
    } changes[] = {
        {"a picture moved on the screen's mesh", [&] { squares[1].centre.x += 0.2f, repaint(); }, true},
        {"a picture's colour on it", [&] { squares[1].color = BLUE, repaint(); }, true},
        {"a picture added on top",
         [&] {
             squares.push_back({{0.5f, 0.5f}, {0.1f, 0.1f}, RED}), repaint();
         },
         true},
        {"a picture taken off", [&] { squares.erase(squares.begin() + 1), repaint(); }, true},
        {"a square of its own moved", [&] { solid.GetTransform().SetPosition(Vec3(0.3f, 0.2f, 0)); }, true},
        {"that square's ink", [&] { solid.OwnMaterial(0).SetColor("_Ink", ToColor(GREEN)); }, true},
        {"the square hidden", [&] { solid.GetObject().SetActive(false); }, true},
        {"the backdrop's colour",
         [&] {
             squares[0].color = {20, 40, 60}, repaint();
         },
         false},
        {"a square moved whose shader moves its corners",
         [&] { shifted.GetTransform().SetPosition(Vec3(-1.5f, 0, 0)); }, false},
        {"the camera moved", [&] { camera.GetTransform().SetPosition(Vec3(0.1f, 0, 0)); }, false},
    };
    for (const auto& [change, make, isSmall] : changes) {
        make();
        Frames();
        // Read right after the one frame that draws the change, before the captures and the full
        // drawing below.
        const DrawStats stats = Service<Renderer>().Stats();
        EXPECT_TRUE(stats.isDrawn) << change;
        if (isSmall) {
            EXPECT_GT(stats.pixelsDrawn, 0) << change;
            EXPECT_LE(stats.pixelsDrawn, SMALL) << change;
        } else {
            EXPECT_EQ(stats.pixelsDrawn, WHOLE) << change;
        }
        const Bitmap kept = CaptureScreen();
        // The kept picture has to be captured before this call gives it up. The full drawing that
        // follows is also what the next change starts from.
        Service<Renderer>().ForgetDrawn();
        const Bitmap whole = CaptureScreen();
        int differing = 0;
        for (int y = 0; y < whole.Height(); ++y) {
            // Counting lets a failure say how many pixels differ, and the remaining changes are
            // still tried.
            for (int x = 0; x < whole.Width(); ++x) differing += kept.At(x, y) != whole.At(x, y);
        }
        EXPECT_EQ(differing, 0) << change;
    }
}

// An untouched screen draws what moves at a lower rate, but never leaves its last change undrawn.
TEST_F(Drawing, FewerPicturesForWhatMovesLeaveNoChangeUndrawn) {
    OpenWindow(200, 100);
    AddCamera();
    Transform& square = AddSquare({}, WHITE32, Solid(RED)).GetTransform();
    Frames();
    const auto picturesWhileMoving = [&](int frames) {
        const std::int64_t before = Service<Renderer>().PicturesDrawn();
        for (int frame = 0; frame < frames; ++frame) {
            square.SetPosition(square.Position() + Vec3(0.01f, 0, 0));
            Frames();
        }
        return Service<Renderer>().PicturesDrawn() - before;
    };
    Service<Renderer>().SetFramesPerPicture(3);
    // Counted from the picture drawn above, moves 3, 6, 9 and 12 each get one. The thirteenth
    // comes a single frame after a picture and has to wait; it is drawn within the next six
    // frames, once, as nothing moves after it.
    EXPECT_EQ(picturesWhileMoving(12), 4);
    EXPECT_EQ(picturesWhileMoving(1), 0) << "too soon";
    const std::int64_t before = Service<Renderer>().PicturesDrawn();
    Frames(6);
    EXPECT_EQ(Service<Renderer>().PicturesDrawn() - before, 1) << "the move that came too soon";
    EXPECT_THAT(CaptureScreen().At(100, 50), IsRgb(255, 0, 0));

    Service<Renderer>().SetFramesPerPicture(1);
    EXPECT_EQ(picturesWhileMoving(5), 5);
}

TEST_F(Drawing, ACamerasPointsAndRaysAgreeWithItsPicture) {
    OpenWindow(200, 100);
    Camera& camera = Object::Create("Camera").Add<Camera>();
    // The camera stands to one side and the spot lies off the middle of its view, so a mirrored or
    // swapped axis would show.
    camera.GetTransform().SetPosition({-3, 2, -6});
    camera.GetTransform().LookAt({});
    const Vec3 spot{2, 1, 1};
    AddSquare(spot, RED, Flat()).GetTransform().SetLocalScale(Vec3(0.5f));

    for (const bool isOrthographic : {false, true}) {
        camera.SetIsOrthographic(isOrthographic);
        camera.SetOrthographicSize(4);
        const Vec3 onScreen = camera.WorldToScreen(spot);
        EXPECT_GT(onScreen.x, 105);
        EXPECT_THAT(CaptureScreen().At(onScreen.x, onScreen.y), IsRgb(255, 0, 0));
        // The z of a screen point is its depth along the view, which lets ScreenToWorld find the
        // spot again.
        EXPECT_LT(glm::distance(camera.ScreenToWorld(onScreen), spot), 1e-4f);
        const Ray ray = camera.RayThrough(onScreen);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, spot)), spot), 1e-4f);
        // The ray starts on the near plane and not at the camera, so its origin has the near clip
        // as its depth.
        EXPECT_NEAR(camera.WorldToScreen(ray.origin).z, camera.NearClip(), 1e-4f);
    }
}

TEST_F(Drawing, VisibilityIsReportedWithoutAWindow) {
    AddCamera();
    MeshRenderer& square = AddSquare({5, 0, 0}, RED, Flat());
    std::string heard;
    square.BecameVisible.Add(&square, [&] { heard += '+'; });
    square.BecameInvisible.Add(&square, [&] { heard += '-'; });
    for (const float x : {5.0f, 0.0f, 1.0f, -5.0f, 2.0f}) {
        square.GetTransform().SetPosition({x, 0, 0});
        Frames();
        heard += std::to_string(Service<Renderer>().Stats().drawCalls);
    }
    square.GetObject().SetActive(false);
    // Step by step: 5 gives "0", 0 gives "+1", 1 gives "1" as nothing changes, -5 gives "-0", and
    // 2 gives "+1" because the square still reaches into view. Hiding the object adds the last "-"
    // without another frame.
    EXPECT_EQ(heard, "0+11-0+1-");
    EXPECT_FALSE(Service<Renderer>().Capture());
}

TEST_F(Drawing, WhatIsDamagedIsLoggedOnceByNameAndTheRestIsDrawn) {
    OpenWindow(200, 100);
    ASSERT_TRUE(Bitmap(64, 64).WritePng(content.Path() / "whole.png"));
    // A PNG's signature and header chunk take 33 bytes, so 50 bytes still tell the picture's size
    // but don't hold its pixels. The damage comes to light in decoding.
    WriteContent("torn.png", content.Read("whole.png").substr(0, 50));
    WriteContent("junk.png", "no picture");
    WriteContent("shaders/Typo.glsl", "void main() { oops }");
    WriteContent("shaders/Odd.glsl", "\n#pragma blend sideways");
    LogCapture log;
    AddCamera();
    AddSquare({}, RED, Flat());
    // The damaged squares are green and lie where the red one does, so any of them that was drawn
    // would show at the centre.
    AddSquare({}, GREEN, std::make_shared<Material>(Shader::Find("Typo"))).OwnMaterial(0).SetQueue(3001);
    AddSquare({}, GREEN, Flat(3002)).OwnMaterial(0).SetMainTexture(Assets::Load<Texture>("torn"));
    // The mesh has corners 0 to 3, so index 4 is one past the end.
    AddSquare({}, GREEN, Flat(3003)).GetMesh()->SetTriangles(std::vector{0, 1, 4});
    // The second round asks for the same things again and must add nothing to the log.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(Assets::Load<Texture>("junk"));
        EXPECT_FALSE(Shader::Require("Odd"));
        EXPECT_FALSE(Shader::Require("Absent"));
        Frames();
    }
    EXPECT_THAT(CaptureScreen().At(100, 50), IsRgb(255, 0, 0));
    // The order is checked too. What Load and Require turn down comes first; what fails in drawing
    // follows by queue, 3001 to 3003, although it was set up earlier.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("junk.png"), HasSubstr("Odd.glsl:2"), HasSubstr("Absent.glsl"),
                                        HasSubstr("Typo.glsl"), HasSubstr("torn.png"), HasSubstr("vertex")));
}

}  // namespace
