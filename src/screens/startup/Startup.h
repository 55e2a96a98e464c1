// Sees that the game's data package is on the device, fetching it where a store delivers it separately, and goes on to
// the intro or the main menu. If it is still here after a while, it shows the player what it found.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class UiText;
}

class SimpleIntroStartup;

class Startup : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Startup>& type);

    void OnFirstActivation() override;
    void OnAppFocus(bool focused) override;

private:
    void Initialize();
    /// Returns whether the game can go on without a download.
    bool CheckExpansionFiles();
    void AddToErrorText(const std::string& line);
    void Load();
    engine::Routine DisplayErrorText();

    /// Empty for no intro.
    std::string _introSceneName;
    engine::Ref<engine::UiText> _errorText;
    float _errorTimeout = 30;  // seconds
    engine::Ref<SimpleIntroStartup> _intro;
    bool _focused = true;
    bool _fetched = false;
};
