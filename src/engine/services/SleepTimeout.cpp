#include "engine/services/SleepTimeout.h"

#include <SDL.h>

namespace engine {

void SleepTimeout::KeepScreenAwake(bool awake) {
    _keepsAwake = awake;
    // Both do nothing while there is no window.
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace engine
