// The views of the main menu, one panel each. Scene buttons name them by number.
#pragma once

#include "engine/core/EnumNames.h"

enum class EMenuCurrentView {
    NONE,
    MENU,
    MENU_SETTINGS,
    MENU_ACHIEVEMENTS,
    MENU_CREDITS,
    MENU_DIFFICULTY,
    MENU_GAME_MODE,
    Menu_CHALLENGE_MODE,
    MENU_CLASSIC_MODE,
    MENU_RATE,
    MENU_OUR_GAMES,
};

inline engine::EnumNames NamesOf(EMenuCurrentView) {
    return {"NONE",
            "MENU",
            "MENU_SETTINGS",
            "MENU_ACHIEVEMENTS",
            "MENU_CREDITS",
            "MENU_DIFFICULTY",
            "MENU_GAME_MODE",
            "Menu_CHALLENGE_MODE",
            "MENU_CLASSIC_MODE",
            "MENU_RATE",
            "MENU_OUR_GAMES"};
}
