/*
 * Describes one sound for reflection and draws the random factors that make repeated playings
 * differ. The sound manager multiplies the volume factor with the base volume and its own volume.
 */
#include "data/sound/AudioEntry.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/reflection/Reflection.h"

void AudioEntry::Describe(engine::TypeBuilder<AudioEntry>& type) {
    type.Field("_clip", &AudioEntry::_clip)
        .Field("_group", &AudioEntry::_group)
        .Field("_baseVolume", &AudioEntry::_baseVolume)
        .Field("_volumeVariation", &AudioEntry::_volumeVariation)
        .Field("_pitchVariation", &AudioEntry::_pitchVariation)
        .Property("Name", &AudioEntry::Name);
}

std::string AudioEntry::Name() const {
    return _clip ? _clip->Name() : std::string();
}

// A variation of 0.2 draws between 0.8 and 1.2; a variation of 0 leaves the factor at 1.
float AudioEntry::GetRandomisedVolume() const {
    return engine::Random::Float(1 - _volumeVariation, 1 + _volumeVariation);
}

float AudioEntry::GetRandomisedPitch() const {
    return engine::Random::Float(1 - _pitchVariation, 1 + _pitchVariation);
}
