// Decides which music track comes next.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/EnumNames.h"

/// The looped styles go on for ever; the others play each track once.
enum class EPlaybackStyle { NONE, SEQUENCE, LOOPED_SEQUENCE, RANDOM, LOOPED_RANDOM };

inline engine::EnumNames NamesOf(EPlaybackStyle) {
    return {"NONE", "SEQUENCE", "LOOPED_SEQUENCE", "RANDOM", "LOOPED_RANDOM"};
}

class Playlist {
public:
    Playlist() = default;
    Playlist(EPlaybackStyle style, int trackCount) : _style(style), _trackCount(trackCount) {}

    /// The index of the next track; none when the music is over.
    std::optional<int> Next();

private:
    std::optional<int> NextRandom();
    int NextLoopedRandom();
    int FirstUnplayedFrom(int index) const;

    EPlaybackStyle _style = EPlaybackStyle::NONE;
    int _trackCount = 0;
    int _next = 0;
    std::vector<int> _played;
    bool _ended = false;
};
