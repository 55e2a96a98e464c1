/*
 * Registers the journal's screen, its touch controller and its widgets with the engine's
 * reflection in one call; a further journal type joins one of the lists, with its header included
 * above.
 */
#include "shelter/journal/JournalTypes.h"

#include "engine/reflection/Reflection.h"
#include "shelter/journal/JournalPageTouchController.h"
#include "shelter/journal/SurvivalGUI.h"
#include "shelter/journal/widgets/EventItem.h"
#include "shelter/journal/widgets/ExpeditionCharacter.h"
#include "shelter/journal/widgets/ExpeditionConfirm.h"
#include "shelter/journal/widgets/RationsCharacter.h"
#include "shelter/journal/widgets/SurvivalInventoryItem.h"

void RegisterJournalTypes() {
    engine::Register<SurvivalGUI, JournalPageTouchController, DecisionCharacter>();
    engine::Register<RationsCharacter, EventItem, SurvivalInventoryItem, ExpeditionCharacter, ExpeditionConfirm>();
}
