/*
 * Turns the object late in the frame by the level part of the way to the camera. Without a main
 * camera it keeps its rotation.
 */
#include "engine/model/FaceCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {

void FaceCamera::OnLateFrame() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 towards = camera->GetTransform().Position() - GetTransform().Position();
    GetTransform().SetRotation(Facing({towards.x, 0, towards.z}));
}

}  // namespace engine
