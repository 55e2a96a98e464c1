/*
 * Hands the widgets' component types to the engine's registration in a few grouped calls. A new
 * widget has to join one of these lists to be registered here, and its header has to be included
 * above, since the template needs the declaration.
 */
#include "scavenge/widgets/WidgetTypes.h"

#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "scavenge/widgets/AlertResize.h"
#include "scavenge/widgets/CalmEnding.h"
#include "scavenge/widgets/CollectGUI.h"
#include "scavenge/widgets/CollectItem.h"
#include "scavenge/widgets/DrillCount.h"
#include "scavenge/widgets/HatchPointer.h"
#include "scavenge/widgets/Inventory.h"
#include "scavenge/widgets/InventoryItem.h"
#include "scavenge/widgets/LostRunCard.h"
#include "scavenge/widgets/Main.h"
#include "scavenge/widgets/PreparationCount.h"
#include "scavenge/widgets/ProcessIndicator.h"
#include "scavenge/widgets/RadialButton.h"

void RegisterWidgetTypes() {
    engine::Register<CollectGUI, CollectItem, Inventory, InventoryItem, Main>();
    engine::Register<RadialButton, ProcessIndicator, AlertResize, HatchPointer, PreparationCount>();
    engine::Register<LostRunCard, CalmEnding, DrillCount>();
}
