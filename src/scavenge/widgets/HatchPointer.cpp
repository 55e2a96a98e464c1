#include "scavenge/widgets/HatchPointer.h"

#include <algorithm>
#include <cmath>

#include "data/GlobalTools.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "scavenge/run/Shelter.h"

using namespace engine;

namespace {

/// How far round a panel the badge's middle keeps, as a share of the margin: beyond the reach of its tip's point,
/// which stands out past the badge towards the hatch, whichever way that lies.
constexpr float CLEARANCE = 1.15f;
constexpr float STEP_OUT = 1;  // pixels past a panel's edge, which still counts as on it
constexpr int PASSES = 4;      // panels that the badge may be moved off in turn

/// Where on the edge of `inside` the line from its middle towards `direction` comes out.
Vec2 OnEdge(const Rect& inside, Vec2 direction) {
    const Vec2 middle = inside.Center();
    const Vec2 half = inside.Size() / 2.0f;
    const float along = std::min(direction.x != 0 ? half.x / std::abs(direction.x) : INFINITY,
                                 direction.y != 0 ? half.y / std::abs(direction.y) : INFINITY);
    return middle + direction * along;
}

Vec2 ClampInto(const Rect& inside, Vec2 point) {
    return glm::clamp(point, inside.Min(), inside.Max());
}

/// The nearest place out of `panel` along one of the axes, kept within `inside`.
Vec2 OffPanel(const Rect& panel, const Rect& inside, Vec2 point) {
    Vec2 best = point;
    float nearest = INFINITY;
    for (const Vec2& out : {Vec2{panel.x - STEP_OUT, point.y}, Vec2{panel.Max().x + STEP_OUT, point.y},
                            Vec2{point.x, panel.y - STEP_OUT}, Vec2{point.x, panel.Max().y + STEP_OUT}}) {
        const Vec2 kept = ClampInto(inside, out);
        if (panel.Contains(kept)) continue;
        if (const float away = glm::distance(kept, point); away < nearest) {
            nearest = away;
            best = kept;
        }
    }
    return best;
}

Rect Grown(const Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

}  // namespace

void HatchPointer::Describe(TypeBuilder<HatchPointer>& type) {
    type.Field("_badge", &HatchPointer::_badge)
        .Field("_tip", &HatchPointer::_tip)
        .Field("_keepClearOf", &HatchPointer::_keepClearOf)
        .Field("_margin", &HatchPointer::_margin);
}

std::optional<Vec2> HatchPointer::Place(Vec3 hatch, Vec2 screen, float margin, const std::vector<Rect>& keepClear) {
    const Rect inside = Rect::Between(Vec2(margin), screen - Vec2(margin));
    const Vec2 seen{hatch.x, hatch.y};
    const auto covered = [&keepClear](Vec2 point) {
        return std::ranges::any_of(keepClear, [point](const Rect& panel) { return panel.Contains(point); });
    };
    // Anywhere on the screen the hatch is in sight, even in the band along the edge where the badge would sit: a
    // badge there would only cover it.
    const bool ahead = hatch.z > 0;
    if (ahead && Rect::Between(Vec2(0), screen).Contains(seen) && !covered(seen)) return std::nullopt;

    // Under a panel the badge goes beside it; off the screen, to the edge towards the hatch. Behind the camera the
    // projection is mirrored through the middle.
    Vec2 place = seen;
    if (!ahead || !inside.Contains(seen)) {
        Vec2 direction = (seen - inside.Center()) * (ahead ? 1.0f : -1.0f);
        if (glm::length(direction) < 1) direction = {0, -1};
        place = OnEdge(inside, glm::normalize(direction));
    }
    for (int pass = 0; pass < PASSES; ++pass) {
        bool moved = false;
        for (const Rect& panel : keepClear) {
            const Rect around = Grown(panel, margin * CLEARANCE);
            if (!around.Contains(place)) continue;
            place = OffPanel(around, inside, place);
            moved = true;
        }
        if (!moved) break;
    }
    return place;
}

void HatchPointer::Hide() {
    if (_badge) _badge->GetObject().SetActive(false);
}

void HatchPointer::OnFirstActivation() {
    _panels.reserve(_keepClearOf.size());
}

void HatchPointer::OnLateFrame() {
    Shelter* shelter = GlobalTools::GetShelter();
    const Object* arrow = shelter ? shelter->Guider() : nullptr;
    const Camera* camera = Camera::Main();
    const std::optional<UiPlacement> screen = Canvas::PlacementOf(GetObject());
    if (!_badge || !arrow || !arrow->IsActiveInScene() || !camera || !screen) return Hide();

    const Rect area = screen->Around(screen->local);
    _panels.clear();
    for (const Ref<Object>& panel : _keepClearOf) {
        if (!panel || !panel->IsActiveInScene()) continue;
        if (const std::optional<UiPlacement> placed = Canvas::PlacementOf(*panel)) {
            const Rect box = placed->Around(placed->local);
            _panels.push_back({box.x - area.x, box.y - area.y, box.width, box.height});
        }
    }
    // The hatch itself on the floor, not the arrow that floats over it: seen from above at a slant, the arrow leaves
    // the screen's edge well before the hatch does.
    Vec3 hatch = camera->WorldToScreen(shelter->GetObject().GetTransform().Position());
    hatch.x -= area.x;
    hatch.y -= area.y;
    const std::optional<Vec2> place = Place(hatch, area.Size(), _margin * screen->canvasScale, _panels);
    if (!place) return Hide();

    _badge->GetObject().SetActive(true);
    _badge->SetAnchors(Vec2(0), Vec2(0));
    _badge->SetAnchoredPosition(*place / screen->canvasScale);
    if (_tip) {
        const Vec2 towards = (Vec2{hatch.x, hatch.y} - *place) * (hatch.z > 0 ? 1.0f : -1.0f);
        _tip->SetLocalAngles({0, 0, glm::degrees(std::atan2(towards.y, towards.x)) - 90});
    }
}
