/*
 * Hands the clip and source classes to the reflection registry in one call.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/Reflection.h"

namespace engine {

void RegisterAudioTypes() {
    Register<AudioClip, AudioSource>();
}

}  // namespace engine
