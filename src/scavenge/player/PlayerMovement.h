// Walks and runs the parent by the stick and turns it by the turn panel.
#pragma once

#include "engine/scene/Component.h"

class PlayerMovement : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PlayerMovement>& type);

    /// Walking speed only, and whether bumped props are pushed.
    void EnableLimitedMove(bool enableSpeedLimit, bool enablePush);
    /// No motion and no turning while blocked.
    void Block(bool block);
    void EnableGameCameraController(bool enable);
};
