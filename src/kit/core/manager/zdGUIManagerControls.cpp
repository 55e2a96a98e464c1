// A manager's top-level controls and their order.
#include "kit/core/control/ControlFactory.h"
#include "kit/core/zdGUIManager.h"

using engine::Ref;

zdControl& zdGUIManager::AddControl(const engine::Type& controlType) {
    zdControl& control = CreateControlBelow(GetObject(), controlType, engine::Vec3(0));
    // The new control is already below this object, so it is left out of the search. With no
    // others the highest is -1 and it gets 0. The cap before adding keeps INT_MAX from
    // overflowing.
    control.SetZOrder(std::min(getMaxZOrder(control), INT_MAX - 1) + 1);
    return control;
}

void zdGUIManager::AddControl(zdControl& child) {
    child.GetObject().SetParent(&GetObject());
}

zdControl& zdGUIManager::AddPrefab(const engine::Object& prefab) {
    zdControl& control = CopyControlBelow(GetObject(), prefab);
    control.PerformLayout();
    BringToFront(control);
    return control;
}

int zdGUIManager::getMaxZOrder(const zdControl& except) const {
    int highest = -1;
    // The list is held in a variable of the loop because a temporary that is dereferenced there
    // could be released before the first pass.
    for (const auto topLevel = getTopLevelControls(); const Ref<zdControl>& control : *topLevel) {
        if (control != &except) highest = std::max(highest, control->ZOrder());
    }
    return highest;
}

void zdGUIManager::BringToFront(zdControl& control) {
    MoveAmongTopLevel(control.GetRootContainer(), true);
}

void zdGUIManager::SendToBack(zdControl& control) {
    MoveAmongTopLevel(control.GetRootContainer(), false);
}

// Renumbers all top-level controls without gaps. With A, B and C at 0, 4 and 9, bringing A to the
// front gives B 0, C 1 and A 2.
void zdGUIManager::MoveAmongTopLevel(zdControl& control, bool toFront) {
    const zdPooled<zdControlList> topLevel = getTopLevelControls();
    topLevel->Remove(&control);
    // Count is read after the removal, so it is the index just past the last remaining control.
    topLevel->Insert(toFront ? topLevel->Count() : 0, &control);
    for (int index = 0; index < topLevel->Count(); ++index) (*topLevel)[index]->SetZOrder(index);
    Invalidate();
}

zdPooled<zdControlList> zdGUIManager::getTopLevelControls() const {
    // Built anew and sorted on each call, so callers may reorder their copy freely.
    zdPooled<zdControlList> topLevel = zdControl::ActiveInstances().Where(
        [this](const Ref<zdControl>& control) { return control && control->IsTopLevelControl(*this); });
    topLevel->Sort();
    return topLevel;
}

zdPooled<zdControlList> zdGUIManager::GetAllControls() const {
    zdPooled<zdControlList> all = zdControlList::Obtain();
    for (zdControl* control : GetObject().FindAllBelow<zdControl>()) all->Add(control);
    return all;
}

void zdGUIManager::updateRenderOrder(const zdControlList& topLevel) {
    int order = 0;
    for (const Ref<zdControl>& control : topLevel) control->setRenderOrder(order);
}

void zdGUIManager::invalidateAllControls() {
    for (const auto all = GetAllControls(); const Ref<zdControl>& control : *all) control->Invalidate();
    updateRenderOrder(*getTopLevelControls());
}
