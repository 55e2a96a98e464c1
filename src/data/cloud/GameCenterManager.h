// Keeps the object of the games service's components alive across scenes.
#pragma once

#include "engine/scene/Object.h"

class GameCenterManager : public engine::Component {
public:
    void OnFirstActivation() override { GetObject().KeepAcrossScenes(); }
};
