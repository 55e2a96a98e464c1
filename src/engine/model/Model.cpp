#include "engine/model/Model.h"

#include <array>

#include "engine/content/Content.h"
#include "engine/content/Node.h"
#include "engine/model/ModelBuilder.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

constexpr float WELD_DISTANCE = 0.001f;

/// For each vertex, the mean of the normals of all vertices in its place. Pushed out along these, a shape grows
/// without coming apart at its creases, which is how outlines are drawn.
std::vector<Vec4> GrowthDirections(const Shape& shape) {
    const auto placeOf = [&](std::size_t vertex) {
        const Vec3 cell = shape.positions[vertex] / WELD_DISTANCE;
        return std::array{RoundToInt(cell.x), RoundToInt(cell.y), RoundToInt(cell.z)};
    };
    std::map<std::array<int, 3>, Vec3> sums;
    for (std::size_t i = 0; i < shape.positions.size(); ++i) sums[placeOf(i)] += shape.normals[i];

    std::vector<Vec4> directions;
    for (std::size_t i = 0; i < shape.positions.size(); ++i) directions.emplace_back(Normalized(sums[placeOf(i)]), 0);
    return directions;
}

}  // namespace

void Paint::Read(const Node& node, ContentReader&) {
    colors.clear();
    for (const Node& entry : node.AsMap()) colors[entry.key] = entry.AsText();
}

std::shared_ptr<Model> Model::LoadFile(std::string_view path) {
    return Content::Find(ModelBuilder::FileOf(path)) ? std::make_shared<Model>(std::string(path), Paint{}) : nullptr;
}

Model::Model(std::string path, const Paint& paint)
    : _path(std::move(path)), _joints(ModelBuilder::Build(_path, paint)) {
    for (Joint& joint : _joints) {
        joint.mesh = std::make_shared<Mesh>();
        joint.shape.CopyTo(*joint.mesh);
        joint.mesh->SetTangents(GrowthDirections(joint.shape));
    }
}

std::shared_ptr<Model> Model::Painted(const Paint& paint) {
    for (const auto& [known, variant] : _variants) {
        if (known == paint) return variant;
    }
    return _variants.emplace_back(paint, std::make_shared<Model>(_path, paint)).second;
}

}  // namespace engine
