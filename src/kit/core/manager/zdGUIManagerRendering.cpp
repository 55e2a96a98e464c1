// When and how a manager turns its controls into a mesh.
#include "engine/render/Camera.h"
#include "kit/core/render/zdBatcher.h"
#include "kit/core/render/zdChecksumUtil.h"
#include "kit/core/render/zdMaterialCache.h"
#include "kit/core/render/zdMeshOutput.h"
#include "kit/core/render/zdRenderGroup.h"
#include "kit/core/zdGUIManager.h"
#include "kit/text/fonts/zdFontManager.h"

using engine::Ref;
using engine::Vec2;

namespace {

// One pair of events for all managers; the handler learns from its argument which one is
// rendering.
struct RenderEvents {
    zdGUIManager::RenderCallback before, after;
};

}  // namespace

zdGUIManager::RenderCallback& zdGUIManager::BeforeRender() {
    return engine::Service<RenderEvents>().before;
}

zdGUIManager::RenderCallback& zdGUIManager::AfterRender() {
    return engine::Service<RenderEvents>().after;
}

void zdGUIManager::InvalidateAll() {
    for (const Ref<zdGUIManager>& manager : ActiveManagers()) manager->Invalidate();
}

void zdGUIManager::RefreshAll(bool force) {
    // Works on a clone because rendering raises callbacks, which could change the list of
    // managers.
    for (const auto managers = ActiveManagers().Clone(); const Ref<zdGUIManager>& manager : *managers) {
        if (!manager->output) continue;
        manager->invalidateAllControls();
        // Without force nothing is drawn here, and the controls wait for a later pass.
        if (force) manager->Render();
    }
}

// Asks for a full redraw. InvalidatePlacement is the cheaper way for a control that only moved,
// since it leaves the last pass usable.
void zdGUIManager::Invalidate() {
    DistrustLastPass();
    MarkDirty();
}

void zdGUIManager::InvalidatePlacement(zdControl& control) {
    batcher->NoteMove(control);
    MarkDirty();
}

void zdGUIManager::DistrustLastPass() {
    batcher->Distrust();
}

void zdGUIManager::MarkDirty() {
    // The render settings are updated only on the change from clean to dirty, so repeated calls
    // before the next pass cost little.
    if (!std::exchange(isDirty, true)) updateRenderSettings();
}

void zdGUIManager::ResumeRendering() {
    // Suspensions nest: at a count of 2 the first call only lowers it, and the second reaches 0
    // and invalidates. Calls beyond that do nothing.
    if (suspendCount > 0 && --suspendCount == 0) Invalidate();
}

void zdGUIManager::OnFrame() {
    EnabledManagers().Sort();
    if (!renderCamera) {
        HidePicture();
        return;
    }
    initialize();

    const int childCount = static_cast<int>(GetObject().Children().size());
    if (std::exchange(cachedChildCount, childCount) != childCount) Invalidate();

    if (const Vec2 size = GetScreenSize(); size != cachedScreenSize) onResolutionChanged(cachedScreenSize, size);

    // The design screen stays the same when the window is resized or the camera zooms, but the hit rectangles do not.
    const std::pair view(Vec2(renderCamera->PixelWidth(), renderCamera->PixelHeight()), renderCamera->ViewProjection());
    if (std::exchange(cachedView, view) != view) invalidateAllControls();
}

void zdGUIManager::OnLateFrame() {
    initialize();
    // The first manager in the list renders for all of them, so the work is done once a frame.
    if (ActiveManagers().FirstOrDefault() == this) RenderDirtyManagers();
}

void zdGUIManager::RenderDirtyManagers() {
    zdFontManager::RebuildDynamicFonts();

    for (const auto managers = ActiveManagers().Clone(); const Ref<zdGUIManager>& manager : *managers) {
        if (!manager->isDirty || manager->suspendCount > 0) continue;
        // Cleared before rendering, so that an Invalidate during the pass survives and leads to
        // another pass.
        manager->isDirty = manager->abortRendering = false;
        manager->Render();
    }

    // All screens draw their materials from one cache, so when one needs new ones, all must take theirs again.
    if (!ActiveManagers().Any([](const Ref<zdGUIManager>& manager) { return manager->hasNewDrawCalls; })) return;
    zdMaterialCache::Reset();
    for (const Ref<zdGUIManager>& manager : ActiveManagers()) manager->updateDrawCalls();
}

