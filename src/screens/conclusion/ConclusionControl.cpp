/*
 * Reads the session's setup and ConclusionData and turns them into a headline, pictures,
 * statistics and a jingle, then waits for input. OnCreated stores the tap hint's colours and hides
 * it, OnFirstActivation fills the screen and starts the opening iris, and OnFrame fades the hint
 * in and listens once the iris is done. End starts the closing iris, whose concluder calls
 * ExitToMenu, where the results are cleared. A missing session is allowed for and gives the words
 * "full" and "dead".
 */
#include "screens/conclusion/ConclusionControl.h"

#include <algorithm>

#include "data/GlobalTools.h"
#include "data/options/Settings.h"
#include "data/session/GameSessionData.h"
#include "data/setups/GameSetup.h"
#include "data/text/Localization.h"
#include "data/text/TextCollection.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/text/Format.h"
#include "engine/text/Unicode.h"
#include "screens/loading/CircleFader.h"
#include "screens/loading/GUIHelper.h"
#include "screens/loading/Loading.h"

using namespace engine;

namespace {

// Seconds of game time.
constexpr float IRIS_TIME = 1.5f;
// Half of IRIS_TIME: both start in OnFirstActivation, so the jingle comes in while the iris is
// still opening.
constexpr float JINGLE_DELAY = 0.75f;
// A ceiling, not a fixed size: a text at 50 goes down to 43, one at 30 stays.
constexpr int JAPANESE_LARGEST_SIZE = 43;
constexpr float TAP_HINT_FADE = 0.3f;

GameSessionData* Session() {
    return GameSessionData::Instance().Get();
}

// Null without a session or while the session has no setup. A setup therefore implies a session,
// which GenerateConclusionStats relies on when it uses Session() untested.
const GameSetup* Setup() {
    return Session() ? Session()->Setup().get() : nullptr;
}

EGameType GameType() {
    return Setup() ? Setup()->GameType() : EGameType::NONE;
}

/// Whether the family counts as alive: only a parent who reached the shelter can be.
bool AliveFlag() {
    return Session() && Session()->GotToBunker() && Session()->Conclusion().ControlCharsAlive();
}

void Show(const Ref<UiImage>& image, bool show) {
    if (image) image->SetSwitchedOn(show);
}

}  // namespace

void ConclusionControl::Describe(TypeBuilder<ConclusionControl>& type) {
    type.Field("_texts", &ConclusionControl::_texts)
        .Field("_text", &ConclusionControl::_text)
        .Field("_burrel", &ConclusionControl::_burrel)
        .Field("_mom", &ConclusionControl::_mom)
        .Field("_rocket", &ConclusionControl::_rocket)
        .Field("_conclusionLeftLabel", &ConclusionControl::_conclusionLeftLabel)
        .Field("_conclusionLeftValue", &ConclusionControl::_conclusionLeftValue)
        .Field("_conclusionRightLabel", &ConclusionControl::_conclusionRightLabel)
        .Field("_conclusionRightValue", &ConclusionControl::_conclusionRightValue)
        .Field("_jingle", &ConclusionControl::_jingle)
        .Field("_tapHint", &ConclusionControl::_tapHint)
        .Field("_tapHintShadow", &ConclusionControl::_tapHintShadow)
        .Method("End", &ConclusionControl::End)
        .Method("ExitToMenu", &ConclusionControl::ExitToMenu);
}

void ConclusionControl::OnCreated() {
    if (_text) _text->SetColor(Color{0, 0, 0, 0});
    if (Session()) Session()->SetCurrentGameStage(ECurrentGameStage::CONCLUSION);
    if (_tapHint) {
        // The scene's colour is kept before the fade changes it; OnFrame works out each step from
        // this one.
        _tapHintColor = _tapHint->GetColor();
        _tapHint->SetSwitchedOn(false);
    }
    if (_tapHintShadow) {
        _tapHintShadowColor = _tapHintShadow->GetColor();
        _tapHintShadow->SetSwitchedOn(false);
    }
}

void ConclusionControl::OnFirstActivation() {
    Initialize();
    StartRoutine(GUIHelper::DoCircleFade({.fadeIn = true, .time = IRIS_TIME}));
}

void ConclusionControl::Initialize() {
    StartRoutine(PlayJingle());
    GenerateConclusionStats();
    ShowPictures();
    if (!_text) return;
    const TextCollection::Words words{KindWord(), OutcomeWord()};
    const std::string headline = _texts ? _texts->GetParametrisedEntry(nullptr, "", &words, true) : "";
    _text->SetText(ToUpper(headline));
}

