// A portrait by which the player picks who goes out. The tired stay at home, unless the day's event leaves no choice.
#pragma once

#include "shelter/journal/widgets/DecisionCharacter.h"

class ExpeditionCharacter : public DecisionCharacter {
public:
    static void Describe(engine::TypeBuilder<ExpeditionCharacter>& type);

    bool DecisionCharDisabled() const override;
    void Refresh() override { TurnOff(false); }
    bool Activate() override;

private:
    void Choose();
    void Unchoose();
};
