// In the shelter after a run that ended with the parent still upstairs: a card over the empty room that says so
// plainly, in the words of the parent who was left there, until the game goes on to its end.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Wrapped;

class LostRunCard : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LostRunCard>& type);

    void OnFirstActivation() override;

private:
    engine::Ref<engine::Object> _card;
    engine::Ref<Wrapped> _text;
    // The card's words for each parent.
    std::string _dadKey;
    std::string _momKey;
};
