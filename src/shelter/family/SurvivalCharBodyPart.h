// Marks its object as one of the pictures of the family member that its parent is named after. It hands its record to
// that member and then removes itself.
#pragma once

#include "engine/scene/Component.h"
#include "shelter/family/CharBodyPartData.h"

class SurvivalCharBodyPart : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SurvivalCharBodyPart>& type);

    void OnFirstActivation() override;

private:
    CharBodyPartData _data;
};
