// Where an object is, relative to its parent and in the world. Every object has one, as its first component.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform final : public Component {
public:
    static void Describe(TypeBuilder<Transform>& type);

    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalAngles() const { return ToEuler(_rotation); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 Angles() const { return ToEuler(Rotation()); }
    /// The product of the scales up the hierarchy; exact unless a turned child lies under an unevenly scaled parent.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    Vec3 Forward() const { return Rotation() * FORWARD; }
    void LookAt(Vec3 worldPoint) { SetRotation(Facing(worldPoint - Position())); }

    const Mat4& LocalToWorld() const {
        if (_matrixIsStale) UpdateMatrix();
        return _localToWorld;
    }
    /// An axis that is scaled to nothing maps to 0.
    Mat4 WorldToLocal() const;

    Vec3 PointToWorld(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    Vec3 PointToLocal(Vec3 world) const { return WorldToLocal() * Vec4(world, 1); }
    /// Directions are turned but not scaled.
    Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
    Vec3 DirectionToLocal(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    /// Set at creation and by any move of this object or one above it; cleared only by whoever asks.
    bool HasChanged() const { return _changed; }
    void SetHasChanged(bool changed) { _changed = changed; }
    /// Grows with the same moves, for those who must not disturb HasChanged.
    std::uint32_t MoveCount() const { return _moveCount; }

private:
    friend class Object;

    const Transform* Parent() const;
    void MarkMoved();
    void UpdateMatrix() const;

    Vec3 _position{0};
    Quat _rotation;
    Vec3 _scale{1};
    mutable Mat4 _localToWorld;
    mutable bool _matrixIsStale = true;
    bool _changed = true;
    std::uint32_t _moveCount = 1;
};

}  // namespace engine