void ConclusionControl::ShowPictures() {
    const ConclusionData* data = Session() ? &Session()->Conclusion() : nullptr;
    const bool rocket = data && data->Resolution() == EGameResolution::ROCKET;
    // The rocket and the parents exclude each other. A true value also implies a session, so data
    // is not null where HasSurvived is asked.
    const bool alive = AliveFlag() && !rocket;
    Show(_burrel, alive && data->HasSurvived("dad"));
    Show(_mom, alive && data->HasSurvived("mom"));
    Show(_rocket, data && data->GoalAchieved() && rocket);
}

std::string ConclusionControl::KindWord() {
    switch (GameType()) {
        case EGameType::CHALLENGE_SCAVENGE:
        case EGameType::CHALLENGE_SURVIVAL: return "challenge";
        case EGameType::SURVIVAL: return "survival";
        case EGameType::SCAVENGE: return "scavenge";
        default: return "full";
    }
}

std::string ConclusionControl::OutcomeWord() {
    if (!Session()) return "dead";
    const ConclusionData& data = Session()->Conclusion();
    // Absence goes before all else, even in a challenge whose goal was achieved.
    if (data.AbsenceFail()) return "absence";
    if (Setup() && Setup()->IsChallengeGame()) {
        // A survival challenge needs just one parent to have survived and does not ask
        // GotToBunker, as AliveFlag would. An achieved goal without a living family is still
        // "fail".
        const bool familyAlive = GameType() == EGameType::CHALLENGE_SURVIVAL
                                     ? data.HasSurvived("dad") || data.HasSurvived("mom")
                                     : AliveFlag();
        return data.GoalAchieved() && familyAlive ? "win" : "fail";
    }
    // Outside a challenge the goal only has to be not failed: one neither achieved nor failed
    // still gives "alive".
    return AliveFlag() && !data.GoalFailed() ? "alive" : "dead";
}

// The first match wins, so the order of the tests is the priority: custom audio, a scavenge game,
// absence, a challenge with its goal achieved, the characters' death, and last the resolution.
std::string ConclusionControl::JingleName() {
    if (!Session()) return "";
    const ConclusionData& data = Session()->Conclusion();
    if (!data.CustomConclusionAudio().empty()) return data.CustomConclusionAudio();
    if (GameType() == EGameType::SCAVENGE) return "JingleDeath";
    if (data.AbsenceFail()) return "JingleAbsence";
    if (Setup() && Setup()->IsChallengeGame() && data.GoalAchieved()) return "JingleArmy";
    if (!data.ControlCharsAlive()) return "JingleDeath";
    if (data.GoalAchieved()) {
        switch (data.Resolution()) {
            case EGameResolution::ARMY_RESCUE: return "JingleArmy";
            case EGameResolution::RECONSTRUCTION: return "JinglePeople";
            case EGameResolution::ROCKET: return "JingleDoc";
            case EGameResolution::VIPBUNKER: return "JingleAgents";
            case EGameResolution::CATS: return "JingleCat";
            default: return "";
        }
    }
    if (!data.GoalFailed()) return "JingleDeath";
    // Only a failed goal with the controlled characters alive gets this far, and RAIDERS is the
    // one such ending with a jingle.
    if (data.Resolution() == EGameResolution::RAIDERS) return "JingleRaiders";
    return "";
}

Routine ConclusionControl::PlayJingle() {
    co_await Seconds(JINGLE_DELAY);
    // The name is worked out after the wait, so it follows the results as they stand then.
    if (const std::string name = JingleName(); !name.empty()) GlobalTools::PlaySound(name);
}

