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
    if (!material.GetShader() || mesh.Triangles(subMesh).empty()) return;
    const Vec3 middle = toWorld * Vec4(mesh.GetBounds().Center(), 1);
    const float distance = glm::dot(middle - _settings.position, _settings.forward);
    _draws.push_back({&mesh, &material, toWorld, subMesh, material.Queue(), std::isnan(distance) ? 0 : distance,
                      static_cast<int>(_draws.size())});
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
