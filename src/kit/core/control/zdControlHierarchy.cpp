// A control's parent, its children and their order.
#include <algorithm>

#include "engine/core/Log.h"
#include "kit/core/control/ControlFactory.h"
#include "kit/core/helpers/ScopedFlag.h"
#include "kit/core/zdGUIManager.h"

using engine::Object;
using engine::Ref;

namespace {

using Addresses = zdList<const zdControl*>;

/// The controls of a list by their addresses, sorted to be searched by halves, for a screen's children are many.
/// Objects are destroyed between frames, so no other control takes an address while the children are refreshed.
zdPooled<Addresses> AddressesOf(const zdControlList& list) {
    zdPooled<Addresses> addresses = Addresses::Obtain(list.Count());
    for (const Ref<zdControl>& control : list) addresses->Add(control.Get());
    std::sort(addresses->begin(), addresses->end());
    return addresses;
}

bool Holds(const Addresses& addresses, const zdControl* control) {
    return std::binary_search(addresses.begin(), addresses.end(), control);
}

bool SameOrder(const zdControlList& one, const zdControlList& other) {
    return std::ranges::equal(one, other, {}, &Ref<zdControl>::Get, &Ref<zdControl>::Get);
}

}  // namespace

zdControl& zdControl::AddControl(const engine::Type& controlType) {
    zdControl& child = CreateControlBelow(GetObject(), controlType, {size * PixelsToUnits() / 2.0f, 0});
    // As neither a number nor a file order applies to a control made in code, -1 makes AddControl
    // put it at the end.
    child.zindex = -1;
    AddControl(child);
    return child;
}

zdControl& zdControl::AddPrefab(const Object& prefab) {
    zdControl& child = CopyControlBelow(GetObject(), prefab);
    // The copy may carry numbers that were given among other siblings. A file order left on it
    // would be compared with those of its new siblings.
    child.zindex = child.fileOrder = -1;
    AddControl(child);
    return child;
}

// Takes the child from its former parent, joins it to the list and the object tree, finds its
// place in the order and only then tells the listeners. A child that is already in the list is
// merely put in order and announced again.
void zdControl::AddControl(zdControl& child) {
    if (child.parent && child.parent != this) {
        child.parent->RemoveControl(child);
        child.fileOrder = -1;
    }
    const bool isNew = !controls.Contains(&child);
    if (isNew) {
        controls.Add(&child);
        // The object is moved only if it hangs elsewhere, as a control made by the factory is
        // already below this one.
        if (child.GetObject().Parent() != &GetObject()) child.GetObject().SetParent(&GetObject());
        child.cachedManager = cachedManager;
        Adopt(child);
    }

    // A child without a number goes to the end. A new one that still has its file order goes
    // between its siblings by that, and otherwise the z-index it brings decides.
    if (child.zindex == -1 || child.zindex == INT_MAX) {
        MoveChild(child, INT_MAX);
    } else if (isNew && child.fileOrder >= 0) {
        SortIntoChildren(child);
    } else {
        controls.Sort();
    }
    // Makes FindAll build its map anew. It is counted before the handlers run, since they may
    // already ask for it.
    ++childListsGeneration;
    OnControlAdded(child);
    child.Invalidate();
}

void zdControl::Adopt(zdControl& child) {
    child.parent = this;
    child.cachedParentTransform = &GetObject();
}

/// Its siblings may have been renumbered while it was inactive, so its own number no longer tells where it belongs.
void zdControl::SortIntoChildren(zdControl& child) {
    // With siblings of file orders 0, 2 and 3, a child of file order 1 takes the index of the
    // second, and those behind it move up by one. Siblings placed by SetControlIndex have file
    // order -1 and are never chosen as the next one.
    const Ref<zdControl> next = controls.FirstOrDefault(
        [&](const Ref<zdControl>& sibling) { return sibling && sibling->fileOrder > child.fileOrder; });
    if (next) {
        MoveChild(child, controls.IndexOf(next));
        return;
    }
    child.zindex = std::max(child.zindex, child.fileOrder);
    controls.Sort();
}

void zdControl::RemoveControl(zdControl& child) {
    if (isDisposing) return;
    // Cleared before the listeners are told, so they see the child without this parent. Its object
    // is not moved in the tree.
    if (child.parent == this) child.parent = nullptr;
    if (!controls.Remove(&child)) return;
    ++childListsGeneration;

    OnControlRemoved(child);
    child.Invalidate();
    Invalidate();
}

