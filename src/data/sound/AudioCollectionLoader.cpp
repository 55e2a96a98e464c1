/*
 * Passes the collection to the sound manager on creation, ahead of the first activation that
 * destroys this component. The manager must therefore exist by then; without a manager or a
 * collection nothing is handed over.
 */
#include "data/sound/AudioCollectionLoader.h"

#include "data/sound/SoundManager.h"
#include "engine/reflection/Reflection.h"

void AudioCollectionLoader::Describe(engine::TypeBuilder<AudioCollectionLoader>& type) {
    type.Field("_audioCollection", &AudioCollectionLoader::_audioCollection)
        .Field("_playbackStyle", &AudioCollectionLoader::_playbackStyle)
        .Field("_musicAutoPlay", &AudioCollectionLoader::_musicAutoPlay);
}

void AudioCollectionLoader::OnCreated() {
    const auto manager = SoundManager::Instance();
    if (manager && _audioCollection) manager->LoadAudioCollection(_audioCollection, _playbackStyle, _musicAutoPlay);
}
