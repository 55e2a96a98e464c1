// Something that puts a picture on the screen while it is live: a camera, or a canvas of the standard interface.
// Views are drawn from the lowest depth to the highest, and those of one depth in the order in which they were enabled.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class DrawList;

class View : public Component {
public:
    static void Describe(TypeBuilder<View>& type);

    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }

    /// Begins the list and fills it. Must not change the scene.
    virtual void Compose(DrawList& list) = 0;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    float _depth = 0;
};

}  // namespace engine
