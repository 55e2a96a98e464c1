#include "scavenge/widgets/LostRunCard.h"

#include "data/session/GameSessionData.h"
#include "data/text/Localization.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "screens/common/Wrapped.h"

using namespace engine;

void LostRunCard::Describe(TypeBuilder<LostRunCard>& type) {
    type.Field("_card", &LostRunCard::_card)
        .Field("_text", &LostRunCard::_text)
        .Field("_dadKey", &LostRunCard::_dadKey)
        .Field("_momKey", &LostRunCard::_momKey);
}

void LostRunCard::OnFirstActivation() {
    const GameSessionData* session = GameSessionData::Instance().Get();
    const std::string parent = session ? session->ParentLeftUpstairs() : "";
    if (_card) _card->SetActive(!parent.empty());
    if (_text && !parent.empty()) _text->SetText(Localized(parent == "dad" ? _dadKey : _momKey));
}
