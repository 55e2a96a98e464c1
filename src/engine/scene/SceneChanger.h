// Carries out, at the end of a frame, the scene loads that Scene was asked for.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/content/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

class SceneChanger {
public:
    void Request(std::string_view name) { _requested = name; }
    std::shared_ptr<SceneLoad> RequestInBackground(std::string_view name);

    void Update();

    const std::string& ActiveName() const { return _activeName; }

    Event<const std::string&> Loaded;

private:
    void UpdateBackgroundLoad();
    void Replace(const std::string& name, const Node& entries);

    std::string _activeName;
    std::optional<std::string> _requested;
    std::shared_ptr<SceneLoad> _background;
    std::optional<Node> _backgroundEntries;
};

}  // namespace engine
