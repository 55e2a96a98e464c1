#include "screens/menu/MenuPanel.h"

#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/text/UiText.h"

namespace {

/// A caption of a button out of use turns grey and faint, whether its ink was light or dark, so that it reads as out
/// of use and not as a pale button.
constexpr engine::Color OUT_OF_USE_CAPTION{0.55f, 0.55f, 0.55f, 0.6f};

}  // namespace

void ShowUsable(engine::UiButton& button, bool usable) {
    button.SetInteractable(usable);
    if (auto* caption = button.GetObject().FindBelow<engine::UiText>(engine::Search::IncludeInactive))
        caption->SetTint(usable ? engine::WHITE : OUT_OF_USE_CAPTION);
}

void MenuPanel::Describe(engine::TypeBuilder<MenuPanel>& type) {
    type.Field("_simpleAnimation", &MenuPanel::_simpleAnimation)
        .Method("Show", &MenuPanel::Show)
        .Method("Hide", &MenuPanel::Hide);
}

void MenuPanel::Show() {
    if (_simpleAnimation) _simpleAnimation->Show();
}

void MenuPanel::Hide() {
    if (_simpleAnimation) _simpleAnimation->Hide();
}
