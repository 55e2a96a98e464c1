/*
 * Reads a model's YAML file and walks its tree of parts, gathering vertices into one shape per
 * joint. AddFile settles the colours, AddParts checks the keys, and AddCopies places each mirrored
 * or repeated copy. A copy with a shape is appended to its joint, and one without goes on to
 * AddContents, which descends into nested parts or another file. Setting is handed down by copy,
 * so a change reaches what lies inside a part but not its neighbours.
 */
#include "engine/model/ModelBuilder.h"

#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/Content.h"
#include "engine/content/ContentReader.h"
#include "engine/content/Node.h"
#include "engine/core/Service.h"

namespace engine {
namespace {

constexpr int DEFAULT_SIDES = 10;
constexpr int DEFAULT_BAR_SIDES = 6;
constexpr int MAX_COUNT = 256;
constexpr int MAX_INCLUDE_DEPTH = 8;

struct Palette {
    Node colors = Node::Load("models/palette.yaml");
};

Vec3 VectorOr(const Node& map, std::string_view key, Vec3 fallback) {
    const Node* value = map.Find(key);
    return value ? value->AsVec3() : fallback;
}

int CountOr(const Node& map, std::string_view key, int least, int fallback) {
    const Node* value = map.Find(key);
    if (!value) return fallback;
    if (value->AsInt() < least || value->AsInt() > MAX_COUNT)
        value->Fail(fmt::format("expected {} to {}", least, MAX_COUNT));
    return value->AsInt();
}

template <class Point>
std::vector<Point> ReadPoints(const Node& list, std::size_t least) {
    if (list.AsList().size() < least) list.Fail(fmt::format("expected at least {} points", least));
    std::vector<Point> points;
    for (const Node& point : list.AsList()) points.emplace_back(point.AsVec3());
    return points;
}

Shape Transformed(const Shape& shape, const Mat4& matrix) {
    Shape result;
    result.Append(shape, matrix);
    return result;
}

/// [radius, height] or [bottom radius, height, top radius]
Shape Cylinder(const Node& sizes, int sides) {
    // The first number stands in for a missing third: [0.5, 2] becomes (0.5, 2, 0.5), a straight
    // cylinder from y -1 to 1.
    const Vec3 size = sizes.AsVec3(sizes.AsVec3().x);
    const float top = size.y / 2;
    const Vec2 profile[] = {{0, -top}, {size.x, -top}, {size.z, top}, {0, top}};
    return Shape::Lathe(profile, sides);
}

/// [radius of the ring, radius of its bar]
Shape Ring(Vec2 radii, int sides) {
    std::vector<Vec3> path;
    for (const Vec2& point : Oval(Vec2{radii.x}, sides)) path.emplace_back(point, 0);
    // The first point is repeated at the end to close the ring.
    path.push_back(path.front());
    return Shape::Tube(path, radii.y, 4);
}

Shape Panel(Vec2 size) {
    const Vec2 half = size / 2.0f;
    const Vec2 corners[] = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    return Shape::Flat(corners);
}

/// None for a part that only holds others.
std::optional<Shape> ReadShape(const Node& part) {
    // The first shape key found below decides, so the order of these checks matters if a part has
    // several.
    const int sides = CountOr(part, "sides", 3, part.Find("tube") ? DEFAULT_BAR_SIDES : DEFAULT_SIDES);
    if (const Node* size = part.Find("box")) return Shape::Box(size->AsVec3(), VectorOr(part, "round", Vec3{0}).x);
    if (const Node* radii = part.Find("sphere"))
        return Transformed(Shape::Sphere(1, sides), glm::scale(Mat4{}, radii->AsVec3()));
    if (const Node* sizes = part.Find("cylinder")) return Cylinder(*sizes, sides);
    if (const Node* profile = part.Find("lathe")) return Shape::Lathe(ReadPoints<Vec2>(*profile, 2), sides);
    if (const Node* outline = part.Find("extrude"))
        return Shape::Extrusion(ReadPoints<Vec2>(*outline, 3), part["depth"].AsFloat());
    if (const Node* path = part.Find("tube"))
        return Shape::Tube(ReadPoints<Vec3>(*path, 2), part["radius"].AsFloat(), sides);
    if (const Node* radii = part.Find("ring")) return Ring(radii->AsVec2(), sides);
    if (const Node* outline = part.Find("flat")) return Shape::Flat(ReadPoints<Vec2>(*outline, 3));
    if (const Node* size = part.Find("panel")) return Panel(size->AsVec2());
    if (const Node* radii = part.Find("disc")) return Shape::Flat(Oval(radii->AsVec2(), sides));
    return std::nullopt;
}

Mat4 Placement(Vec3 position, Vec3 degrees) {
    // Turns first, then moves, so the position isn't affected by the turn.
    return glm::translate(Mat4{}, position) * glm::mat4_cast(FromEuler(degrees));
}

Mat4 ReadPlacement(const Node& part, const std::optional<Shape>& shape) {
    Mat4 placement = glm::scale(Placement(VectorOr(part, "at", Vec3{0}), VectorOr(part, "turn", Vec3{0})),
                                VectorOr(part, "scale", Vec3{1}));
    // The lowest point can only be measured after scale and turn, and with no "at" to shift it. If
    // the shape then reaches down to y -0.5, a base of [1, 0, 2] puts its origin at [1, 0.5, 2],
    // and it stands on y 0.
    if (const Node* base = part.Find("base")) {
        if (!shape || part.Find("at")) base->Fail("base is for a single shape, in place of at");
        placement[3] = {base->AsVec3() - UP * Transformed(*shape, placement).Extent().min.y, 1};
    }
    return placement;
}

/// The part itself and its reflections.
std::vector<Mat4> ReadMirrors(const Node& part) {
    std::vector<Mat4> mirrors(1);
    const Node* axes = part.Find("mirror");
    if (!axes) return mirrors;
    if (axes->AsText() != "x" && axes->AsText() != "z" && axes->AsText() != "xz") axes->Fail("expected x, z or xz");
    for (const char axis : axes->AsText()) {
        const Vec3 flip = axis == 'x' ? Vec3{-1, 1, 1} : Vec3{1, 1, -1};
        // The count is taken before the list grows, so each axis doubles what was there: "xz"
        // gives 1, then 2, then 4 placements, the last flipped both ways.
        for (std::size_t i = 0, count = mirrors.size(); i < count; ++i) mirrors.push_back(glm::scale(mirrors[i], flip));
    }
    return mirrors;
}

/// Of several colours, the copies of a repeated part take one each in turn.
Color32 ReadColor(const Node& colors, int copy, const Paint& paint) {
    // With two colours, copies 0 and 2 take the first and copy 1 the second.
    const Node& name = colors.IsList() && !colors.items.empty() ? colors.items[copy % colors.items.size()] : colors;
    // The model's own names come before those of the palette. What the paint gives is looked up in
    // the palette directly, not in the paint again.
    const auto own = paint.colors.find(name.AsText());
    const std::string& inPalette = own == paint.colors.end() ? name.AsText() : own->second;
    const Node* color = Service<Palette>().colors.Find(inPalette);
    if (!color) name.Fail(fmt::format("the palette has no colour \"{}\"", inPalette));
    return ToColor32(color->AsColor());
}

Paint ReadPaint(const Node& map, std::string_view key) {
    const Node* colors = map.Find(key);
    return colors ? ContentReader().Read<Paint>(*colors) : Paint{};
}

}  // namespace

std::string ModelBuilder::FileOf(std::string_view path) {
    return fmt::format("models/{}.yaml", path);
}

std::vector<Model::Joint> ModelBuilder::Build(std::string_view path, const Paint& paint) {
    ModelBuilder builder;
    builder.AddFile(path, paint, {});
    // The joints start with one nameless entry, the model itself, which is joint 0 of the empty
    // setting.
    return std::move(builder._joints);
}

void ModelBuilder::AddFile(std::string_view path, const Paint& paint, Setting setting) {
    const Node file = Node::Load(FileOf(path));
    file.AllowOnly({"colors", "parts"});
    Paint own = ReadPaint(file, "colors");
    // The caller's paint overrides the file's colours but can't add names, so a misspelt one is
    // reported.
    for (const auto& [name, color] : paint.colors) {
        if (!own.colors.contains(name)) file.Fail(fmt::format("this model has no colour \"{}\" to paint", name));
        own.colors[name] = color;
    }
    // Points to a local, which is enough because AddParts finishes before this call returns.
    setting.paint = &own;
    AddParts(file["parts"], setting);
}

void ModelBuilder::AddParts(const Node& parts, const Setting& setting) {
    for (const Node& part : parts.AsList()) {
        part.AllowOnly({"box",  "sphere", "cylinder", "lathe", "extrude", "tube",   "ring",  "flat",   "panel",
                        "disc", "parts",  "model",    "paint", "joint",   "round",  "depth", "radius", "sides",
                        "at",   "base",   "turn",     "scale", "repeat",  "mirror", "color", "glow"});
        AddCopies(part, setting);
    }
}

void ModelBuilder::AddCopies(const Node& part, const Setting& setting) {
    std::optional<Shape> shape = ReadShape(part);
    const Mat4 placement = ReadPlacement(part, shape);
    const Node repeat = part.Find("repeat") ? part["repeat"] : Node{};
    repeat.AllowOnly({"count", "step", "turn"});
    const Vec3 step = VectorOr(repeat, "step", Vec3{0}), turn = VectorOr(repeat, "turn", Vec3{0});

    // Each mirror gets the whole row of copies, with colours counted from the first again.
    for (const Mat4& mirror : ReadMirrors(part)) {
        for (int i = 0; i < CountOr(repeat, "count", 1, 1); ++i) {
            Setting copy = setting;
            // Read from right to left: the part is placed, then turned and stepped as copy i, then
            // mirrored, then put into its surroundings. The repeat's turn therefore swings copies
            // around the surrounding origin, not their own. With a step of [2, 0, 0] and no turn,
            // copies lie 0, 2 and 4 along x from the first.
            copy.matrix *= mirror * Placement(step * static_cast<float>(i), turn * static_cast<float>(i)) * placement;
            // Without a colour of its own, a part keeps the one around it, alpha included. Glow
            // must come after this, since a new colour replaces the alpha too.
            if (const Node* colors = part.Find("color")) copy.color = ReadColor(*colors, i, *setting.paint);
            // The shaders read a vertex's alpha as how much the light matters to it.
            if (const Node* glow = part.Find("glow"); glow && glow->AsBool()) copy.color.a = 0;
            if (!shape) {
                AddContents(part, copy);
                continue;
            }
            // One shape serves all the copies, so it is repainted before each is appended.
            shape->Paint(copy.color);
            _joints[copy.joint].shape.Append(*shape, copy.matrix);
        }
    }
}

void ModelBuilder::AddContents(const Node& part, Setting setting) {
    // Comes before the contents are added, so that nested parts and an included model both hang on
    // the new joint.
    if (const Node* name = part.Find("joint")) setting.joint = AddJoint(*name, setting);
    const Node* model = part.Find("model");
    if (!model) return AddParts(part["parts"], setting);

    if (!Content::Find(FileOf(model->AsText()))) model->Fail("there is no such model");
    // Counts the files along one branch, not in total: the ninth nested include fails, while many
    // side by side are fine.
    if (++setting.depth > MAX_INCLUDE_DEPTH) model->Fail("this model includes itself");
    AddFile(model->AsText(), ReadPaint(part, "paint"), setting);
}

/// A joint lies along the model's axes and is never mirrored, so that one clip suits the left and the right alike.
int ModelBuilder::AddJoint(const Node& name, Setting& setting) {
    // A flip along one axis makes the determinant negative. Flips along both x and z amount to a
    // half turn, so that copy counts as unmirrored and takes the first name.
    const bool isMirrored = glm::determinant(setting.matrix) < 0;
    if (name.IsList() && name.items.size() != 2)
        name.Fail("expected a name, or one each for a joint and its reflection");
    const Node& ownName = name.IsList() ? name.items[isMirrored] : name;
    _joints.push_back({ownName.AsText(), setting.joint, Vec3{setting.matrix[3]}});
    // The offset now belongs to the joint, so it leaves the matrix, or it would count twice. Turn,
    // scale and reflection stay and go into the vertices. In a joint at [0, 1, 0], a part at [0,
    // 0.5, 0] is built around y 0.5.
    setting.matrix[3] = {0, 0, 0, 1};
    return static_cast<int>(_joints.size()) - 1;
}

}  // namespace engine
