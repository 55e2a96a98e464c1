/*
 * Flips a tick and hands each new state to the event manager, so that taking the tick away
 * withdraws the plan by the same call.
 */
#include "shelter/journal/widgets/ExpeditionConfirm.h"

#include "engine/reflection/Reflection.h"
#include "shelter/TheShelter.h"
#include "shelter/events/EventManager.h"

void ExpeditionConfirm::Describe(engine::TypeBuilder<ExpeditionConfirm>& type) {
    type.Base<DecisionCharacter>();
}

void ExpeditionConfirm::OnFirstActivation() {
    _destroyOnWrongData = false;
    DecisionCharacter::OnFirstActivation();
}

bool ExpeditionConfirm::Activate() {
    const bool planned = !_active;
    Turn(planned);
    TheShelter::Events().PlanExpedition(planned);
    return planned;
}
