// Hands its scene's sounds to the sound manager, and then removes itself.
#pragma once

#include <memory>

#include "data/sound/Playlist.h"
#include "engine/scene/Component.h"

class AudioCollection;

class AudioCollectionLoader : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AudioCollectionLoader>& type);

    void OnCreated() override;
    void OnFirstActivation() override { Destroy(); }

private:
    std::shared_ptr<AudioCollection> _audioCollection;
    EPlaybackStyle _playbackStyle = EPlaybackStyle::SEQUENCE;
    bool _musicAutoPlay = true;
};
