// Where a video player would go. The game has no video, so it never plays.
#pragma once

#include "engine/scene/Component.h"

class PlayVideo : public engine::Component {
public:
    void UpdateScaling() {}
    void Play() {}
    void Pause() {}
    void Stop() {}
    bool IsPlaying() const { return false; }
};
