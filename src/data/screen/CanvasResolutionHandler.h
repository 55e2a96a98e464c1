// On very wide screens, makes each scene's canvas scale with the screen's height, so that nothing is cut off.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class CanvasResolutionHandler : public engine::Component {
public:
    /// From this ratio of width to height on, the canvas follows the width (0) or the height (1) this much.
    struct RatioCanvasMatch {
        static void Describe(engine::TypeBuilder<RatioCanvasMatch>& type);

        float ratio = 0;
        float match = 0;
    };

    static void Describe(engine::TypeBuilder<CanvasResolutionHandler>& type);

    void OnCreated() override;

private:
    void OnSceneLoaded(const std::string& scene);

    std::vector<RatioCanvasMatch> _ratioCanvasMatch{{2.05f, 1}, {2.0f, 0.95f}, {1.99f, 0.93f}};  // widest first
    std::vector<std::string> _sceneNames{"startup", "simple_intro", "loading", "conclusion"};    // are left alone
};
