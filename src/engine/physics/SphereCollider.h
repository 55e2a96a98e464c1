// A collider in the shape of a ball. It grows with the largest of its object's scales.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    float Radius() const { return _radius; }

private:
    Solid Measure(Vec3 scale) const override;

    float _radius = 0.5f;
};

}  // namespace engine
