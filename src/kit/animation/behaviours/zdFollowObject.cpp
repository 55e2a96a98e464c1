/*
 * Keeps controls with scene objects: one kind of follower projects its object's point through a
 * camera and places a flat control there, another copies the object's transform to a control in
 * the scene. Projected followers register with a shared sorter when they are enabled, and the
 * sorter renumbers the Z orders of their controls by distance each frame. OnEnabled must gather
 * the camera, control and manager before the frame method can place anything; references that
 * become empty later are caught in each frame.
 */
#include "kit/animation/behaviours/zdFollowObject.h"

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "kit/animation/behaviours/zdFollowObject3D.h"
#include "kit/animation/behaviours/zdFollowObjectSorter.h"
#include "kit/core/zdControl.h"
#include "kit/core/zdGUIManager.h"

namespace {

constexpr float SAME_PLACE = 0.5f;  // pixels

/// How far the point lies from the control's upper left corner, for the control to lie on that side of it.
engine::Vec2 AnchorOffset(zdPivotPoint anchor, engine::Vec2 size) {
    const float w = size.x;
    const float h = size.y;
    switch (anchor) {
        // For a control of 100 by 40, TopLeft subtracts the whole size, so its lower right corner
        // touches the point.
        case zdPivotPoint::TopLeft: return {w, h};
        case zdPivotPoint::TopCenter: return {w / 2, h};
        case zdPivotPoint::TopRight: return {0, h};
        case zdPivotPoint::MiddleLeft: return {w, h / 2};
        case zdPivotPoint::MiddleCenter: return {w / 2, h / 2};
        case zdPivotPoint::MiddleRight: return {0, h / 2};
        case zdPivotPoint::BottomLeft: return {w, 0};
        case zdPivotPoint::BottomCenter: return {w / 2, 0};
        case zdPivotPoint::BottomRight: return {0, 0};
    }
    return {w / 2, h / 2};
}

struct Sorting {
    engine::Ref<zdFollowObjectSorter> instance;
};

}  // namespace

void zdFollowObject::Describe(engine::TypeBuilder<zdFollowObject>& type) {
    type.Field("mainCamera", &zdFollowObject::mainCamera)
        .Field("attach", &zdFollowObject::attach)
        .Field("anchor", &zdFollowObject::anchor)
        .Field("offset", &zdFollowObject::offset)
        .Field("hideDistance", &zdFollowObject::hideDistance)
        .Field("fadeDistance", &zdFollowObject::fadeDistance)
        .Field("constantScale", &zdFollowObject::constantScale)
        .Field("stickToScreenEdge", &zdFollowObject::stickToScreenEdge);
}

bool zdFollowObject::TakeParts() {
    // The camera found is kept in the public field, so a later change of the main camera is not
    // followed.
    if (!mainCamera) mainCamera = engine::Camera::Main();
    if (!mainCamera) {
        engine::Log::Error("The main camera could not be determined [{}]", engine::Whereabouts(*this));
        return false;
    }
    myControl = GetObject().Find<zdControl>();
    if (!myControl) {
        engine::Log::Error("{} carries no kit control to follow with", GetObject().Path());
        return false;
    }
    if (!attach) {
        engine::Log::Warning("Configuration incomplete: {}", GetObject().Path());
        return false;
    }
    manager = myControl->GetManager();
    return manager != nullptr;
}

void zdFollowObject::OnEnabled() {
    if (!TakeParts()) {
        SetSwitchedOn(false);
        return;
    }
    // Farther off than any real place, so the first frame after enabling gets past the SAME_PLACE
    // test.
    lastPosition = engine::Vec2(std::numeric_limits<float>::lowest());
    zdFollowObjectSorter::Register(*this);
}

void zdFollowObject::OnDisabled() {
    zdFollowObjectSorter::Unregister(*this);
}

engine::Vec2 zdFollowObject::PlaceFor(engine::Vec3 worldPoint) const {
    const engine::Vec3 screen = mainCamera->WorldToScreen(worldPoint);
    const engine::Vec2 point = manager->ScreenToGui(engine::Vec2(screen));
    engine::Vec2 scale = engine::Vec2(myControl->GetTransform().LocalScale());
    // Besides working out the place, this writes the control's scale, which OnFrame thus refreshes
    // even when the place barely changes. With a fixed height of 720 and a camera 1440 pixels
    // high, constantScale gives 0.5; without it the factor is 1. In pixel-perfect mode the scale
    // stays as it is.
    if (!manager->PixelPerfectMode()) {
        // A fraction: a whole-number quotient would be 0 on any screen taller than the design.
        const float factor =
            constantScale ? static_cast<float>(manager->FixedHeight()) / static_cast<float>(mainCamera->PixelHeight())
                          : 1;
        myControl->GetTransform().SetLocalScale(engine::Vec3(factor));
        scale = engine::Vec2(factor);
    }
    // The offset shrinks with the control: at scale 0.5, MiddleCenter moves a control 100 wide by
    // 25, not 50.
    return point - AnchorOffset(anchor, myControl->Size()) * scale;
}