void zdControl::OnControlAdded(zdControl& child) {
    Invalidate();
    ControlAdded.Raise(*this, child);
    Signal("OnControlAdded", child);
}

void zdControl::OnControlRemoved(zdControl& child) {
    Invalidate();
    ControlRemoved.Raise(*this, child);
    Signal("OnControlRemoved", child);
}

// Brings the list into line with the child objects: it adopts and announces new controls,
// announces those that have gone, and then rebuilds the list and its numbers. Inactive objects
// count as gone.
void zdControl::updateControlHierarchy(bool force) {
    const int childCount = static_cast<int>(GetObject().Children().size());
    // Unforced, only the number of child objects is compared, so exchanging one for another or
    // switching one off goes unnoticed. The flag stops handlers that call Find from starting a
    // second refresh inside this one.
    if (refreshingChildren || (!force && childCount == cachedChildCount)) return;
    cachedChildCount = childCount;

    const zdPooled<zdControlList> present = zdControlList::Obtain(childCount);
    for (const Object* object : GetObject().Children()) {
        if (zdControl* child = object->IsActive() ? object->Find<zdControl>() : nullptr) present->Add(child);
    }

    // A copy, because the handlers called below may change the list itself.
    const zdPooled<zdControlList> previous = controls.Clone();
    const zdPooled<Addresses> wasThere = AddressesOf(*previous);
    const zdPooled<Addresses> isThere = AddressesOf(*present);
    {
        const ScopedFlag refreshing(refreshingChildren);
        for (const Ref<zdControl>& child : *present) {
            if (Holds(*wasThere, child.Get())) continue;
            Adopt(*child);
            OnControlAdded(*child);
            child->updateControlHierarchy();
        }
        for (const Ref<zdControl>& child : *previous) {
            if (!child || Holds(*isThere, child.Get())) continue;
            OnControlRemoved(*child);
            // A handler may already have given the child to another parent, which must then stay.
            if (child->parent == this) child->parent = nullptr;
        }
    }

    // What the handlers added meanwhile stays.
    for (const Ref<zdControl>& child : controls) {
        if (child && !Holds(*wasThere, child.Get()) && !Holds(*isThere, child.Get())) present->Add(child);
    }
    controls.Clear();
    controls.AddRange(*present);
    RebuildControlOrder();
    // Compared with the list from before the refresh, since RebuildControlOrder notices only what
    // its own sorting changes.
    if (!SameOrder(*previous, controls)) ++childListsGeneration;
}

zdControl* zdControl::Find(std::string_view name, const engine::Type& type) {
    const auto matches = [&](const Ref<zdControl>& control) {
        return control && control->GetObject().Name() == name && control->GetType().IsKindOf(type);
    };
    if (matches(this)) return this;

    // Forced, because an equal count of objects does not prove that they are the same ones.
    updateControlHierarchy(true);
    zdControl* found = controls.FirstOrDefault(matches).Get();
    if (found) return found;
    // All direct children have been tried by now, so a child wins over a grandchild of the same
    // name. The loop cannot be left early, hence the test of found.
    ForEachChild([&](zdControl& child) {
        if (!found) found = child.Find(name, type);
    });
    return found;
}

// Hands out the same map until the object tree or the child lists have changed. Callers share
// ownership, so a map they hold outlives its replacement here.
std::shared_ptr<const zdControl::ControlsByName> zdControl::FindAll() {
    FoundByName& kept = foundByName;
    if (kept.controls && kept.objects == Object::TreeGeneration() && kept.childLists == childListsGeneration) {
        return kept.controls;
    }
    auto found = std::make_shared<ControlsByName>();
    found->emplace(GetObject().Name(), this);
    AddDescendants(*found);
    // Taken after the walk, whose refreshing may have found children that had come or gone.
    kept = {Object::TreeGeneration(), childListsGeneration, std::move(found)};
    return kept.controls;
}

/// In Find's order: the children, each refreshed as Find refreshes it, before any of their own children.
void zdControl::AddDescendants(ControlsByName& found) {
    updateControlHierarchy(true);
    for (const Ref<zdControl>& child : controls) {
        // The first control to claim a name keeps it, which gives the same answer as Find.
        if (child) found.try_emplace(child->GetObject().Name(), child);
    }
    ForEachChild([&](zdControl& child) { child.AddDescendants(found); });
}

