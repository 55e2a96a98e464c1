/*
 * Stores position, rotation and scale relative to the parent and works out world values by going
 * up the chain of parents. Each setter that changes something marks this transform and all below
 * it as moved. The world matrix is rebuilt only when it is next read.
 */
#include "engine/scene/Transform.h"

#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"

namespace engine {

void Transform::Describe(TypeBuilder<Transform>& type) {
    type.Property("LocalPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Property("LocalRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Property("LocalAngles", &Transform::LocalAngles, &Transform::SetLocalAngles)
        .Property("LocalScale", &Transform::LocalScale, &Transform::SetLocalScale)
        .Property("Position", &Transform::Position, &Transform::SetPosition)
        .Property("Rotation", &Transform::Rotation, &Transform::SetRotation)
        .Property("Angles", &Transform::Angles, &Transform::SetAngles);
}

void Transform::SetLocalPosition(Vec3 position) {
    // Setting the same value again is no move: HasChanged and MoveCount stay as they are, here and
    // below.
    if (position == _position) return;
    _position = position;
    MarkMoved();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == _rotation) return;
    // Unit length is what lets the conjugate stand for the inverse in SetRotation and
    // WorldToLocal.
    _rotation = glm::normalize(rotation);
    MarkMoved();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == _scale) return;
    _scale = scale;
    MarkMoved();
}

Quat Transform::Rotation() const {
    return Parent() ? Parent()->Rotation() * _rotation : _rotation;
}

Vec3 Transform::WorldScale() const {
    return Parent() ? Parent()->WorldScale() * _scale : _scale;
}

void Transform::SetPosition(Vec3 position) {
    // Under an unturned, unscaled parent at x = 10, a world x of 12 is stored as 2.
    SetLocalPosition(Parent() ? Parent()->PointToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // The world rotation is parent * local, so the parent's is undone from the left.
    SetLocalRotation(Parent() ? glm::conjugate(Parent()->Rotation()) * rotation : rotation);
}

Mat4 Transform::WorldToLocal() const {
    Mat4 undoScale;
    // Only the diagonal is written; the rest relies on a new Mat4 being the identity, as undoMove
    // does too.
    for (int axis = 0; axis < 3; ++axis) undoScale[axis][axis] = _scale[axis] != 0 ? 1 / _scale[axis] : 0;
    Mat4 undoMove;
    undoMove[3] = Vec4(-_position, 1);
    // Undoes the steps of UpdateMatrix in reverse: move, turn, scale. With position x = 3, no turn
    // and scale 2, a parent-space x of 7 becomes 4 and then 2.
    const Mat4 fromParent = undoScale * glm::mat4_cast(glm::conjugate(_rotation)) * undoMove;
    return Parent() ? fromParent * Parent()->WorldToLocal() : fromParent;
}

const Transform* Transform::Parent() const {
    const Object* parent = GetObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::MarkMoved() {
    _matrixIsStale = _changed = true;
    ++_moveCount;
    // Goes down even if the matrix was stale already, because the flag and count of each
    // descendant must show every move.
    for (const Object* child : GetObject().Children()) child->GetTransform().MarkMoved();
}

void Transform::UpdateMatrix() const {
    Mat4 toParent = glm::mat4_cast(_rotation);
    // Scaling the columns of the rotation makes the scale apply before the turn, along the
    // object's own axes.
    for (int axis = 0; axis < 3; ++axis) toParent[axis] *= _scale[axis];
    toParent[3] = Vec4(_position, 1);
    // Asking through LocalToWorld brings a stale parent up to date first, and so on up to the top.
    _localToWorld = Parent() ? Parent()->LocalToWorld() * toParent : toParent;
    _matrixIsStale = false;
}

}  // namespace engine
