/*
 * Finds the menu and the button on first activation and sends each click to the menu, with this
 * button as the choice. Title and picture are not stored here but read from and written to the
 * label and the image.
 */
#include "screens/menu/GamePanelButton.h"

#include "data/setups/GameSetup.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/UiButton.h"
#include "screens/common/Wrapped.h"
#include "screens/menu/MenuControl.h"

using namespace engine;

void GamePanelButton::Describe(TypeBuilder<GamePanelButton>& type) {
    type.Field("menuControl", &GamePanelButton::menuControl)
        .Field("button", &GamePanelButton::button)
        .Field("gameModeTitleLabel", &GamePanelButton::gameModeTitleLabel)
        .Field("gameModeImage", &GamePanelButton::gameModeImage)
        .Field("gameSetup", &GamePanelButton::gameSetup)
        .Property("GameModeTitle", &GamePanelButton::GameModeTitle, &GamePanelButton::SetGameModeTitle)
        .Property("GameModeSprite", &GamePanelButton::GameModeSprite, &GamePanelButton::SetGameModeSprite);
}

void GamePanelButton::OnFirstActivation() {
    // A reference that is already set wins; the search covers inactive objects too, as the menu
    // may be switched off at this moment.
    if (!menuControl) menuControl = Scene::Find<MenuControl>(Search::IncludeInactive);
    if (!button) button = GetObject().Find<UiButton>();
    if (!menuControl || !button) return;
    // Added by code, so it dies with this component; the scene's own listeners stay.
    button->Clicked.Add(this, [this] {
        // Passes the button and not its setup, so a slot that is filled anew needs no new handler.
        if (menuControl) menuControl->SelectGameType(this);
    });
}

std::string GamePanelButton::GameModeTitle() const {
    return gameModeTitleLabel ? gameModeTitleLabel->Text() : "";
}

void GamePanelButton::SetGameModeTitle(const std::string& title) {
    // "Day<br>One" becomes two lines; GameModeTitle reads the label, so it gives back the line
    // break and not the tag.
    if (gameModeTitleLabel) gameModeTitleLabel->SetText(ReplaceAll(title, "<br>", "\n"));
}

std::string GamePanelButton::GameModeSprite() const {
    return gameModeImage ? gameModeImage->SpriteName() : "";
}

void GamePanelButton::SetGameModeSprite(const std::string& sprite) {
    if (gameModeImage) gameModeImage->SetSpriteName(sprite);
}
