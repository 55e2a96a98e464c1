// One panel of the main menu. It slides in and out by the tweens of its SimpleAnimation, and is never switched off:
// a tween on an inactive object would not play, so a hidden panel waits off the screen.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "screens/common/SimpleAnimation.h"
#include "screens/menu/MenuView.h"

class MenuControl;

namespace engine {
class UiButton;
}

/// Makes a menu button usable or not, and its caption faint while it is not.
void ShowUsable(engine::UiButton& button, bool usable);

class MenuPanel : public engine::Component, public ISimpleAnimationable {
public:
    static void Describe(engine::TypeBuilder<MenuPanel>& type);

    engine::Ref<SimpleAnimation> GetSimpleAnimation() const { return _simpleAnimation; }

    void Show() override;
    void Hide() override;
    /// Where the back key leads from here.
    virtual EMenuCurrentView BackView() const { return EMenuCurrentView::MENU; }

private:
    engine::Ref<SimpleAnimation> _simpleAnimation;
};

/// A panel that the menu wires to itself at its first activation.
class ISetablePanel {
public:
    virtual void Set(MenuControl& menuControl) = 0;

protected:
    ~ISetablePanel() = default;
};

/// A panel that moves things about for a language.
class ILanguageCustomizabe {
public:
    virtual void LanguageCustomize(const std::string& currentLanguage) = 0;

protected:
    ~ILanguageCustomizabe() = default;
};

/// The choice between the classic games and the challenges. Its buttons are wired in the scene.
class ModePanel : public MenuPanel {};

/// The classic games, one GamePanelButton each.
class GamePanel : public MenuPanel {
public:
    EMenuCurrentView BackView() const override { return EMenuCurrentView::MENU_GAME_MODE; }
};
