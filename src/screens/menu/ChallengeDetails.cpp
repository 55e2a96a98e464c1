/*
 * Builds two rows of icons by copying one template, and sets the reward text beside them.
 * SetChallenge clears the old icons, then has Fill make one copy per name and record it in the
 * list for its row. Those lists are how Clear later finds the icons to destroy.
 */
#include "screens/menu/ChallengeDetails.h"

#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "screens/common/Wrapped.h"

using namespace engine;

void ChallengeCollectItem::Describe(TypeBuilder<ChallengeCollectItem>& type) {
    type.Field("_image", &ChallengeCollectItem::_image);
}

ChallengeCollectItem& ChallengeCollectItem::Set(const std::string& iconName, UiRect& parent) {
    if (_image) _image->SetSpriteName(iconName);
    GetObject().SetParent(&parent.GetObject(), Keep::LocalPlacement);
    // The template may be kept inactive, so a copy is switched on once its picture and parent are
    // set.
    GetObject().SetActive(true);
    return *this;
}

void ChallengeDifficultyDataPanel::Describe(TypeBuilder<ChallengeDifficultyDataPanel>& type) {
    type.Field("_collectItemPanel", &ChallengeDifficultyDataPanel::_collectItemPanel)
        .Field("_targetPanel", &ChallengeDifficultyDataPanel::_targetPanel)
        .Field("_collectItemTemplate", &ChallengeDifficultyDataPanel::_collectItemTemplate)
        .Field("_rewardLabel", &ChallengeDifficultyDataPanel::_rewardLabel);
}

void ChallengeDifficultyDataPanel::SetChallenge(const std::vector<std::string>& items, const std::string& rewardText,
                                                const std::vector<std::string>& targets) {
    // Has to come first, since Fill appends to the lists.
    Clear();
    Fill(items, _collectItemPanel, _collectedItems);
    Fill(targets, _targetPanel, _targets);
    if (_rewardLabel) _rewardLabel->SetText(rewardText);
}

void ChallengeDifficultyDataPanel::Fill(const std::vector<std::string>& icons, const Ref<UiRect>& parent,
                                        std::vector<Ref<ChallengeCollectItem>>& made) {
    // Without a template or a parent the row stays empty, and the reward text is still set.
    if (!_collectItemTemplate || !parent) return;
    // A name that occurs twice gets two icons.
    for (const std::string& icon : icons) made.push_back(&CopyOf(*_collectItemTemplate).Set(icon, *parent));
}

void ChallengeDifficultyDataPanel::Clear() {
    for (auto* list : {&_collectedItems, &_targets}) {
        for (const Ref<ChallengeCollectItem>& icon : *list) {
            // An icon may already have gone, for instance along with its parent.
            if (icon) icon->GetObject().Destroy();
        }
        // Emptying the list keeps the accessors from handing out destroyed icons.
        list->clear();
    }
}
