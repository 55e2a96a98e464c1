// Keeps its object upright with its front towards the main camera, so that a flat thing is never seen edge on.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class FaceCamera final : public Component {
public:
    void OnLateFrame() override;
};

}  // namespace engine
