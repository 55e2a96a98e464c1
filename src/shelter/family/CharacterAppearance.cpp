// How a member is drawn: the body parts that best fit its state, and the hat it wears.
#include <algorithm>

#include "data/GameEnums.h"
#include "data/Tags.h"
#include "data/profile/GameUnlock.h"
#include "data/profile/Profile.h"
#include "data/session/GameSessionData.h"
#include "data/setups/GameSetup.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "kit/core/zdControl.h"
#include "shelter/TheShelter.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/family/Character.h"
#include "shelter/family/CharacterManager.h"
#include "shelter/journal/SurvivalGUI.h"

namespace {

constexpr int NO_SCORE = -999;
constexpr int VARIANT_SCORE = 100;
constexpr int PROGRESS_SCORE = 5;
constexpr std::size_t MAX_LAYERS = 99;
constexpr char SHOW_HAIR_PARAMETER[] = "showhair";
/// The pictures over a member's head, named after the member: `dad_thirsty`.
constexpr const char* THOUGHTS[] = {"_hungry", "_thirsty", "_hungry_thirsty"};

}  // namespace

Character::BodyParts* Character::PartsOf(EBodyPartType type) {
    switch (type) {
        case EBodyPartType::HEAD: return &_heads;
        case EBodyPartType::BODY: return &_bodies;
        case EBodyPartType::LAYER: return &_layers;
        case EBodyPartType::SPECIAL: return &_specials;
        case EBodyPartType::EYELIDS: return &_eyelids;
        case EBodyPartType::HAT: return &_hats;
        case EBodyPartType::HAIR: return &_hair;
        default: return nullptr;
    }
}

// The order of adding matters: for the dead and for mutants FindBestMatch searches from the back,
// so the later part wins, while the specials are tried from the front. A part whose type has no
// list is dropped without a word.
void Character::AddBodyPart(std::shared_ptr<CharBodyPartData> data) {
    if (!data) return;
    data->SetFlags(CharacterManager::CalculateCharFlags(data->Crazy(), data->Dead(), data->Fatigued(), data->Hurt(),
                                                        data->Sick(), data->Tired(), data->ProgressIndex()));
    if (BodyParts* parts = PartsOf(data->BodyPartType())) parts->push_back(std::move(data));
}

void Character::ShowPart(const CharBodyPartData& part, bool show) const {
    TheShelter::Control().ShowItem(part.BodyPartName(), show, _object.Get());
}

void Character::Activate(const std::shared_ptr<CharBodyPartData>& part) {
    ShowPart(*part, true);
    _activeParts.push_back(part);
}

bool Character::IsInThePicture() const {
    if (_gone || _awayOnExpedition) return false;
    // A body lies in the shelter only if the member had reached it and the death reason is not one
    // of absence. Insanity counts as absence, so nobody who died of it is drawn.
    return !_dead || (_gotToBunker && !IsDeathReasonAbsence());
}

void Character::Show() {
    if (!_object) _object = engine::Scene::Find(_name);
    // Comes before every early return, so that one who has left or died loses the old picture, and
    // after the search for the object, which ShowFigure needs.
    Hide();
    if (!CharacterManager::IsCharAvailable(this)) HideThoughts();
    if (!IsInThePicture()) return;
    // The place that answers a tap on the member works while the figure is shown.
    ShowFigure(true);

    int variant = 0;
    // A special figure takes the place of body, head, eyelids and layers, and leaves the variant
    // at 0 for the hair and the hat. The dead have no other source of a figure: without one, only
    // a hat for the dead is sought.
    if (!ShowBestSpecialMatch(_specials)) {
        if (_dead) {
            ShowBestMatch(_hats, 0);
            UpdateHat();
            return;
        }
        variant = ShowLivingFigure();
    }
    if (!_dead) ShowBestMatch(_hair, variant);
    ShowBestMatch(_hats, variant);
    // Must come last, since it shows or hides the hair among the active parts, and the hair has to
    // be one of them by then.
    UpdateHat();
}

int Character::ShowLivingFigure() {
    // The body is chosen first and with -1, which gives no variant a bonus. Its variant then binds
    // the rest: after a body of variant 2, heads and eyelids of variant 2 gain 100 points, and
    // layers of another variant are left out.
    const CharBodyPartData* body = ShowBestMatch(_bodies, -1);
    const int variant = body ? body->Variant() : 0;
    ShowBestMatch(_heads, variant);
    ShowBestMatch(_eyelids, variant);
    // Hides the eyelids just activated but leaves them in _activeParts, so that a later
    // OpenEyelids(false) finds them and can close the eyes.
    OpenEyelids(true);
    ShowAllThatMatch(_layers, variant);
    return variant;
}

void Character::Hide() {
    for (const auto& part : _activeParts) ShowPart(*part, false);
    _activeParts.clear();
    ShowFigure(false);
}