void ConclusionControl::GenerateConclusionStats() {
    if (!_conclusionLeftLabel || !_conclusionLeftValue || !_conclusionRightLabel || !_conclusionRightValue) return;
    // The columns stand where the scene puts them in every language: they are wide enough for a label in Japanese
    // on one line, and its value beside it.
    const std::string language = Settings::Data() ? Settings::Data()->CurrentLanguageCode() : "";
    // AddRecord appends to these texts, so whatever the scene put in them has to go first.
    for (const Ref<Wrapped>* text :
         {&_conclusionLeftLabel, &_conclusionLeftValue, &_conclusionRightLabel, &_conclusionRightValue})
        (*text)->SetText("");

    // Without a session setup there is no shelter phase to sum up.
    if (Setup() && Setup()->IsSurvivalGame()) {
        const ConclusionData& data = Session()->Conclusion();
        const auto number = [](auto value) { return std::to_string(value); };
        // Rows stand in the order of these calls, and the last argument picks the column.
        AddRecord(Localized("conclusion_score_days_survived"), {number(data.DaysSurvived())}, 0);
        AddRecord(Localized("conclusion_score_water_consumed"), {FloatText(data.WaterConsumed())}, 0);
        AddRecord(Localized("conclusion_score_soup_consumed"), {FloatText(data.FoodConsumed())}, 0);
        AddRecord(Localized("conclusion_score_times_defended_bunker"), {number(data.TimesDefendedBunker())}, 0);
        AddRecord(Localized("conclusion_score_yes_decisions"), {number(data.YesCount())}, 1);
        AddRecord(Localized("conclusion_score_no_decisions"), {number(data.NoCount())}, 1);
        AddRecord(Localized("conclusion_score_expedition_slash_successful_expedition"),
                  {number(data.SuccessfulExpeditions()), number(data.ExpeditionCount())}, 1);
        AddRecord(Localized("conclusion_score_items_brought_back"), {number(data.ItemsBroughtBack())}, 1);
    }
    if (language == "JA") {
        for (const Ref<Wrapped>* text :
             {&_conclusionLeftLabel, &_conclusionLeftValue, &_conclusionRightLabel, &_conclusionRightValue})
            (*text)->SetFontSize(std::min((*text)->FontSize(), JAPANESE_LARGEST_SIZE));
    }
}

// Splits one formatted statistic between a label text and a value text. "Days: {0}" with 12
// becomes "Days: 12"; the colon is at 4, cut goes to 5 and then past the blank to 6, so the label
// gains "Days: " and the value "12". An empty title or an empty list adds no row, and values after
// the second are ignored.
void ConclusionControl::AddRecord(const std::string& title, const std::vector<std::string>& values, int column) {
    if (values.empty() || title.empty()) return;
    const std::string text = values.size() == 1 ? Format(title, values[0]) : Format(title, values[0], values[1]);
    // The label runs to the character after the last colon, the blank; a title without one gives up its first
    // character. Characters, not bytes: a translation may put any letter there.
    const size_t colon = text.rfind(':');
    size_t cut = colon == std::string::npos ? 0 : colon + 1;
    // A text that ends in its colon has no character left to pass; its value part is then empty.
    if (cut < text.size()) NextCharacter(text, cut);
    Wrapped* label = (column == 0 ? _conclusionLeftLabel : _conclusionRightLabel).Get();
    Wrapped* value = (column == 0 ? _conclusionLeftValue : _conclusionRightValue).Get();
    if (!label || !value) return;
    // Both texts gain a line break for each record, even for an empty value, to keep the rows in
    // step.
    label->SetText(label->Text() + text.substr(0, cut) + "\n");
    value->SetText(value->Text() + text.substr(cut) + "\n");
}

void ConclusionControl::OnFrame() {
    // Input is not looked at while the iris runs, so a key pressed and let go during the opening
    // does not end the screen. Once End has run, nothing below happens again.
    if (CircleFader::IsActive() || _end) return;
    if (_tapHint && _tapHintShown < TAP_HINT_FADE) {
        // The cap makes the counter land exactly on TAP_HINT_FADE, which gives the full alpha once
        // and then ends the fade.
        _tapHintShown = std::min(_tapHintShown + Clock::FrameTime(), TAP_HINT_FADE);
        for (auto [hint, color] :
             {std::pair{_tapHint.Get(), _tapHintColor}, std::pair{_tapHintShadow.Get(), _tapHintShadowColor}}) {
            if (!hint) continue;
            // The colour here is a copy, so each step starts from the stored alpha: 0.15 s into
            // the 0.3 s, an alpha of 0.8 becomes 0.4.
            color.a *= _tapHintShown / TAP_HINT_FADE;
            hint->SetColor(color);
            // Switched on only after its colour is set, so that it does not appear at full
            // strength first.
            hint->SetSwitchedOn(true);
        }
    }
    if (Input::IsAnyKeyHeld() || !Input::Touches().empty()) End();
}

void ConclusionControl::End() {
    // OnFrame calls this and the scene can too; the exchange lets only the first call through, so
    // a single closing iris is started.
    if (std::exchange(_end, true)) return;
    if (_jingle) GlobalTools::StopSound(_jingle);
    // The concluder captures this, so the component has to live until the closing iris is over.
    StartRoutine(GUIHelper::DoCircleFade(
        {.fadeIn = false, .time = IRIS_TIME, .concluder = [this](bool flag) { ExitToMenu(flag); }}));
}

void ConclusionControl::ExitToMenu(bool /*flag*/) {
    if (Session()) Session()->Conclusion().ClearConclusionData();
    Loading::GoTo("main_menu");
}
