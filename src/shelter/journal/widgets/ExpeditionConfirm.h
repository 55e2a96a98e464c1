// The tick by which the player plans an expedition for tomorrow.
#pragma once

#include "shelter/journal/widgets/DecisionCharacter.h"

class ExpeditionConfirm : public DecisionCharacter {
public:
    static void Describe(engine::TypeBuilder<ExpeditionConfirm>& type);

    bool Activate() override;
    void OnFirstActivation() override;
};
