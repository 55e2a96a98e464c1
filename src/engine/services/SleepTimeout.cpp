#include "engine/services/SleepTimeout.h"

#include <SDL.h>

namespace engine {

void SleepTimeout::KeepScreenAwake(bool awake) {
    // Both do nothing while there is no window.
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace engine
