// A title-bar strip that drags its parent control with the pointer, as a window is moved, and leaves it on whole
// pixels when let go.
#pragma once

#include "kit/core/zdControl.h"

class zdDragHandle : public zdControl {
public:
    static void Describe(engine::TypeBuilder<zdDragHandle>& type);

    void OnMouseDown(zdMouseEventArgs& args) override;
    void OnMouseMove(zdMouseEventArgs& args) override;
    void OnMouseUp(zdMouseEventArgs& args) override;
    void OnFirstActivation() override;

private:
    engine::Vec3 lastPosition{0};  // the world point under the pointer at the last step
};
