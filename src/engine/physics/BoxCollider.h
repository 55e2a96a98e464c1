// A collider in the shape of a box, exactly as big as it says however thin that is.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    /// In the object's own space.
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

private:
    Solid Measure(Vec3 scale) const override;

    Vec3 _size{1};
};

}  // namespace engine
