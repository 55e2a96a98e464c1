// Whether the screen may dim and lock while the player touches nothing, as Service<SleepTimeout>().
#pragma once

namespace engine {

class SleepTimeout {
public:
    bool KeepsScreenAwake() const { return _keepsAwake; }
    void KeepScreenAwake(bool awake);

private:
    bool _keepsAwake = false;
};

}  // namespace engine
