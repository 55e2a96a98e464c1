// The focus and the modal stack, which all screens share, and the search for the control under a point.
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "kit/core/render/zdBatcher.h"
#include "kit/core/zdGUIManager.h"

using engine::Ref;
using engine::Vec2;

namespace {

// The callback may be empty; PopModal checks before calling it.
struct ModalControlReference {
    Ref<zdControl> control;
    zdGUIManager::ModalPoppedCallback callback;
};

struct Attention {
    Ref<zdControl> activeControl;
    std::vector<ModalControlReference> modalControlStack;
};

/// Without the entries on top whose controls are gone.
std::vector<ModalControlReference>& ModalStack() {
    // Only the top is cleared. An entry further down whose control is gone stays until it reaches
    // the top, and is then dropped without its callback being called.
    auto& stack = engine::Service<Attention>().modalControlStack;
    while (!stack.empty() && !stack.back().control) stack.pop_back();
    return stack;
}

/// A control followed by its ancestors.
zdPooled<zdControlList> ChainOf(zdControl* control) {
    // Null gives an empty chain, so SetFocus needs no special case for having no previous or no
    // new control.
    zdPooled<zdControlList> chain = zdControlList::Obtain();
    for (; control; control = control->Parent()) chain->Add(control);
    return chain;
}

// Climbs to the root: a point that any ancestor clips away does not count, even if it lies inside
// the control.
bool IsInsideAllClipRegions(const zdControl* control, engine::Vec3 point) {
    return !control || (control->IsInsideClipRegion(point) && IsInsideAllClipRegions(control->Parent(), point));
}

bool IsHitBy(const zdControl& control, const engine::Ray& ray, float maxDistance) {
    engine::BoxCollider* collider = control.CachedCollider();
    if (!collider || !control.IsInteractive() || !control.IsEnabled()) return false;
    const auto hit = collider->Raycast(ray, maxDistance);
    return hit && IsInsideAllClipRegions(&control, hit->point);
}

}  // namespace

zdControl* zdGUIManager::ActiveControl() {
    return engine::Service<Attention>().activeControl.Get();
}

// Null clears the focus. Ancestors common to both controls hear nothing: moving from A to B inside
// the same panel tells A and B, but not the panel.
void zdGUIManager::SetFocus(zdControl* control) {
    zdControl* previous = ActiveControl();
    if (control == previous || (control && !control->CanFocus())) return;
    // Set before the events are raised, so a handler that asks for the active control gets the new
    // one.
    engine::Service<Attention>().activeControl = control;

    const auto args = std::make_shared<zdFocusEventArgs>(control, previous);
    // Both chains are taken before any handler runs, so a handler that moves controls about does
    // not change who is told.
    const zdPooled<zdControlList> left = ChainOf(previous), entered = ChainOf(control);
    for (const Ref<zdControl>& link : *left) {
        if (!entered->Contains(link)) link->OnLeaveFocus(*args);
    }
    if (previous) previous->OnLostFocus(*args);
    for (const Ref<zdControl>& link : *entered) {
        if (!left->Contains(link)) link->OnEnterFocus(*args);
    }
    if (control) control->OnGotFocus(*args);
}

bool zdGUIManager::HasFocus(const zdControl* control) {
    return control && control == ActiveControl();
}

bool zdGUIManager::ContainsFocus(const zdControl* control) {
    // For null this answers whether nothing has the focus.
    return control ? control->Contains(ActiveControl()) : !ActiveControl();
}

void zdGUIManager::PushModal(zdControl* control, ModalPoppedCallback callback) {
    if (!control) throw std::invalid_argument("Cannot call PushModal() with a null reference");
    ModalStack().push_back({control, std::move(callback)});
}

void zdGUIManager::PopModal() {
    auto& stack = ModalStack();
    if (stack.empty()) throw std::logic_error("Modal stack is empty");
    // The entry is taken off before its callback runs, so the callback can push or pop modals
    // itself. ModalStack has just dropped dead entries, so the control still exists.
    const ModalControlReference top = std::move(stack.back());
    stack.pop_back();
    if (top.callback) top.callback(*top.control);
}

zdControl* zdGUIManager::GetModalControl() {
    const auto& stack = ModalStack();
    return stack.empty() ? nullptr : stack.back().control.Get();
}

zdControl* zdGUIManager::HitTestAll(Vec2 screenPosition) {
    zdControl* best = nullptr;
    float bestDepth = ZD_NOWHERE;
    for (const Ref<zdGUIManager>& manager : ActiveManagers()) {
        // Only a hit raises bestDepth, so a higher camera that hits nothing leaves the lower ones
        // in play. At equal depth the later manager in the list wins.
        if (!manager->renderCamera || manager->renderCamera->Depth() < bestDepth) continue;
        if (zdControl* hit = manager->HitTest(screenPosition)) {
            best = hit;
            bestDepth = manager->renderCamera->Depth();
        }
    }
    return best;
}

zdControl* zdGUIManager::HitTest(Vec2 screenPosition) const {
    const engine::Camera* camera = RenderCamera();
    if (!camera) return nullptr;

    const zdControl* modal = GetModalControl();
    // Both lists are read with the same index below, so with differing counts a rectangle could be
    // matched to the wrong control.
    if (batcher->Occluders().Count() != ControlsRendered().Count()) {
        engine::Log::Warning("Occluder count does not match control count");
        return nullptr;
    }
    // The rectangles count y from the top and the screen position from the bottom: at a height of
    // 600, y 100 becomes 500.
    const Vec2 fromTop(screenPosition.x, camera->PixelHeight() - screenPosition.y);
    const engine::Rect* occluders = batcher->Occluders().Items();
    // Backwards, so that among overlapping controls the one rendered last is found first.
    for (int index = batcher->Occluders().Count() - 1; index >= 0; --index) {
        if (!occluders[index].Contains(fromTop)) continue;
        zdControl* control = ControlsRendered()[index].Get();
        // While a modal control is up, controls outside it are passed over and the search goes on
        // beneath them.
        if (!control || (modal && !modal->Contains(control))) continue;
        if (IsHitBy(*control, camera->RayThrough(screenPosition), camera->FarClip() - camera->NearClip()))
            return control;
    }
    return nullptr;
}
