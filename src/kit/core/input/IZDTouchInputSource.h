// Where an input manager gets its touches from, and the component by which content offers it another source than the
// touch screen.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "kit/core/zdEventArgs.h"

class IZDTouchInputSource {
public:
    virtual ~IZDTouchInputSource() = default;

    /// Called once a frame, before the touches are read.
    virtual void Update() = 0;
    virtual const std::vector<zdTouchInfo>& Touches() const = 0;

    int TouchCount() const { return static_cast<int>(Touches().size()); }
    zdTouchInfo GetTouch(int index) const { return Touches().at(index); }
};

/// Belongs on the input manager's object. Of those that are switched on and have a source, the highest priority wins.
class zdTouchInputSourceComponent : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<zdTouchInputSourceComponent>& type);

    /// May be none.
    virtual std::shared_ptr<IZDTouchInputSource> Source() = 0;

    int Priority = 0;
};
