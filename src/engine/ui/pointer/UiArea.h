// An invisible rectangle that pointers strike, for an object whose other components handle them.
#pragma once

#include "engine/scene/Inspection.h"
#include "engine/ui/UiElement.h"

namespace engine {

class UiArea : public UiElement, public ITapTarget {
public:
    bool BlocksPointer() const override { return true; }
    std::optional<Rect> GetTapArea() override;
};

}  // namespace engine
