// Leads the tutorial house stage by stage.
#pragma once

#include "engine/scene/Component.h"

class GameFlow;

class ScavengeTutorialDriver : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ScavengeTutorialDriver>& type);

    void SetGameFlow(GameFlow* flow);
};
