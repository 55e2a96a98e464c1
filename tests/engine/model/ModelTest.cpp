/*
 * Writes small models as YAML into the test's content folder, loads them by name through Assets
 * and checks what comes out: the volume and extent of the shape, the objects made from joints, or
 * the one error logged. ModelOf feeds most of the tests, and VolumeOf turns a whole mesh into a
 * single number that can be worked out by hand. The last test walks the shipped models instead of
 * written ones.
 */
#include "engine/model/Model.h"

#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ModelTest : public WorldTest {
protected:
    std::shared_ptr<Model> ModelOf(const std::string& part) {
        const std::string name = "trial" + std::to_string(++_trials);
        WriteContent("models/" + name + ".yaml", "parts:\n  - " + part);
        return Assets::Load<Model>(name);
    }

private:
    int _trials = 0;
};

/// Right only if the shape is closed and all of it faces outwards.
float VolumeOf(const Shape& shape) {
    float volume = 0;
    for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
        // The offset moves the origin away from the shape's own planes. A closed shape has the
        // same volume from anywhere, but a missing face that passes through the origin would
        // otherwise add nothing and go unnoticed.
        const auto corner = [&](int n) { return shape.positions[shape.indices[i + n]] + Vec3{1, 2, 3}; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwards) {
    // With 4 sides a circle of radius r becomes a square of area 2r². The lathe is thus 2 * 1 less
    // a hollow of 0.5 * 0.5, which is 1.75. The extrusion is (3 * 2 - 1) * 2 = 10, and the last
    // box appears 2 * 2 * 2 = 8 times.
    const std::pair<const char*, float> cases[] = {
        {"{box: [1, 2, 3]}", 6},
        {"{box: 2, round: 0.1}", 7.885f},
        {"{sphere: [1, 2, 1], sides: 64}", 8.35f},
        {"{cylinder: [1, 3, 0], sides: 64}", 3.137f},
        {"{lathe: [[0, 0], [1, 0], [1, 1], [0.5, 1], [0.5, 0.5], [0, 0.5]], sides: 4}", 1.75f},
        {"{extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 2], [3, 2], [3, 0]], depth: 2}", 10},
        {"{tube: [[0, 0, 0], [0, 0, -3]], radius: 1, sides: 4}", 6.8f},
        {"{ring: [2, 0.5], sides: 64}", 6.27f},
        {"{box: 1, at: [2, 0, 2], mirror: xz, repeat: {count: 2, step: [0, 2, 0]}}", 8},
    };
    for (const auto& [part, volume] : cases)
        EXPECT_NEAR(VolumeOf(ModelOf(part)->Joints()[0].shape), volume, 0.02f) << part;
}

TEST_F(ModelTest, PartsArePlacedAndThenRepeated) {
    // The turn lays the box along x, and the base puts it at x 1 to 5, y 1 to 2. The second copy,
    // turned about y, reaches to z -5.
    const auto model =
        ModelOf("{box: [1, 4, 1], turn: [0, 0, 90], base: [3, 1, 0], repeat: {count: 2, turn: [0, 90, 0]}}");
    EXPECT_THAT(model->Joints()[0].shape.Extent().min, IsNear({-0.5f, 1, -5}));
    EXPECT_THAT(model->Joints()[0].shape.Extent().max, IsNear({5, 2, 0.5f}));
}

TEST_F(ModelTest, JointsBecomeObjectsOnceEvenInACopy) {
    Build("- {name: Dad, components: {ModelRenderer: {model: family/dad}}}");
    const Object& copy = GetObject("Dad").Copy();
    // A copy that built its joints again beside the copied ones would have two children here.
    ASSERT_EQ(copy.Children().size(), 1u);
    EXPECT_THAT(copy.FindChild("Hips/LeftLeg/LeftShin")->GetTransform().Position(), IsNear({-0.17f, 0.4f, 0}));
}

TEST_F(ModelTest, ADamagedModelIsOneErrorThatNamesTheFileAndLine) {
    // The first part is written as trial1 itself, so it is a model that contains itself.
    for (const char* part : {"{model: trial1}", "{box: 1, color: puce}", "{cube: 1}", "{lathe: [[1, 1]]}",
                             "{cylinder: []}", "{sphere: 1, sides: 0}", "{model: nowhere}", "{box: 1, mirror: w}"}) {
        LogCapture log;
        EXPECT_FALSE(ModelOf(part)) << part;
        EXPECT_THAT(log.errors, ElementsAre(testing::AllOf(HasSubstr("models/trial"), HasSubstr(".yaml:2")))) << part;
    }
}

TEST_F(ModelTest, EveryShippedModelLoads) {
    const std::vector<std::string> files = Content::List("models", ".yaml");
    // Without this the loop below would pass on an empty list.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        // Load takes names such as family/dad, without folder or extension.
        const auto path = std::filesystem::path(file).lexically_relative("models").replace_extension();
        if (path == "palette") continue;
        EXPECT_TRUE(Assets::Load<Model>(path.string())) << file;
    }
}

}  // namespace
