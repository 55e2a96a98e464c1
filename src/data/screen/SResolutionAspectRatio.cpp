/*
 * Exposes the authored values of one screen shape and answers whether a given size is among its
 * supported resolutions.
 */
#include "data/screen/SResolutionAspectRatio.h"

#include "engine/reflection/Reflection.h"

// Holds the default values, so it is disabled and has ratio 0. ResolutionHandler starts its search
// from it, and the disabled flag is how a search without a match is recognised.
const SResolutionAspectRatio SResolutionAspectRatio::EMPTY;

void SResolutionAspectRatio::Describe(engine::TypeBuilder<SResolutionAspectRatio>& type) {
    type.Field("_enabled", &SResolutionAspectRatio::_enabled)
        .Field("_aspectRatio", &SResolutionAspectRatio::_aspectRatio)
        .Field("_localResolutionFactor", &SResolutionAspectRatio::_localResolutionFactor)
        .Field("_cursorOffset", &SResolutionAspectRatio::_cursorOffset)
        .Field("_camFov", &SResolutionAspectRatio::_camFov)
        .Field("_supportedResolutions", &SResolutionAspectRatio::_supportedResolutions)
        .Property("Enabled", &SResolutionAspectRatio::Enabled)
        .Property("AspectRatio", &SResolutionAspectRatio::AspectRatio)
        .Property("LocalResolutionFactor", &SResolutionAspectRatio::LocalResolutionFactor)
        .Property("CamFov", &SResolutionAspectRatio::CamFov);
}

bool SResolutionAspectRatio::FindResolution(float width, float height) const {
    // Sizes are stored as floats, hence Near instead of an exact comparison. Width and height must
    // both fit the same entry, and an empty list matches nothing.
    return std::ranges::any_of(_supportedResolutions, [=](engine::Vec2 size) {
        return engine::Near(size.x, width) && engine::Near(size.y, height);
    });
}
