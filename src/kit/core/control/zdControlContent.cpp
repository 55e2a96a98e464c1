// How a control comes out of a content file. An author gives one rectangle; the size, the local position and the
// margins, which must agree with each other, all follow from it.
#include <algorithm>

#include "engine/content/ContentReader.h"
#include "kit/core/control/AnchorLayout.h"
#include "kit/core/zdGUIManager.h"

using engine::Object;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;
using zdPivotExtensions::TransformToUpperLeft;
using enum zdAnchorStyle;

namespace {

/// What a template is laid out against until a copy of it is put on a screen.
const Vec2 TEMPLATE_SCREEN_SIZE{1920, 1080};

/// The rectangle that a control's own is measured in. It is worked out from the objects alone, since no control has
/// joined its parent or found its manager yet.
struct Surroundings {
    Vec2 size = TEMPLATE_SCREEN_SIZE;
    Vec3 upperLeft{0};  // pixels from the parent object's origin, y up
    float pixelsToUnits = 2 / TEMPLATE_SCREEN_SIZE.y;

    void Put(const zdControl& control, const Rect& rect) const {
        engine::Transform& transform = control.GetTransform();
        const Vec3 origin = upperLeft + Vec3(rect.x, -rect.y, 0) - TransformToUpperLeft(control.Pivot(), rect.Size());
        transform.SetLocalPosition({Vec2(origin) * pixelsToUnits, transform.LocalPosition().z});
    }

    Rect RectOf(const zdControl& control) const {
        const Vec3 corner = control.GetTransform().LocalPosition() / pixelsToUnits +
                            TransformToUpperLeft(control.Pivot(), control.Size()) - upperLeft;
        return {corner.x, -corner.y, control.Width(), control.Height()};
    }
};

Surroundings SurroundingsOf(const Object& object, Vec2 (zdGUIManager::*screenSize)() const) {
    Surroundings surroundings;
    const zdGUIManager* manager = object.FindAbove<zdGUIManager>();
    if (manager) surroundings.pixelsToUnits = manager->PixelsToUnits();

    if (const zdControl* container = object.Parent() ? object.Parent()->Find<zdControl>() : nullptr) {
        surroundings.size = container->Size();
        surroundings.upperLeft = TransformToUpperLeft(container->Pivot(), container->Size());
    } else if (manager) {
        surroundings.size = (manager->*screenSize)();
        surroundings.upperLeft = TransformToUpperLeft(zdPivotPoint::MiddleCenter, surroundings.size);
    }
    return surroundings;
}

}  // namespace

bool zdControl::ReadShorthand(std::string_view key, const engine::Node& objectEntry) {
    if (key != "rect" && key != "anchor") return false;

    if (const engine::Node* anchor = objectEntry.Find("anchor")) engine::ContentReader().Read(*anchor, anchorStyle);
    if (key == "anchor") return true;

    const engine::Node& node = objectEntry["rect"];
    const Object* above = GetObject().Parent();
    if (above && !above->Find<IZDControlHost>()) {
        node.Fail("a control must be a direct child of another control or of a zdGUIManager");
    }

    const Rect rect = node.AsRect();
    const Surroundings surroundings = SurroundingsOf(GetObject(), &zdGUIManager::GetDesignSize);
    size = rect.Size();
    surroundings.Put(*this, rect);
    if (!layout) layout = std::make_unique<AnchorLayout>();
    layout->margins.emplace().Record(anchorStyle, rect, surroundings.size);
    return true;
}

void zdControl::OnLoaded() {
    if (anchorStyle == None && layout) anchorStyle = layout->AnchorStyle();
    if (anchorStyle == None) anchorStyle = Top | Left;
    if (!layout) layout = std::make_unique<AnchorLayout>();
    layout->Attach(this);

    const Object* above = GetObject().Parent();
    if (!above || !above->Find<IZDControlHost>()) return;

    parent = above->Find<zdControl>();
    if (zindex == INT_MAX) {
        const auto& siblings = above->Children();
        zindex = fileOrder = static_cast<int>(std::ranges::find(siblings, &GetObject()) - siblings.begin());
    }
    TakeAuthoredPlace();
}

/// The margins decide where there are any, so a copy of a template settles into whatever it was put in.
void zdControl::TakeAuthoredPlace() {
    const Surroundings surroundings = SurroundingsOf(GetObject(), &zdGUIManager::GetScreenSize);
    const Rect current = surroundings.RectOf(*this);
    if (!layout->margins) {
        layout->margins.emplace().Record(anchorStyle, current, surroundings.size);
        return;
    }
    const Rect rect = layout->margins->Place(anchorStyle, current, surroundings.size);
    size = rect.Size();
    surroundings.Put(*this, rect);
}
