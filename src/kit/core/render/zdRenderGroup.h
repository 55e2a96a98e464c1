// Takes the control on its object, with all its descendants, out of the screen's mesh and into a mesh of its own, which
// is rebuilt only when something in or above it has changed. It is drawn over the rest of its screen.
//
// In `Shader` mode the outermost clipping control cuts its children exactly at its edges. That control needs a
// background, because a group's first draw call is never clipped.
#pragma once

#include <cstdint>
#include <memory>

#include "kit/core/zdControl.h"

class zdBatcher;
class zdMeshOutput;
struct zdShaderClip;

enum class zdClippingMethod { Software, Shader };

inline engine::EnumNames NamesOf(zdClippingMethod) {
    return {"Software", "Shader"};
}

class zdRenderGroup : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<zdRenderGroup>& type);

    zdRenderGroup();
    ~zdRenderGroup() override;

    /// The first enabled group that is attached to the control or, unless told otherwise, lies above it.
    static zdRenderGroup* GetRenderGroupForControl(const zdControl& control, bool directlyAttachedOnly = false);
    /// Has every group that holds the control rebuilt.
    static void InvalidateGroupForControl(const zdControl& control);

    zdClippingMethod ClipType() const { return clipType; }
    void SetClipType(zdClippingMethod value);

    /// Shows the control's subtree and adds its hit zones to those of the pass that reached it.
    /// The checksum and the opacity are those of whatever lies above the control.
    void Render(zdControl& control, zdBatcher& outer, std::uint32_t checksum, float opacity);
    /// Gives its draw calls, and those of the groups inside it, the next render queues.
    void UpdateRenderQueue(int& renderQueueBase);
    /// Shows or hides the last pictures of the groups that a batcher reached, and of the groups inside those.
    static void SetShown(const zdList<engine::Ref<zdRenderGroup>>& groups, bool shown);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void Rebuild(zdControl& control);
    void SetShown(bool shown);
    zdShaderClip GetShaderClip() const;

    zdClippingMethod clipType = zdClippingMethod::Software;
    engine::Ref<zdControl> attachedControl;
    std::unique_ptr<zdBatcher> batcher;
    std::unique_ptr<zdMeshOutput> output;
    bool isDirty = true;
    // What lay above it when it was last rebuilt.
    std::uint32_t outerChecksum = 0;
    float outerOpacity = 0;
};
