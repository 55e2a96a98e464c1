// The rows of the difficulty panel that tell what a difficulty means, and the buttons that choose it and the parent.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/GameEnums.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/UiButton.h"
#include "screens/common/Wrapped.h"

class MenuControl;

/// One row, known by its object's name.
class DifficultyData : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DifficultyData>& type);

    Wrapped* Label() const { return label.Get(); }
    Wrapped* Value() const { return value.Get(); }

private:
    engine::Ref<Wrapped> label;
    engine::Ref<Wrapped> value;
};

/// The rows of one kind of game.
class DifficultyDataPanel : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DifficultyDataPanel>& type);

    void OnCreated() override;

    /// A key that the panel has no row for is logged; the getters then give none.
    std::optional<std::string> GetValue(const std::string& key) const;
    void SetValue(const std::string& key, const std::string& text);
    std::optional<std::string> GetLabel(const std::string& key) const;
    void SetLabel(const std::string& key, const std::string& text);

private:
    DifficultyData* Row(const std::string& key) const;

    std::vector<engine::Ref<DifficultyData>> _difficultyData;
    std::map<std::string, engine::Ref<DifficultyData>> _difficultyDataDict;
};

class DifficultyButtons : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DifficultyButtons>& type);

    void Set(MenuControl& menuControl);
    engine::Object* EasyButtonText() const { return easyButtonText.Get(); }
    engine::Object* NormalButtonText() const { return normalButtonText.Get(); }
    engine::Object* HardButtonText() const { return hardButtonText.Get(); }

private:
    engine::Ref<engine::UiButton> nextButton;
    engine::Ref<engine::UiButton> prevButton;
    engine::Ref<engine::Object> easyButtonText;
    engine::Ref<engine::Object> normalButtonText;
    engine::Ref<engine::Object> hardButtonText;
};

class CharaterButtons : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CharaterButtons>& type);

    void Set(MenuControl& menuControl);
    /// The mother's picture for MOM, the father's for anybody else.
    void SetCharater(ECharacter character);

private:
    engine::Ref<engine::UiButton> nextButton;
    engine::Ref<engine::UiButton> prevButton;
    engine::Ref<engine::UiImage> charaterImage;
};
