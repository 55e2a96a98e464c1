// One sound of an audio collection: a clip, how loud it is, and how much each playing may differ from the last.
#pragma once

#include <memory>
#include <string>

#include "engine/content/Asset.h"

namespace engine {
class AudioClip;
}

class AudioEntry {
public:
    static void Describe(engine::TypeBuilder<AudioEntry>& type);

    const std::shared_ptr<engine::AudioClip>& Clip() const { return _clip; }
    /// The clip's name; empty without a clip.
    std::string Name() const;
    const std::string& Group() const { return _group; }
    void SetGroup(std::string group) { _group = std::move(group); }

    float BaseVolume() const { return _baseVolume; }
    float VolumeVariation() const { return _volumeVariation; }
    float PitchVariation() const { return _pitchVariation; }

    /// Factors within the variation of 1, drawn anew each time.
    float GetRandomisedVolume() const;
    float GetRandomisedPitch() const;

private:
    std::shared_ptr<engine::AudioClip> _clip;
    std::string _group;
    float _baseVolume = 1;
    float _volumeVariation = 0;
    float _pitchVariation = 0;
};
