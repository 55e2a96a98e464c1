// Scales its object, once, by how much wider or narrower the screen is than the shape that the game is drawn for.
#pragma once

#include "engine/scene/Component.h"

class Resizer : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Resizer>& type);

    void OnFirstActivation() override;

private:
    bool _disableWidth = false;
    bool _disableHeight = false;
    bool _disableDepth = false;
};
