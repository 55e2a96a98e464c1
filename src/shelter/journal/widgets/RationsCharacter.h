// One member's row on the ration page, with buttons for soup, water and the first aid kit. At the end of the day it
// tells the member whether there was anything to eat and drink: a member without a row never goes hungry.
#pragma once

#include "shelter/journal/widgets/DecisionCharacter.h"

class zdControl;

class RationsCharacter : public DecisionCharacter {
public:
    static void Describe(engine::TypeBuilder<RationsCharacter>& type);

    bool FoodRationed() const;
    bool WaterRationed() const;
    bool HasMedkit() const;
    /// A button that a tap would leave as it is, for its mark: nothing left to give and nothing given back, or a kit
    /// that is not here, is promised to the day's question or is packed for the trip.
    bool FoodRefused() const;
    bool WaterRefused() const;
    bool MedkitRefused() const;

    // For the buttons. Each gives, or takes back what was given.
    void DoActivateFood();
    void DoActivateWater();
    void DoActivateFull();
    void DoActivateMedkit();
    void DoActivateFoodSilent() { Toggle(true); }
    void DoActivateWaterSilent() { Toggle(false); }

    /// Marks or unmarks one share and, with `plan`, also plans or withdraws it. Returns whether that was granted.
    bool ActivateRation(bool activate, bool isFood, bool plan);
    /// These only mark the button, and only while it is shown.
    void ActivateMedkit() { MarkMedkit(_activeOpacity); }
    void DeactivateMedkit() { MarkMedkit(_inactiveOpacity); }

    void Refresh() override;
    void Reset() override;
    void TurnOn(bool playSound) override { SetLook(_activeOpacity, playSound); }
    void TurnOff(bool playSound) override { SetLook(_inactiveOpacity, playSound); }
    bool Activate() override { return false; }

private:
    bool Toggle(bool isFood);
    bool Refused(bool isFood) const;
    bool GiveShare(bool isFood, bool plan);
    bool TakeShareBack(bool isFood, bool plan);
    float& Share(bool isFood) { return isFood ? _currentFoodConsumption : _currentWaterConsumption; }
    zdControl* Slot(bool isFood) const;
    void MarkMedkit(float opacity);

    // Buttons; their look is all that changes here.
    engine::Ref<zdControl> _waterSlot, _foodSlot, _medkitSlot;
    float _currentFoodConsumption = 0;
    float _currentWaterConsumption = 0;
};