zdControl& zdControl::GetRootContainer() {
    return parent ? parent->GetRootContainer() : *this;
}

bool zdControl::Contains(const zdControl* child) const {
    return child && GetObject().Contains(child->GetObject());
}

bool zdControl::IsTopLevelControl(const zdGUIManager& manager) const {
    return !parent && cachedManager == &manager;
}

zdGUIManager* zdControl::GetManager() const {
    // An inactive control gets only what it already knows and does not search.
    if (cachedManager || !GetObject().IsActiveInScene()) return cachedManager.Get();

    cachedManager =
        parent && parent->cachedManager ? parent->cachedManager.Get() : GetObject().FindAbove<zdGUIManager>();
    // The first active manager is a stopgap and is not remembered, so a control that is put below
    // a manager later still finds its own.
    return cachedManager ? cachedManager.Get() : zdGUIManager::ActiveManagers().FirstOrDefault().Get();
}

engine::Camera* zdControl::GetCamera() const {
    if (const zdGUIManager* manager = GetManager()) return manager->RenderCamera();
    engine::Log::Error("The Manager hosting this control could not be determined");
    return nullptr;
}

// Negative numbers sort behind all others and equal to each other: 3 against -1 gives -1, so 3
// comes first.
int zdControl::CompareTo(const zdControl& other) const {
    if (zindex < 0 || other.zindex < 0) return (zindex < 0) - (other.zindex < 0);
    return (zindex > other.zindex) - (zindex < other.zindex);
}

void zdControl::SetZOrder(int value) {
    if (value == zindex) return;
    if (parent) {
        parent->SetControlIndex(*this, value);
    } else {
        zindex = std::max(-1, value);
    }
    OnZOrderChanged();
}

void zdControl::OnZOrderChanged() {
    ZOrderChanged.Raise(*this, zindex);
    Invalidate();
}

void zdControl::SetControlIndex(zdControl& child, int zorder) {
    // Once placed by hand, a child no longer takes part in the order of the file.
    child.fileOrder = -1;
    MoveChild(child, zorder);
}

void zdControl::MoveChild(zdControl& child, int zorder) {
    if (zorder < 0) zorder = INT_MAX;
    // Sorted first, so that the index counts in the true order. The child is taken out before the
    // count is read: among four children, INT_MAX inserts at 3.
    controls.Sort();
    controls.Remove(&child);
    controls.Insert(std::min(zorder, controls.Count()), &child);
    // RenumberChildren therefore reports this child only if it ends up elsewhere than asked. A
    // request for 1 among four stays silent there and is left to the caller, as SetZOrder does,
    // while INT_MAX turns into 3 and is reported.
    child.zindex = zorder;
    ++childListsGeneration;
    RenumberChildren();
}

void zdControl::RebuildControlOrder() {
    const zdPooled<zdControlList> before = controls.Clone();
    controls.Sort();
    if (!SameOrder(*before, controls)) ++childListsGeneration;
    RenumberChildren();
}

/// All numbers are in place before anyone is told, because a handler may well sort the list by them.
void zdControl::RenumberChildren() {
    // The changed children are gathered in a list of their own, because their handlers may alter
    // the child list.
    const zdPooled<zdControlList> renumbered = zdControlList::Obtain();
    for (int index = 0; index < controls.Count(); ++index) {
        zdControl* child = controls[index].Get();
        if (child && std::exchange(child->zindex, index) != index) renumbered->Add(child);
    }
    for (const Ref<zdControl>& child : *renumbered) child->OnZOrderChanged();
}

void zdControl::BringToFront() {
    if (parent) {
        parent->SetControlIndex(*this, INT_MAX);
    } else if (zdGUIManager* manager = GetManager()) {
        manager->BringToFront(*this);
    }
    Invalidate();
}

void zdControl::SendToBack() {
    if (parent) {
        parent->SetControlIndex(*this, 0);
    } else if (zdGUIManager* manager = GetManager()) {
        manager->SendToBack(*this);
    }
    Invalidate();
}

// Numbers the control before its children, and each child's whole branch before the next child.
// Starting from 0, a parent gets 1, its first child 2, that one's child 3 and the second child 4.
// OnTabKeyPressed uses the result to settle equal tab indexes.
void zdControl::setRenderOrder(int& order) {
    renderOrder = ++order;
    for (const Ref<zdControl>& child : controls) {
        if (child) child->setRenderOrder(order);
    }
}
