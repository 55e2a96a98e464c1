/*
 * Hands out track indices one at a time according to the playback style, remembering the position
 * for the sequences and the tracks already played for the random styles.
 */
#include "data/sound/Playlist.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"

std::optional<int> Playlist::Next() {
    if (_ended || _trackCount == 0) return std::nullopt;
    switch (_style) {
        // The end is noted along with the last track: of three tracks the calls give 0, 1, 2 and
        // then none.
        case EPlaybackStyle::SEQUENCE: _ended = _next + 1 == _trackCount; return _next++;
        case EPlaybackStyle::LOOPED_SEQUENCE: return std::exchange(_next, (_next + 1) % _trackCount);
        case EPlaybackStyle::RANDOM: return NextRandom();
        case EPlaybackStyle::LOOPED_RANDOM: return NextLoopedRandom();
        default: return std::nullopt;
    }
}

// The check for a finished list must come before the search, which would find no unplayed track
// and never return.
std::optional<int> Playlist::NextRandom() {
    const int drawn = engine::Random::Int(0, _trackCount);
    _ended = std::ssize(_played) == _trackCount;
    if (_ended) return std::nullopt;
    return _played.emplace_back(FirstUnplayedFrom(drawn));
}

// A single track is answered at once, since after its first playing the search would have nothing
// left to find. With three tracks, the third clears the list and is then its only entry, so the
// next draw falls on one of the other two.
int Playlist::NextLoopedRandom() {
    if (_trackCount == 1) return 0;
    const int track = FirstUnplayedFrom(engine::Random::Int(0, _trackCount));
    // The last track of a round counts as played in the next, so none comes twice in a row.
    if (std::ssize(_played) >= _trackCount - 1) _played.clear();
    return _played.emplace_back(track);
}

// Steps upwards and wraps round: of four tracks with 2 and 3 played, a start at 2 gives 0. At
// least one track must be unplayed.
int Playlist::FirstUnplayedFrom(int index) const {
    while (std::ranges::find(_played, index) != _played.end()) index = (index + 1) % _trackCount;
    return index;
}
