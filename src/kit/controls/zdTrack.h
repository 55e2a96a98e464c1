// The straight track along which the slider, the progress bar and the scrollbar take a value from the pointer.
#pragma once

#include <optional>

#include "kit/core/zdControl.h"

namespace zdTrack {

/// A point given in pixels from the control's upper-left corner, with y down, in the world.
engine::Vec3 PointOf(const zdControl& control, engine::Vec2 pixels);

/// Where on the track from `start` to `end` the pointer's ray, moved by `grab`, meets the control's plane: 0 at the
/// start and 1 at the end, held to the track. None when the ray misses the plane or the track has no length.
std::optional<float> FractionAt(const zdControl& control, engine::Vec3 start, engine::Vec3 end, const engine::Ray& ray,
                                engine::Vec3 grab = engine::Vec3(0));

}  // namespace zdTrack
