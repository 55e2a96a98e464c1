// In the shelter after a run that went wrong: a card over the room that says so plainly. When the parent who ran was
// still upstairs as the time ran out, it says so in their words; when the run was a challenge that was not met, it
// says that too, and shows what never came down.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Wrapped;
namespace engine {
class UiImage;
class UiRect;
}  // namespace engine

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
    // After a challenge that was not met: the words when only the parent was missing, the words when things were, and
    // the row where each thing still missing shows as a copy of the icon, which the card grows to hold.
    std::string _challengeKey;
    std::string _challengeMissingKey;
    engine::Ref<engine::UiRect> _missingRow;
    engine::Ref<engine::UiImage> _missingIcon;
};
