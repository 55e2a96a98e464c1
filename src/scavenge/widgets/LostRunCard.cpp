/*
 * Builds the card once from the session's record of the run. It first settles which of two parts
 * apply, a parent left upstairs and a challenge lost, then joins their words, and last makes room
 * for them and for the icons. `grown` gathers the extra height on the way, so the words, the row
 * and the card must be handled in that order.
 */
#include "scavenge/widgets/LostRunCard.h"

#include "data/items/Item.h"
#include "data/session/GameSessionData.h"
#include "data/setups/GameSetup.h"
#include "data/text/Localization.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "screens/common/Wrapped.h"

using namespace engine;

namespace {

constexpr float SECOND_PART_ROOM = 100;  // units of height for the challenge's words under the parent's

}  // namespace

void LostRunCard::Describe(TypeBuilder<LostRunCard>& type) {
    type.Field("_card", &LostRunCard::_card)
        .Field("_text", &LostRunCard::_text)
        .Field("_dadKey", &LostRunCard::_dadKey)
        .Field("_momKey", &LostRunCard::_momKey)
        .Field("_challengeKey", &LostRunCard::_challengeKey)
        .Field("_challengeMissingKey", &LostRunCard::_challengeMissingKey)
        .Field("_missingRow", &LostRunCard::_missingRow)
        .Field("_missingIcon", &LostRunCard::_missingIcon);
}

// Sizes and positions are changed relative to what they are, so a second pass would grow the card
// again and add the icons twice.
void LostRunCard::OnFirstActivation() {
    const GameSessionData* session = GameSessionData::Instance().Get();
    const std::string parent = session ? session->ParentLeftUpstairs() : "";
    const bool challengeLost = session && session->SetupOrBlank().GameType() == EGameType::CHALLENGE_SCAVENGE &&
                               !session->WasScavengeSuccessful();
    // Stays empty unless a challenge was lost, which alone keeps the row of icons hidden after
    // other runs.
    const std::vector<Ref<Item>> missing = challengeLost ? session->RequiredItemsMissing() : std::vector<Ref<Item>>{};

    if (_card) _card->SetActive(!parent.empty() || challengeLost);
    // Any name other than "dad" gets the mother's words.
    std::string words = parent.empty() ? "" : Localized(parent == "dad" ? _dadKey : _momKey);
    if (challengeLost)
        words += (words.empty() ? "" : "\n") + Localized(missing.empty() ? _challengeKey : _challengeMissingKey);
    if (_text) _text->SetText(words);

    // The card grows downwards: the words by a line or two when both parts are said, then the row of icons.
    float grown = 0;
    UiRect* wordsBox = _text ? _text->GetObject().Find<UiRect>() : nullptr;
    if (wordsBox && !parent.empty() && challengeLost) {
        grown = SECOND_PART_ROOM;
        wordsBox->SetSizeDelta(wordsBox->SizeDelta() + Vec2{0, grown});
        // With the pivot in the middle, a box that grows by 100 must sink by 50 for its top edge
        // to stay where it was.
        wordsBox->SetAnchoredPosition(wordsBox->AnchoredPosition() - Vec2{0, grown / 2});
    }
    if (_missingRow) {
        _missingRow->GetObject().SetActive(!missing.empty());
        for (const Ref<Item>& item : missing) {
            if (!_missingIcon) break;
            UiImage& icon = CopyOf(*_missingIcon, &_missingRow->GetObject());
            icon.SetSpriteName(item->IconName());
            icon.GetObject().SetActive(true);
        }
        if (!missing.empty()) {
            // The row keeps its own size, so it moves down by the full height that the words
            // gained; its height then counts towards the card's.
            _missingRow->SetAnchoredPosition(_missingRow->AnchoredPosition() - Vec2{0, grown});
            grown += _missingRow->SizeDelta().y;
        }
    }
    // With both parts said and a row 80 high, `grown` is 180: the card gets 180 taller and its
    // position drops by 90.
    if (UiRect* card = _card ? _card->Find<UiRect>() : nullptr) {
        card->SetSizeDelta(card->SizeDelta() + Vec2{0, grown});
        card->SetAnchoredPosition(card->AnchoredPosition() - Vec2{0, grown / 2});
    }
}
