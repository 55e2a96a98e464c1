// The touches of the touch screen, or of whatever the engine lets stand in for it.
#pragma once

#include "engine/core/Service.h"
#include "kit/core/input/IZDTouchInputSource.h"

class zdMobileTouchInputSource final : public IZDTouchInputSource {
public:
    static std::shared_ptr<zdMobileTouchInputSource> Instance() {
        auto& instance = engine::Service<std::shared_ptr<zdMobileTouchInputSource>>();
        if (!instance) instance = std::make_shared<zdMobileTouchInputSource>();
        return instance;
    }

    void Update() override {
        activeTouches.clear();
        for (const engine::Touch& touch : engine::Input::Touches()) activeTouches.emplace_back(touch);
    }

    const std::vector<zdTouchInfo>& Touches() const override { return activeTouches; }

private:
    std::vector<zdTouchInfo> activeTouches;
};
