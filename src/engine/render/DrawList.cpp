#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"

namespace engine {

void DrawList::Begin(const ViewSettings& settings) {
    _settings = settings;
    _draws.clear();
}

void DrawList::Add(Mesh& mesh, int subMesh, const Material& material, const Mat4& toWorld) {
    Add(mesh, subMesh, material, toWorld, DistanceTo(mesh, toWorld));
}

void DrawList::AddEach(Mesh& mesh, std::span<const std::shared_ptr<Material>> materials, const Mat4& toWorld) {
    // A screen's mesh has many sub-meshes, which all lie at the distance of the mesh.
    const float distance = DistanceTo(mesh, toWorld);
    for (int subMesh = 0; subMesh < std::ssize(materials); ++subMesh) {
        if (materials[subMesh]) Add(mesh, subMesh, *materials[subMesh], toWorld, distance);
    }
}

float DrawList::DistanceTo(const Mesh& mesh, const Mat4& toWorld) const {
    const Vec3 middle = toWorld * Vec4(mesh.GetBounds().Center(), 1);
    const float distance = glm::dot(middle - _settings.position, _settings.forward);
    return std::isnan(distance) ? 0 : distance;
}

void DrawList::Add(Mesh& mesh, int subMesh, const Material& material, const Mat4& toWorld, float distance) {
    if (!material.GetShader() || mesh.Triangles(subMesh).empty()) return;
    _draws.push_back({&mesh, &material, toWorld, subMesh, material.Queue(), distance, static_cast<int>(_draws.size())});
}

void DrawList::Sort() {
    const auto key = [](const Draw& draw) {
        const float rank = draw.queue < FIRST_SEE_THROUGH_QUEUE ? draw.distance : -draw.distance;
        return std::tuple(draw.queue, rank, draw.arrival);
    };
    // A screen of many draws in one queue and at one distance often arrives in order, and moving them costs.
    if (!std::ranges::is_sorted(_draws, {}, key)) std::ranges::sort(_draws, {}, key);
}

}  // namespace engine
