// The player's records as lines of text, every achievement as a row with its badge, and a family picture.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/controls/UiScrollView.h"
#include "screens/common/Wrapped.h"
#include "screens/menu/MenuPanel.h"

/// One row of the achievement list.
class Achievement : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Achievement>& type);

    Achievement& Set(const std::string& name, const std::string& description, engine::UiRect& parent,
                     const std::string& icon);
    /// Units.
    float Height() const;

    void OnDestroyed() override;

private:
    engine::Ref<engine::UiImage> _icon;
    engine::Ref<Wrapped> _name;
    engine::Ref<Wrapped> _description;
};

class ScorePanel : public MenuPanel {
public:
    static void Describe(engine::TypeBuilder<ScorePanel>& type);

    void OnFirstActivation() override;

    Wrapped* RecordText() const { return _recordText.Get(); }
    void ChooseMemory();
    void LoadAchievemnts(int id);
    /// Where the top of the list sits in its view.
    void SetAchievemntPosition(engine::Vec2 position);
    void onButtonClickUp();
    void onButtonClickDown();
    /// Glides the list to a vertical position, 0 at the bottom and 1 at the top.
    engine::Routine MoveScroll(float newPosition);
    bool Move() const { return _move; }
    void SetMove(bool move) { _move = move; }
    const std::map<int, engine::Ref<Achievement>>& Achievements() const { return _achievements; }

private:
    /// One row's share of the scroll range.
    float ScrollStep() const;

    engine::Ref<Wrapped> _recordText;
    engine::Ref<engine::UiImage> familyMemories;
    std::vector<std::string> familyMemoriesSpritesNames;
    engine::Ref<engine::UiRect> achievemtnsParent;
    engine::Ref<Achievement> _achievementTemplate;
    engine::Ref<engine::UiButton> buttonUp;
    engine::Ref<engine::UiButton> buttonDown;
    engine::Ref<engine::UiScrollView> _scrollRect;
    std::map<int, engine::Ref<Achievement>> _achievements;
    float currentVelocity = 0;
    float smoothTime = 0.1f;  // seconds
    bool _move = false;
};