// AfterRender is raised even when the pass throws, so the two events stay paired. The
// half-finished pass is distrusted so that later moves are not applied to it.
void zdGUIManager::Render() {
    if (!output) return;
    ++framesRendered;
    BeforeRender().Raise(*this);
    try {
        RunPass();
    } catch (...) {
        DistrustLastPass();
        AfterRender().Raise(*this);
        throw;
    }
    AfterRender().Raise(*this);
}

void zdGUIManager::RunPass() {
    if (!renderCamera || !IsSwitchedOn()) {
        HidePicture();
        totalDrawCalls = totalTriangles = 0;
        return;
    }
    output->SetShown(true);

    const std::uint32_t moveCount = GetTransform().MoveCount();
    // When the manager itself has moved or a stop was requested, moving single controls is not
    // enough and everything is drawn again.
    if (std::exchange(moveCountOfLastPass, moveCount) != moveCount || abortRendering) DistrustLastPass();
    // If the noted moves could be applied to the existing mesh, the pass ends here. The totals
    // stay valid and no materials are assigned again.
    if (batcher->ApplyMoves(*output)) return;

    totalDrawCalls = totalTriangles = 0;
    hasNewDrawCalls = true;
    if (!DrawAllControls()) {
        // Without clearing the flag the next pass would stop too. Invalidate makes the manager
        // dirty again, and the mesh presented earlier stays in use meanwhile.
        abortRendering = false;
        Invalidate();
        return;
    }

    output->Present(batcher->DrawCalls(), generateNormals);
    totalDrawCalls = static_cast<int>(batcher->DrawCalls().size());
    // Three indices make one triangle, so 300 indices add 100.
    for (const auto& drawCall : batcher->DrawCalls()) totalTriangles += drawCall->Triangles.Count() / 3;
    if (totalDrawCalls > 0) updateRenderSettings();
}

/// Returns false when the pass was told to stop.
bool zdGUIManager::DrawAllControls() {
    // Only the groups that this pass reaches show themselves again.
    const auto groupsBefore = batcher->RenderGroups().Clone();
    zdRenderGroup::SetShown(*groupsBefore, false);

    batcher->Begin({.mergesMaterials = mergeMaterials});
    const zdPooled<zdControlList> topLevel = getTopLevelControls();
    // The render order has to be set before the controls are drawn.
    updateRenderOrder(*topLevel);
    for (const Ref<zdControl>& control : *topLevel) {
        if (!abortRendering) batcher->Draw(*control, zdChecksumUtil::START_VALUE, 1);
    }
    // Reached after a stop as well, so each Begin has its End; the remaining controls are merely
    // skipped.
    batcher->End();

    // A stopped pass presents nothing new, so the groups hidden above are shown again to go with
    // the old mesh.
    if (abortRendering) zdRenderGroup::SetShown(*groupsBefore, true);
    return !abortRendering;
}

void zdGUIManager::HidePicture() {
    if (output) output->SetShown(false);
    zdRenderGroup::SetShown(batcher->RenderGroups(), false);
    // Comes last because the groups to hide are read from the batcher.
    batcher->Clear();
}

void zdGUIManager::updateDrawCalls() {
    // Cleared even without an output, or the shared cache would be reset again every frame.
    hasNewDrawCalls = false;
    if (!output) return;
    int queue = output->AssignMaterials(renderQueueBase);
    for (const Ref<zdRenderGroup>& group : batcher->RenderGroups()) {
        if (group) group->UpdateRenderQueue(queue);
    }
}

const zdControlList& zdGUIManager::ControlsRendered() const {
    return batcher->ControlsRendered();
}

const zdList<int>& zdGUIManager::DrawCallStartIndices() const {
    return batcher->DrawCallIndices();
}

// Valid numbers run from 0 to one below the count, so with three draw calls 3 throws. The buffer
// still belongs to the batcher, so the reference should not be kept beyond the next pass.
const zdRenderData& zdGUIManager::GetDrawCallBuffer(int drawCallNumber) const {
    const auto drawCalls = batcher->DrawCalls();
    if (drawCallNumber < 0 || drawCallNumber >= std::ssize(drawCalls)) throw std::out_of_range("index");
    return *drawCalls[drawCallNumber];
}
