// What a scavenge challenge asks for and what it earns, as rows of icons on the difficulty panel.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "screens/common/Wrapped.h"

/// One icon.
class ChallengeCollectItem : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ChallengeCollectItem>& type);

    /// Shows that picture and moves under `parent`, keeping its local placement.
    ChallengeCollectItem& Set(const std::string& iconName, engine::UiRect& parent);

private:
    engine::Ref<engine::UiImage> _image;
};

class ChallengeDifficultyDataPanel : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ChallengeDifficultyDataPanel>& type);

    /// Replaces the icons of the last call.
    void SetChallenge(const std::vector<std::string>& items, const std::string& rewardText,
                      const std::vector<std::string>& targets);

    void OnDestroyed() override { Clear(); }

    const std::vector<engine::Ref<ChallengeCollectItem>>& CollectedItems() const { return _collectedItems; }
    const std::vector<engine::Ref<ChallengeCollectItem>>& Targets() const { return _targets; }

private:
    void Clear();
    void Fill(const std::vector<std::string>& icons, const engine::Ref<engine::UiRect>& parent,
              std::vector<engine::Ref<ChallengeCollectItem>>& made);

    engine::Ref<engine::UiRect> _collectItemPanel;
    engine::Ref<engine::UiRect> _targetPanel;
    engine::Ref<ChallengeCollectItem> _collectItemTemplate;
    engine::Ref<Wrapped> _rewardLabel;
    std::vector<engine::Ref<ChallengeCollectItem>> _collectedItems;
    std::vector<engine::Ref<ChallengeCollectItem>> _targets;
};
