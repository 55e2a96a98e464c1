// Brightens (gamma above 1) or darkens the picture of the camera on its object.
#pragma once

#include "engine/scene/Component.h"

class GammaCorrectionEffect : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<GammaCorrectionEffect>& type);

    void OnEnabled() override { Apply(gamma); }
    void OnLateFrame() override { Apply(gamma); }
    void OnDisabled() override { Apply(1); }

    float gamma = 1;

private:
    void Apply(float value) const;
};
