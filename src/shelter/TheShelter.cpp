/*
 * Forwards each call to the shelter's controller, the game session or the settings. The managers
 * are looked up through the controller at every call, so nothing is kept here that could outlive
 * the scene.
 */
#include "shelter/TheShelter.h"

#include "data/options/Settings.h"
#include "data/session/GameSessionData.h"
#include "data/setups/GameSetup.h"
#include "engine/core/Random.h"
#include "shelter/control/SurvivalControl.h"

namespace TheShelter {

SurvivalControl& Control() {
    return SurvivalControl::Get();
}

SurvivalGUI& Gui() {
    return Control().TheSurvivalGUI();
}

RationManager& Rations() {
    return Control().TheRationManager();
}

ItemManager& Items() {
    return Control().TheItemManager();
}

CharacterManager& Family() {
    return Control().TheCharacterManager();
}

EventManager& Events() {
    return Control().TheEventManager();
}

GameSessionData& Session() {
    return *GameSessionData::Instance();
}

Profile& Player() {
    return Settings::Data()->PlayerProfile();
}

int Today() {
    return Session().DaysSurvived();
}

bool IsTutorial() {
    // A session without a setup counts as no tutorial.
    const auto& setup = Session().Setup();
    return setup && setup->GameType() == EGameType::TUTORIAL;
}

bool Chance(int percent) {
    // With draws from 0 to 99, 30 is hit by 0 to 29, 0 by none and 100 by all.
    return engine::Random::Int(0, 100) < percent;
}

}  // namespace TheShelter
