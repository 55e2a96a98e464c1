// Whether the screen may dim and lock while the player touches nothing, as Service<SleepTimeout>().
#pragma once

namespace engine {

class SleepTimeout {
public:
    void KeepScreenAwake(bool awake);
};

}  // namespace engine
