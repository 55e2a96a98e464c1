// The menu's first panel: continue the saved game, or start a new one.
#pragma once

#include "engine/ui/controls/UiButton.h"
#include "screens/menu/MenuPanel.h"

class ButtonPanel : public MenuPanel, public ISetablePanel, public ILanguageCustomizabe {
public:
    static void Describe(engine::TypeBuilder<ButtonPanel>& type);

    /// Quitting is what the back key does here.
    EMenuCurrentView BackView() const override { return EMenuCurrentView::NONE; }

    void Set(MenuControl& menuControl) override;
    /// A save that arrives from the cloud while the menu is open makes the game continuable.
    void onCanBeLoaded(bool canBeLoaded);
    void LanguageCustomize(const std::string& currentLanguage) override;

    void OnDestroyed() override;

private:
    engine::Ref<engine::UiButton> continueButton;
    engine::Ref<engine::UiButton> newGameButton;
    engine::Ref<MenuControl> menuControl;
};
