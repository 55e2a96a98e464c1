// Stands for the package that would build a house from rooms along a flow. The game has no such package: a scene that
// carries this builds nothing, and places the level data's ready-made house when the setup names no flow.
#pragma once

#include "engine/scene/Component.h"

class HouseGenerator : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<HouseGenerator>& type);
};
