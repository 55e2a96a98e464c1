#include "screens/menu/MenuPanel.h"

#include "engine/reflection/Reflection.h"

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
