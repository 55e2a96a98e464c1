// Shows a row of images one after another, round and round.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class UiImage;
}

class VisibilityAlternator : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<VisibilityAlternator>& type);

    const std::vector<engine::Ref<engine::UiImage>>& Controls() const { return _controls; }

    void OnFirstActivation() override;
    void OnFrame() override;

private:
    void ShowCurrent() const;

    float _duration = 0.75f;  // seconds for each
    std::vector<engine::Ref<engine::UiImage>> _controls;
    float _counter = 0;
    std::size_t _index = 0;
};