void Character::ShowFigure(bool show) const {
    zdControl* figure = _object ? _object->Find<zdControl>() : nullptr;
    if (figure) figure->SetIsVisible(show);
}

void Character::HideThoughts() const {
    SurvivalControl* control = SurvivalControl::Find();
    if (!control) return;
    for (const char* thought : THOUGHTS) control->ShowItem(_name + thought, false);
}

void Character::ShowThoughts(bool fed, bool watered) const {
    HideThoughts();
    SurvivalControl* control = SurvivalControl::Find();
    if (!control || !CharacterManager::IsCharAvailable(this)) return;
    const bool hungry = IsHungry() && !fed;
    const bool thirsty = IsThirsty() && !watered;
    // Index 2 is for both wants, 0 for hunger alone and 1 for thirst alone: a hungry and thirsty
    // member who was given water gets _hungry.
    if (hungry || thirsty) control->ShowItem(_name + THOUGHTS[hungry && thirsty ? 2 : hungry ? 0 : 1], true);
}

bool Character::ShowBestSpecialMatch(const BodyParts& parts) {
    for (const auto& part : parts) {
        // Takes the first part that passes, not the best, so an earlier part with a chance of 1
        // shuts out those of its kind behind it.
        if (engine::Random::Float(0, 1) > part->ChanceToShow()) continue;
        if (part->Dead() ? !_dead : (_dead || !_special)) continue;
        // The rare figure is a surprise once in a scene.
        if (part->Dead() && part->BodyPartName() == CharBodyPartData::RARE_FIGURE) part->SetChanceToShow(0);
        Activate(part);
        return true;
    }
    return false;
}

CharBodyPartData* Character::ShowBestMatch(const BodyParts& parts, int forceVariant) {
    std::shared_ptr<CharBodyPartData> best = FindBestMatch(parts, forceVariant);
    if (!best) return nullptr;
    Activate(best);
    return best.get();
}

std::shared_ptr<CharBodyPartData> Character::FindBestMatch(const BodyParts& parts, int forceVariant) const {
    if (_dead) {
        // Death is asked before mutation, and neither compares states: the last part added for the
        // dead is taken, or for a living mutant the last one with the member's tag.
        auto found = std::ranges::find_if(parts.rbegin(), parts.rend(), [](const auto& p) { return p->Dead(); });
        return found == parts.rend() ? nullptr : *found;
    }
    if (_special) {
        auto found =
            std::ranges::find_if(parts.rbegin(), parts.rend(), [this](const auto& p) { return p->Tag() == _tag; });
        return found == parts.rend() ? nullptr : *found;
    }
    std::shared_ptr<CharBodyPartData> best;
    int bestScore = NO_SCORE;
    for (const auto& part : parts) {
        if (part->Dead() || !part->Tag().empty()) continue;
        const int score = Score(*part, forceVariant);
        if (score > bestScore) {
            best = part;
            bestScore = score;
        } else if (score == bestScore && best) {
            // Sick pictures are authored in order of worsening; otherwise either will do.
            const bool later = (_sick && part->Sick()) || engine::Random::Int(0, 2) == 0;
            // The best score stays as it is, being equal. When the member is sick, a tied sick
            // part always displaces the one before it, so later sick pictures win over earlier
            // ones.
            if (later) best = part;
        }
    }
    return best;
}

int Character::Score(const CharBodyPartData& part, int forceVariant) const {
    int score = 0;
    for (bool agree : {part.Sick() == _sick, part.Hurt() == _hurt, part.Tired() == _tired, part.Fatigued() == _fatigued,
                       part.Crazy() == _crazy}) {
        score += agree ? 1 : -1;
    }
    // The stage itself is best, an earlier one will do, and a later one is held back. For a member
    // at stage 3, a part of stage 3 gets 5, stage 2 gets 2, stage 0 gets nothing and stage 4 loses
    // 5.
    if (part.ProgressIndex() == _progressIndex) {
        score += PROGRESS_SCORE;
    } else if (part.ProgressIndex() < _progressIndex) {
        score += part.ProgressIndex();
    } else {
        score -= PROGRESS_SCORE;
    }
    if (forceVariant >= 0 && part.Variant() == forceVariant) score += VARIANT_SCORE;
    return score;
}

// A member sick and tired against a part that is only sick gives 1 for sick, 1 each for hurt,
// fatigued and crazy, which both lack, and -1 for tired: 3 in all.
int Character::Agreement(const CharBodyPartData& part) const {
    int weight = 0;
    for (auto [partHas, memberHas] :
         {std::pair{part.Sick(), _sick}, std::pair{part.Hurt(), _hurt}, std::pair{part.Tired(), _tired},
          std::pair{part.Fatigued(), _fatigued}, std::pair{part.Crazy(), _crazy}}) {
        // Lacking a state together is agreeing too.
        if (partHas == memberHas) {
            ++weight;
        } else if (memberHas) {
            --weight;
        }
    }
    return weight;
}

