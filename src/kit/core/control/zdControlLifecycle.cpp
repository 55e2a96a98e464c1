// A control from its creation to its destruction.
#include "kit/core/control/AnchorLayout.h"
#include "kit/core/zdGUIManager.h"

using engine::Object;
using engine::Vec3;

namespace {

struct EnabledControls {
    zdControlList list;
};

}  // namespace

zdControl::zdControl() = default;
zdControl::~zdControl() = default;

const zdControlList& zdControl::ActiveInstances() {
    return engine::Service<EnabledControls>().list;
}

void zdControl::OnCreated() {
    if (anchorStyle == zdAnchorStyle::None && layout) anchorStyle = layout->AnchorStyle();
    FindOrAddCollider();
}

void zdControl::OnEnabled() {
    cachedManager = nullptr;
    cachedChildCount = 0;
    cachedParentTransform = nullptr;
    cachedPosition = Vec3(0);
    cachedRotation = engine::Quat();
    cachedScale = Vec3(1);

    engine::Service<EnabledControls>().list.Add(this);
    initializeControl();
    Localize();
    OnIsEnabledChanged();
}

void zdControl::initializeControl() {
    const Object* above = GetObject().Parent();
    if (!above || !above->Find<IZDControlHost>()) return;

    if (zdControl* container = above->Find<zdControl>()) container->AddControl(*this);
    if (renderOrder == -1) renderOrder = zindex;
    updateCollider();
    ensureLayoutExists();
    layout->Attach(this);
    Invalidate();
    // Taken now, while the scene is made, so that a control first shown later (a blink, a bubble) does not allocate
    // in the middle of a quiet frame. One that draws with several buffers keeps its own.
    if (!renderData && !AsMultiRender()) renderData = zdRenderData::Obtain();
    isControlInitialized = true;
}

IZDMultiRender* zdControl::AsMultiRender() {
    if (!multiRender) multiRender = dynamic_cast<IZDMultiRender*>(this);
    return *multiRender;
}

void zdControl::OnFrame() {
    const Object& object = GetObject();
    if (!isControlInitialized) initializeControl();
    if (object.Parent() != cachedParentTransform) FollowNewParent();
    if (std::ssize(object.Children()) != cachedChildCount) updateControlHierarchy();
    if (object.GetTransform().HasChanged()) FollowTransform();
}

void zdControl::FollowNewParent() {
    cachedParentTransform = GetObject().Parent();
    // The margins are about to be measured against the parent, which may not have noticed the change yet.
    if (parent && &parent->GetObject() != cachedParentTransform) parent->RemoveControl(*this);
    if (!parent && cachedParentTransform) parent = cachedParentTransform->Find<zdControl>();

    cachedManager = nullptr;
    GetManager();
    ResetLayout(false, true);
}

void zdControl::FollowTransform() {
    engine::Transform& transform = GetTransform();
    Change(cachedScale, transform.LocalScale());
    if (cachedPosition != transform.LocalPosition()) {
        cachedPosition = transform.LocalPosition();
        OnPositionChanged();
    }
    Change(cachedRotation, transform.LocalRotation());
    transform.SetHasChanged(false);

    // An object above it that is no control may have moved, and nothing else would tell the manager.
    zdGUIManager* manager = parent ? nullptr : GetManager();
    if (manager && GetObject().Parent() != &manager->GetObject()) manager->DistrustLastPass();
}

void zdControl::OnLateFrame() {
    if (layout && layout->HasPendingLayoutRequest()) layout->PerformLayout();
}

void zdControl::OnDisabled() {
    engine::Service<EnabledControls>().list.Remove(this);
    isControlInitialized = false;
    try {
        Invalidate();
        if (HasFocus()) zdGUIManager::SetFocus(nullptr);
        if (zdGUIManager::GetModalControl() == this) zdGUIManager::PopModal();
        OnIsEnabledChanged();
    } catch (const std::exception&) {
        // Controls are disabled while their scene is taken apart, when listeners may have lost what they refer to.
    }
}

void zdControl::OnDestroyed() {
    isDisposing = true;
    isControlInitialized = false;
    RemoveAllEventHandlers();
    if (zdGUIManager::GetModalControl() == this) zdGUIManager::PopModal();
    layout = nullptr;
    LeaveParent();

    ForEachChild([](zdControl& child) {
        child.layout = nullptr;
        child.parent = nullptr;
    });
    controls.Clear();
    ++childListsGeneration;
    renderData = nullptr;
    if (cachedManager) cachedManager->Invalidate();
    cachedManager = nullptr;
}

void zdControl::LeaveParent() {
    if (parent && !parent->isDisposing && !parent->IsDoomed() && parent->controls.Remove(this)) {
        ++childListsGeneration;
        --parent->cachedChildCount;
        parent->OnControlRemoved(*this);
    }
    parent = nullptr;
}

void zdControl::OnAppQuit() {
    shutdownInProgress = true;
    RemoveAllEventHandlers();
}
