// A button that stands for one game setup. Its click makes that setup the session's and fills the difficulty panel.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/UiButton.h"
#include "screens/common/Wrapped.h"

class GameSetup;
class MenuControl;

class GamePanelButton : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<GamePanelButton>& type);

    void OnFirstActivation() override;

    engine::UiButton* Button() const { return button.Get(); }
    void SetButton(engine::UiButton* value) { button = value; }
    const std::shared_ptr<GameSetup>& GetGameSetup() const { return gameSetup; }
    void SetGameSetup(std::shared_ptr<GameSetup> value) { gameSetup = std::move(value); }
    std::string GameModeTitle() const;
    /// "<br>" in the title breaks the line there.
    void SetGameModeTitle(const std::string& title);
    std::string GameModeSprite() const;
    void SetGameModeSprite(const std::string& sprite);

protected:
    engine::Ref<MenuControl> menuControl;
    engine::Ref<engine::UiButton> button;
    engine::Ref<Wrapped> gameModeTitleLabel;
    engine::Ref<engine::UiImage> gameModeImage;
    std::shared_ptr<GameSetup> gameSetup;
};
