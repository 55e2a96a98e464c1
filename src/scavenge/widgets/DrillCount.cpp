/*
 * Checks on each frame whether the game is running in the timed stage of the drill, and switches
 * the tag to match. The words are formatted again only when the number of items below differs from
 * the one last written.
 */
#include "scavenge/widgets/DrillCount.h"

#include "data/GlobalTools.h"
#include "data/text/Localization.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "scavenge/run/GameFlow.h"
#include "scavenge/run/ShelterInventory.h"
#include "scavenge/tutorial/ScavengeTutorialDriver.h"
#include "screens/common/Wrapped.h"

using namespace engine;

void DrillCount::Describe(TypeBuilder<DrillCount>& type) {
    type.Field("_tag", &DrillCount::_tag)
        .Field("_text", &DrillCount::_text)
        .Field("_key", &DrillCount::_key)
        .Field("_wanted", &DrillCount::_wanted);
}

void DrillCount::OnFrame() {
    GameFlow* flow = GlobalTools::GetController<GameFlow>();
    // The scene is searched only until the driver is found; after that the kept reference serves.
    if (!_drill) _drill = Scene::Find<ScavengeTutorialDriver>();
    const ScavengeTutorialDriver* drill = _drill.Get();
    const ShelterInventory* below = flow ? flow->GetShelterInventory() : nullptr;
    const bool practising = flow && drill && below && flow->GameRunning() &&
                            drill->CurrentStage() == ScavengeTutorialDriver::ETutorialStage::TIMED_SCAVENGE;
    if (_tag && _tag->IsActive() != practising) _tag->SetActive(practising);
    // This return comes after the tag's switch, so that leaving the stage still hides it. As
    // `_shown` starts at -1, a first count of 0 is written too.
    if (!practising || !_text || below->ItemCount() == _shown) return;
    _shown = below->ItemCount();
    _text->SetText(Format(Localized(_key), std::to_string(_shown), std::to_string(_wanted)));
}