// A part may lack what the member has, but not the reverse; a part without states fits everybody.
bool Character::HasAllStatesOf(const CharBodyPartData& part) const {
    return (!part.Sick() || _sick) && (!part.Hurt() || _hurt) && (!part.Tired() || _tired) &&
           (!part.Fatigued() || _fatigued) && (!part.Crazy() || _crazy);
}

bool Character::ShowAllThatMatch(const BodyParts& parts, int forceVariant) {
    BodyParts matches;
    for (const auto& part : parts) {
        if (forceVariant >= 0 && part->Variant() != forceVariant) continue;
        if (!HasAllStatesOf(*part)) continue;
        part->SetWeight(Agreement(*part));
        matches.push_back(part);
    }
    if (matches.empty()) return false;
    // Best agreement first, and equal ones in the order of the list. This order also decides which
    // layers the limit below cuts off.
    std::ranges::stable_sort(matches, [](const auto& a, const auto& b) { return a->Weight() > b->Weight(); });
    if (matches.size() > MAX_LAYERS) matches.resize(MAX_LAYERS);
    for (const auto& part : matches) Activate(part);
    return true;
}

void Character::OpenEyelids(bool open) {
    if (CharBodyPartData* eyelids = GetActiveBodyPart(EBodyPartType::EYELIDS)) ShowPart(*eyelids, !open);
}

void Character::ShowBodyPart(EBodyPartType bodyPartType, bool show) {
    for (const auto& part : _activeParts) {
        if (part->BodyPartType() == bodyPartType) ShowPart(*part, show);
    }
}

CharBodyPartData* Character::GetActiveBodyPart(EBodyPartType bodyPart) const {
    auto found =
        std::ranges::find_if(_activeParts, [bodyPart](const auto& p) { return p->BodyPartType() == bodyPart; });
    return found == _activeParts.end() ? nullptr : found->get();
}

Character::BodyParts Character::GetActiveBodyParts(EBodyPartType bodyPart) const {
    BodyParts found;
    for (const auto& part : _activeParts) {
        if (part->BodyPartType() == bodyPart) found.push_back(part);
    }
    return found;
}

void Character::SetHat(std::string id) {
    // Set before the early returns: in a scavenge challenge, and for those without a record, the
    // hat is worn but does not reach the profile.
    _currentHat = std::move(id);
    const auto& setup = TheShelter::Session().Setup();
    if (setup && setup->GameType() == EGameType::CHALLENGE_SCAVENGE) return;
    // The pets' and the doctor's choice is not kept.
    if (Profile::GetCurrentHatRecordName(_name).empty()) return;
    TheShelter::Player().SetCurrentHat(_name, _currentHat);
}

std::shared_ptr<GameUnlock> Character::GetCurrentHat() const {
    if (_currentHat.empty()) return nullptr;
    auto found = std::ranges::find_if(_availableHats, [this](const auto& hat) { return hat->Id() == _currentHat; });
    return found == _availableHats.end() ? nullptr : *found;
}

std::shared_ptr<GameUnlock> Character::GetNextAvailableHat() {
    if (_availableHats.empty()) return nullptr;
    auto worn = std::ranges::find_if(_availableHats, [this](const auto& hat) { return hat->Id() == _currentHat; });
    // An id that is not in the list, such as that of a bare head, starts from the front. With hats
    // A, B and C, of which B is locked, A leads to C, C to no hat, and no hat to A.
    auto next = worn == _availableHats.end() ? _availableHats.begin() : worn + 1;
    auto unlocked = std::find_if(next, _availableHats.end(), [](const auto& hat) { return hat->Unlocked(); });
    if (unlocked != _availableHats.end()) return *unlocked;
    SetHat({});
    return nullptr;
}

bool Character::ChangeHat(std::string id) {
    if (_availableHats.empty()) return false;
    // Kept because GetNextAvailableHat may itself take the hat off and still return null; only the
    // comparison below notices that.
    const std::string before = _currentHat;
    if (id.empty()) {
        if (std::shared_ptr<GameUnlock> next = GetNextAvailableHat()) {
            TheShelter::Player().UnlockAchievement(Tags::ACH_MADHATTER);
            SetHat(next->Id());
        }
    } else {
        SetHat(std::move(id));
    }
    if (_currentHat == before) return false;
    UpdateHat();
    return true;
}

void Character::UpdateHat() {
    const std::shared_ptr<GameUnlock> hat = _currentHat.empty() ? nullptr : GetCurrentHat();
    if (!hat) {
        _showHair = true;
    } else if (std::optional<bool> showHair = hat->GetParameterBool(SHOW_HAIR_PARAMETER)) {
        _showHair = *showHair;
    }
    ShowBodyPart(EBodyPartType::HAIR, _showHair);
    TheShelter::Gui().UpdateHat(!_currentHat.empty(), _hats, hat.get(), _name);
}
