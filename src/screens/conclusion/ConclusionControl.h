// The last screen of a game: a headline for how it went, the parents or the rocket, two columns of what the family
// lived through, and a jingle. Any key or touch after the iris has opened leads back to the main menu; the line that
// says so comes up only then.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiImage.h"
#include "screens/common/Wrapped.h"

class TextCollection;

class ConclusionControl : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ConclusionControl>& type);

    void OnCreated() override;
    void OnFirstActivation() override;
    void OnFrame() override;

    void End();
    /// The end of the closing iris.
    void ExitToMenu(bool flag);
    /// One statistic. The title is "label: {0}" or "label: {0} / {1}"; `column` is 0 for the left, 1 for the right.
    void AddRecord(const std::string& title, const std::vector<std::string>& values, int column);

    /// The headline's two words, for the game in the session.
    static std::string KindWord();
    static std::string OutcomeWord();
    /// The jingle's name; empty for none.
    static std::string JingleName();

private:
    void Initialize();
    void GenerateConclusionStats();
    void ShowPictures();
    engine::Routine PlayJingle();

    std::shared_ptr<TextCollection> _texts;
    engine::Ref<Wrapped> _text;
    engine::Ref<engine::UiImage> _burrel;
    engine::Ref<engine::UiImage> _mom;
    engine::Ref<engine::UiImage> _rocket;
    engine::Ref<Wrapped> _conclusionLeftLabel;
    engine::Ref<Wrapped> _conclusionLeftValue;
    engine::Ref<Wrapped> _conclusionRightLabel;
    engine::Ref<Wrapped> _conclusionRightValue;
    engine::Ref<engine::AudioSource> _jingle;
    /// "Tap to go back": hidden while the iris opens, faded in once a tap counts, together with its soft shadow in
    /// night ink that keeps the light words readable over the hill.
    engine::Ref<Wrapped> _tapHint;
    engine::Ref<Wrapped> _tapHintShadow;
    engine::Color _tapHintColor;
    engine::Color _tapHintShadowColor;
    float _tapHintShown = 0;
    bool _end = false;
};
