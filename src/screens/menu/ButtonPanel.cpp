/*
 * Ties the continue button to the menu control. Set stores the control, subscribes to its news
 * about loadable saves, gives the button its first state and forwards its clicks. Later news
 * reaches the button through onCanBeLoaded, and OnDestroyed ends the subscription.
 */
#include "screens/menu/ButtonPanel.h"

#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/UiButton.h"
#include "screens/menu/MenuControl.h"

using namespace engine;

namespace {

/// Japanese captions are wider, and the buttons make room for them.
constexpr float JAPANESE_SHIFT = 80;

// The shift is relative to the present position, so it is meant to be applied once: a button at
// 100 goes to 180, and a second call would take it to 260.
void ShiftRight(const Ref<UiButton>& button) {
    if (!button) return;
    if (auto* rect = button->GetObject().Find<UiRect>())
        rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2{JAPANESE_SHIFT, 0});
}

}  // namespace

void ButtonPanel::Describe(TypeBuilder<ButtonPanel>& type) {
    type.Base<MenuPanel>()
        .Field("continueButton", &ButtonPanel::continueButton)
        .Field("newGameButton", &ButtonPanel::newGameButton)
        .Method("onCanBeLoaded", &ButtonPanel::onCanBeLoaded);
}

void ButtonPanel::Set(MenuControl& control) {
    menuControl = &control;
    control.AddOnCanBeLoaded(this, [this](bool canBeLoaded) { onCanBeLoaded(canBeLoaded); });
    if (!continueButton) return;
    ShowUsable(*continueButton, control.ContinueEnabled());
    continueButton->Clicked.Add(this, [this] {
        if (menuControl) menuControl->ContinueGame();
    });
}

void ButtonPanel::onCanBeLoaded(bool canBeLoaded) {
    if (continueButton) ShowUsable(*continueButton, canBeLoaded);
}

void ButtonPanel::LanguageCustomize(const std::string& currentLanguage) {
    if (currentLanguage != "JA") return;
    ShiftRight(newGameButton);
    ShiftRight(continueButton);
}

// The control would otherwise keep a callback that holds a pointer to this destroyed panel. The
// key is the one given in Set.
void ButtonPanel::OnDestroyed() {
    if (menuControl) menuControl->RemoveOnCanBeLoaded(this);
}
