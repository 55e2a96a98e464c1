/*
 * Lays a square with a shadow material flat on the ground below a point of the object. The spots
 * take their mesh and material from one service. Placement works out the square's matrix anew for
 * both WorldBounds and Submit, so the bounds match what is drawn.
 */
#include "engine/model/BlobShadow.h"

#include "engine/core/Service.h"
#include "engine/model/Shape.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

/// The ground is at 0, and this clears the rugs on it.
constexpr float HEIGHT = 0.03f;

struct Spot {
    Spot() {
        const Vec2 corners[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
        Shape::Flat(corners).CopyTo(mesh);
    }

    Mesh mesh;
    Material material{Shader::Require("House/Shadow")};
};

}  // namespace

void BlobShadow::Describe(TypeBuilder<BlobShadow>& type) {
    type.Base<Drawable>()
        .Field("size", &BlobShadow::_size)
        .Field("center", &BlobShadow::_center)
        .Field("fieldOfView", &BlobShadow::_fieldOfView);
}

Mat4 BlobShadow::Placement() const {
    const Mat4& toWorld = GetTransform().LocalToWorld();
    // The tangent of half the angle is 1 at 90 degrees and about 0.58 at 60.
    const Vec2 size = _size * std::tan(glm::radians(_fieldOfView) / 2);
    const Vec3 center = GetTransform().PointToWorld(_center);
    // Only the heading of the object's x axis counts. If that axis points straight up or down,
    // nothing of it is left on the ground, and RIGHT stands in.
    const Vec3 level = Normalized(Vec3{toWorld[0].x, 0, toWorld[0].z});
    const Vec3 right = level == Vec3{0} ? RIGHT : level;
    // The square's x and y go to the ground and its z to UP, so it faces upwards.
    return {Vec4{right * size.x, 0}, Vec4{glm::cross(UP, right) * size.y, 0}, Vec4{UP, 0},
            Vec4{center.x, HEIGHT, center.z, 1}};
}

std::optional<Bounds> BlobShadow::WorldBounds() {
    if (_fieldOfView <= 0) return std::nullopt;
    return Service<Spot>().mesh.GetBounds().Transformed(Placement());
}

void BlobShadow::Submit(DrawList& list, const Frustum&) {
    Spot& spot = Service<Spot>();
    list.Add(spot.mesh, 0, spot.material, Placement());
}

}  // namespace engine
