// Short ways to the shelter's controller and what it owns, for the records and widgets that work for it.
// Each throws when the scene has no controller, which ends the running callback with a logged error.
#pragma once

class CharacterManager;
class EventManager;
class GameSessionData;
class ItemManager;
class Profile;
class RationManager;
class SurvivalControl;
class SurvivalGUI;

namespace TheShelter {

SurvivalControl& Control();
SurvivalGUI& Gui();
RationManager& Rations();
ItemManager& Items();
CharacterManager& Family();
EventManager& Events();

GameSessionData& Session();
Profile& Player();
/// The number of the present day, from 1.
int Today();
bool IsTutorial();

/// Makes one draw, which hits `percent` times in a hundred.
bool Chance(int percent);

}  // namespace TheShelter
