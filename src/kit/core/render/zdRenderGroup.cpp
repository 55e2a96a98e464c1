/*
 * Draws a control's subtree into a mesh of its own and keeps it between passes. Enabled groups sit
 * in one shared list, which the static lookup and invalidation walk. A pass that reaches the
 * control calls Render, which rebuilds through the group's batcher only when needed and hands the
 * draw calls to the output. UpdateRenderQueue then numbers those calls and sets their shader clip.
 * Hiding and numbering both recurse through the groups that the batcher met.
 */
#include "kit/core/render/zdRenderGroup.h"

#include "kit/core/render/zdBatcher.h"
#include "kit/core/render/zdMeshOutput.h"
#include "kit/core/zdGUIManager.h"

using engine::Ref;
using engine::Vec2;

namespace {

struct EnabledGroups {
    std::vector<Ref<zdRenderGroup>> list;
};

std::vector<Ref<zdRenderGroup>>& ActiveInstances() {
    return engine::Service<EnabledGroups>().list;
}

// A scale of 0 cancels the position and leaves 2 everywhere, outside the -1 to 1 onto which
// GetShaderClip maps a region.
const zdShaderClip CLIP_EVERYTHING{.scale = Vec2(0), .offset = Vec2(2)};

}  // namespace

void zdRenderGroup::Describe(engine::TypeBuilder<zdRenderGroup>& type) {
    type.Field("clipType", &zdRenderGroup::clipType)
        .Property("ClipType", &zdRenderGroup::ClipType, &zdRenderGroup::SetClipType);
}

zdRenderGroup::zdRenderGroup() : batcher(std::make_unique<zdBatcher>()) {}
// Defined here because the header only declares the batcher and output classes, and unique_ptr
// needs them complete to delete them.
zdRenderGroup::~zdRenderGroup() = default;

zdRenderGroup* zdRenderGroup::GetRenderGroupForControl(const zdControl& control, bool directlyAttachedOnly) {
    for (const Ref<zdRenderGroup>& group : ActiveInstances()) {
        if (group->attachedControl == &control) return group.Get();
        if (!directlyAttachedOnly && group->GetObject().Contains(control.GetObject())) return group.Get();
    }
    return nullptr;
}

void zdRenderGroup::InvalidateGroupForControl(const zdControl& control) {
    for (const Ref<zdRenderGroup>& group : ActiveInstances()) {
        if (group->GetObject().Contains(control.GetObject())) group->isDirty = true;
    }
}

void zdRenderGroup::SetClipType(zdClippingMethod value) {
    // The exchange stores the new value and returns the old one, so setting the same mode again
    // invalidates nothing.
    if (std::exchange(clipType, value) != value && attachedControl) attachedControl->Invalidate();
}

void zdRenderGroup::OnEnabled() {
    ActiveInstances().push_back(this);
    // OnDisabled cleared the batcher, so a matching checksum and opacity must not pass for a
    // usable picture.
    isDirty = true;
    if (!output) output = std::make_unique<zdMeshOutput>(GetObject());
    attachedControl = GetObject().Find<zdControl>();
    if (attachedControl) attachedControl->Invalidate();
}

void zdRenderGroup::OnDisabled() {
    std::erase(ActiveInstances(), this);
    // SetShown finds the inner groups through the batcher, so it has to run before Clear.
    SetShown(false);
    batcher->Clear();
    if (attachedControl) attachedControl->Invalidate();
}

void zdRenderGroup::OnDestroyed() {
    if (output) output->Detach();
    zdGUIManager::InvalidateAll();
}

void zdRenderGroup::Render(zdControl& control, zdBatcher& outer, std::uint32_t checksum, float opacity) {
    if (isDirty || checksum != outerChecksum || opacity != outerOpacity) {
        outerChecksum = checksum;
        outerOpacity = opacity;
        Rebuild(control);
    }
    SetShown(true);
    if (!batcher->DrawCalls().empty()) outer.AddHitZones(*batcher);
}

void zdRenderGroup::Rebuild(zdControl& control) {
    // Stays raised until the output has the new mesh, so a rebuild cut short by an exception is
    // tried again. The output must exist by now; OnEnabled makes it.
    isDirty = true;
    batcher->Begin({.group = this, .clipsInShader = clipType == zdClippingMethod::Shader});
    batcher->Draw(control, outerChecksum, outerOpacity);
    batcher->End();
    output->Present(batcher->DrawCalls(), false);
    // A rebuild that gave no draw calls leaves the group dirty, and the next Render tries again.
    isDirty = batcher->DrawCalls().empty();
}

void zdRenderGroup::SetShown(const zdList<Ref<zdRenderGroup>>& groups, bool shown) {
    for (const Ref<zdRenderGroup>& group : groups) {
        if (group) group->SetShown(shown);
    }
}

void zdRenderGroup::SetShown(bool shown) {
    if (output) output->SetShown(shown && !batcher->DrawCalls().empty());
    SetShown(batcher->RenderGroups(), shown);
}

void zdRenderGroup::UpdateRenderQueue(int& renderQueueBase) {
    // Each draw call moves the counter on by one and takes that queue, so the counter ends at the last one taken.
    if (output) renderQueueBase = output->AssignMaterials(renderQueueBase + 1, GetShaderClip()) - 1;
    // Inner groups come after this one's calls: from a counter of 10, two calls take 11 and 12,
    // and the first inner group starts at 13.
    for (const Ref<zdRenderGroup>& inner : batcher->RenderGroups()) {
        if (inner) inner->UpdateRenderQueue(renderQueueBase);
    }
}

zdShaderClip zdRenderGroup::GetShaderClip() const {
    const std::optional<zdBatcher::ClipRegionInfo>& region = batcher->ShaderClipRegion();
    if (!region || !attachedControl) return {};
    // No region means no clipping, but an empty one hides everything, and leaving here also avoids
    // dividing by zero below.
    if (region->Size.x == 0 || region->Size.y == 0) return CLIP_EVERYTHING;

    const Vec2 center = zdPivotExtensions::TransformToCenter(attachedControl->Pivot(), attachedControl->Size());
    // With a width of 200 pixels, 0.01 units per pixel and a centre plus offset of 100, x gets
    // scale -1 and offset 1: the edges at 0 and 2 units give 1 and -1, the middle 0.
    return {.scale = -2.0f / (region->Size * attachedControl->PixelsToUnits()),
            .offset = (center + region->Offset) / region->Size * 2.0f};
}
