// How the controls that follow the pointer find it: along a straight track, for the slider, the progress bar and the
// scrollbar, or on a plane, for the drag and resize handles.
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

/// Where the pointer's ray meets the plane through `point`; the ray's origin when it misses.
engine::Vec3 PointerOnPlane(const engine::Ray& ray, engine::Vec3 normal, engine::Vec3 point);

/// Towards the viewer of the control's camera.
engine::Vec3 CameraBackward(const zdControl& control);

/// To the nearest multiple of a step above 0.
engine::Vec3 Snap(engine::Vec3 point, float step);

}  // namespace zdTrack
