/*
 * On its first activation the component turns its object into a picture record, files that record
 * with the character manager under the name of the object's parent, and destroys itself.
 */
#include "shelter/family/SurvivalCharBodyPart.h"

#include "engine/core/Clock.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/family/CharacterManager.h"

namespace {

constexpr int THURSDAY = 4;
constexpr float RARE_FIGURE_CHANCE = 0.1f;

}  // namespace

void SurvivalCharBodyPart::Describe(engine::TypeBuilder<SurvivalCharBodyPart>& type) {
    type.Field("_data", &SurvivalCharBodyPart::_data);
}

void SurvivalCharBodyPart::OnFirstActivation() {
    engine::Object& part = GetObject();
    // The chance of 0.1 is set only for the rare figure, and only if the local day is Thursday at
    // this moment.
    if (part.Name() == CharBodyPartData::RARE_FIGURE && engine::Clock::LocalNow().weekday == THURSDAY) {
        _data.SetChanceToShow(RARE_FIGURE_CHANCE);
    }
    _data.SetHandle(&part);
    _data.SetBodyPartName(part.Name());
    // The member keeps a record of its own, which outlives this component.
    if (const SurvivalControl* control = SurvivalControl::Find(); control && part.Parent()) {
        control->TheCharacterManager().AddBodyPart(part.Parent()->Name(), std::make_shared<CharBodyPartData>(_data));
    }
    // Reached without a controller or a parent too; the record is then dropped.
    Destroy();
}