void zdFollowObject::OnFrame() {
    zdControl* control = myControl.Get();
    if (!control) return;
    if (!attach || !mainCamera || !manager) {
        // What it followed has gone.
        control->Hide();
        return;
    }
    const engine::Vec3 eye = mainCamera->GetTransform().Position();
    const engine::Vec3 target = attach->GetTransform().Position();
    const float distance = glm::distance(eye, target);
    if (distance > hideDistance) {
        // Out of range, the opacity alone changes: the control is neither moved nor hidden.
        control->SetOpacity(0);
        return;
    }
    // With a fade from 15 to 20, a distance of 18 gives 1 - 3 / 5 = 0.4. When both limits are
    // equal, whatever passed the test above takes the first branch, so there is no division by 0.
    control->SetOpacity(distance <= fadeDistance ? 1 : 1 - (distance - fadeDistance) / (hideDistance - fadeDistance));

    engine::Vec2 place = PlaceFor(target + offset);
    if (stickToScreenEdge) {
        const engine::Vec2 screen = manager->GetScreenSize();
        // The max is applied last, so a control wider than the screen sticks to the left edge.
        place.x = std::max(0.0f, std::min(place.x, screen.x - control->Width()));
        place.y = std::max(0.0f, std::min(place.y, screen.y - control->Height()));
    }
    if (glm::distance(place, lastPosition) <= SAME_PLACE) return;
    lastPosition = place;

    const engine::Vec3 forward = mainCamera->GetTransform().Forward();
    // A point behind the camera can also project onto the screen, so the side is tested: a
    // positive dot product means that the target lies in front.
    if (glm::dot(forward, engine::Normalized(target - eye)) > 0) {
        control->Show();
        control->SetRelativePosition(engine::Vec3(place, 0));
    } else {
        control->Hide();
    }
}

zdFollowObjectSorter& zdFollowObjectSorter::Instance() {
    Sorting& sorting = engine::Service<Sorting>();
    // The reference turns empty when the sorter's object is destroyed, and the next call then
    // makes a new one.
    if (!sorting.instance) {
        engine::Object& object = engine::Object::Create("Follow Object Sorter");
        sorting.instance = &object.Add<zdFollowObjectSorter>();
    }
    return *sorting.instance;
}

void zdFollowObjectSorter::Register(zdFollowObject& follow) {
    zdFollowObjectSorter& sorter = Instance();
    if (std::ranges::any_of(sorter.list, [&](const FollowSortRecord& record) { return record.follow == &follow; })) {
        return;
    }
    sorter.list.push_back({0, &follow, follow.GetObject().Find<zdControl>()});
}

void zdFollowObjectSorter::Unregister(zdFollowObject& follow) {
    zdFollowObjectSorter* sorter = engine::Service<Sorting>().instance.Get();
    if (!sorter) return;
    const auto found =
        std::ranges::find_if(sorter->list, [&](const FollowSortRecord& record) { return record.follow == &follow; });
    if (found != sorter->list.end()) sorter->list.erase(found);
}

void zdFollowObjectSorter::OnFrame() {
    // The pointers in sorted refer into list, so records are erased before a pointer is taken.
    // Clearing sorted in each frame also drops pointers that Register or Unregister may have made
    // stale by moving the records.
    std::erase_if(list, [](const FollowSortRecord& record) { return !record.follow || !record.control; });
    sorted.clear();
    int lowest = std::numeric_limits<int>::max();
    for (FollowSortRecord& record : list) {
        const zdFollowObject& follow = *record.follow;
        // One whose object or camera has gone is hidden, and takes no place in the order.
        if (!follow.attach || !follow.mainCamera) continue;
        const engine::Vec3 between =
            follow.attach->GetTransform().Position() - follow.mainCamera->GetTransform().Position();
        record.distance = glm::dot(between, between);
        lowest = std::min(lowest, record.control->ZOrder());
        // Farthest first; an insertion sort, because it is stable and needs no memory.
        const auto place = std::ranges::upper_bound(sorted, record.distance, std::greater<>(),
                                                    [](const FollowSortRecord* each) { return each->distance; });
        sorted.insert(place, &record);
    }
    // The controls get consecutive numbers from the lowest one found: orders 7, 4 and 9 become 4,
    // 5 and 6, with 4 for the farthest. With nothing to sort, lowest keeps its start value and
    // goes unused.
    for (size_t i = 0; i < sorted.size(); ++i) sorted[i]->control->SetZOrder(lowest + static_cast<int>(i));
}

void zdFollowObject3D::Describe(engine::TypeBuilder<zdFollowObject3D>& type) {
    type.Field("attachedTo", &zdFollowObject3D::attachedTo).Field("liveUpdate", &zdFollowObject3D::liveUpdate);
}

void zdFollowObject3D::OnEnabled() {
    control = GetObject().Find<zdControl>();
    // Takes over the other object's transform at once instead of waiting for the next frame.
    OnFrame();
}

void zdFollowObject3D::OnFrame() {
    zdControl* own = control.Get();
    if (!own) return;
    if (liveUpdate != lastLiveUpdateValue) {
        lastLiveUpdateValue = liveUpdate;
        if (liveUpdate) {
            // Must be read before the lines below move the control, or the place to go back to
            // would be lost.
            designTimePosition = own->RelativePosition();
        } else {
            own->SetRelativePosition(designTimePosition);
            own->GetTransform().SetLocalScale(engine::Vec3(1));
            own->GetTransform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
        }
        own->Invalidate();
    }
    if (!attachedTo) return;
    const engine::Transform& placement = attachedTo->GetTransform();
    own->GetTransform().SetPosition(placement.Position());
    own->GetTransform().SetRotation(placement.Rotation());
    own->GetTransform().SetLocalScale(placement.LocalScale());
}
