// A soft dark spot on the ground under its object. It turns with the object, but stays flat when that falls over.
#pragma once

#include "engine/render/Drawable.h"

namespace engine {

class BlobShadow final : public Drawable {
public:
    static void Describe(TypeBuilder<BlobShadow>& type);

    /// The angle of the cone that casts it, in degrees. At 90 the spot has its authored size, and at 0 none.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    std::optional<Bounds> WorldBounds() override;
    void Submit(DrawList& list, const Frustum& frustum) override;

private:
    /// Where a square of side 1 goes.
    Mat4 Placement() const;

    Vec2 _size{1};
    /// The point of the object that it lies under.
    Vec3 _center{0};
    float _fieldOfView = 90;
};

}  // namespace engine
