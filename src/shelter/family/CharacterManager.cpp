/*
 * Keeps the ordinary and the special characters of a session, finds them by name or condition, and
 * takes the family through each day. Adopt is the one way in: _owned holds the records, while the
 * other lists hold plain pointers to them. Most questions about the family look at the ordinary
 * list alone. Control characters are kept as names and looked up anew each time, so they follow
 * changes in that list. Update passes deaths on to the other members, and saving and loading walk
 * both lists in the same order.
 */
#include "shelter/family/CharacterManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/storage/Nrbf.h"

namespace {

/// Only so many control characters are consulted.
constexpr int CONTROL_CHAR_SLOTS = 4;

}  // namespace

void SDecorInfo::Describe(engine::TypeBuilder<SDecorInfo>& type) {
    type.Field("_charName", &SDecorInfo::_charName)
        .Field("_decor", &SDecorInfo::_decor)
        .Property("CharName", &SDecorInfo::CharName);
}

// Binds each setting to the string by which reflection knows it; renaming a member in C++ leaves
// that string as it was. The character lists are not registered, since they are filled through
// Adopt.
void CharacterManager::Describe(engine::TypeBuilder<CharacterManager>& type) {
    using M = CharacterManager;
    type.Field("_controlChars", &M::_controlChars)
        .Field("_characterRandomDecor", &M::_characterRandomDecor)
        .Field("_hungerIncreasePerMeal", &M::_hungerIncreasePerMeal)
        .Field("_hungerFoodModifier", &M::_hungerFoodModifier)
        .Field("_sickHealthDropMin", &M::_sickHealthDropMin)
        .Field("_sickHealthDropMax", &M::_sickHealthDropMax)
        .Field("_hurtHealthDropMin", &M::_hurtHealthDropMin)
        .Field("_hurtHealthDropMax", &M::_hurtHealthDropMax)
        .Field("_healthIncreaseMin", &M::_healthIncreaseMin)
        .Field("_healthIncreaseMax", &M::_healthIncreaseMax)
        .Field("_energyIncreaseMin", &M::_energyIncreaseMin)
        .Field("_energyIncreaseMax", &M::_energyIncreaseMax)
        .Field("_expeditionChanceMin", &M::_expeditionChanceMin)
        .Field("_expeditionChanceMax", &M::_expeditionChanceMax)
        .Field("_expeditionSickHealthDecreaseMin", &M::_expeditionSickHealthDecreaseMin)
        .Field("_expeditionSickHealthDecreaseMax", &M::_expeditionSickHealthDecreaseMax)
        .Field("_sicknessTimeout", &M::_sicknessTimeout)
        .Field("_hurtTimeout", &M::_hurtTimeout)
        .Field("_verySickLevel", &M::_verySickLevel)
        .Field("_veryHurtLevel", &M::_veryHurtLevel)
        .Field("_veryCrazyLevel", &M::_veryCrazyLevel)
        .Field("_eyelidCloseTime", &M::_eyelidCloseTime)
        .Field("_minEyelidTimeout", &M::_minEyelidTimeout)
        .Field("_maxEyelidTimeout", &M::_maxEyelidTimeout)
        .Field("_thirstDeathTimeout", &M::_thirstDeathTimeout)
        .Field("_starvationLevel", &M::_starvationLevel)
        .Field("_minInsanityDeathTimeout", &M::_minInsanityDeathTimeout)
        .Field("_maxInsanityDeathTimeout", &M::_maxInsanityDeathTimeout)
        .Field("_minInsanitySabotageTimeout", &M::_minInsanitySabotageTimeout)
        .Field("_maxInsanitySabotageTimeout", &M::_maxInsanitySabotageTimeout)
        .Field("_startDeadFamilyMemberPenalty", &M::_startDeadFamilyMemberPenalty)
        .Field("_dayOneFamilyDeathInsanity", &M::_dayOneFamilyDeathInsanity)
        .Field("_forceInsanityOnLastSurvivor", &M::_forceInsanityOnLastSurvivor);
}

// Sets one bit for each condition that holds: sick and tired give 2 + 8 = 10, a value without an
// enumerator of its own. A progressIndex of 0 or less sets no bit. The six bools stand side by
// side, so the compiler will not notice two swapped arguments.
ECharFeatureFlags CharacterManager::CalculateCharFlags(bool crazy, bool dead, bool fatigued, bool hurt, bool sick,
                                                       bool tired, int progressIndex) {
    int flags = 0;
    auto add = [&flags](bool on, ECharFeatureFlags flag) {
        if (on) flags |= static_cast<int>(flag);
    };
    add(progressIndex > 0, ECharFeatureFlags::PROGRESS);
    add(sick, ECharFeatureFlags::SICK);
    add(hurt, ECharFeatureFlags::HURT);
    add(tired, ECharFeatureFlags::TIRED);
    add(fatigued, ECharFeatureFlags::FATIGUED);
    add(crazy, ECharFeatureFlags::CRAZY);
    add(dead, ECharFeatureFlags::DEAD);
    return static_cast<ECharFeatureFlags>(flags);
}

// The reference is taken before the pointer is moved away. It stays valid because only the
// ownership moves, not the character. Names are not compared here; that is up to the caller.
Character& CharacterManager::Adopt(std::unique_ptr<Character> character, bool special) {
    Character& adopted = *character;
    _owned.push_back(std::move(character));
    (special ? _specialCharacters : _characters).push_back(&adopted);
    _allCharacters.push_back(&adopted);
    return adopted;
}

// Refuses a name already present in the chosen list only. The same name may stand in both lists,
// and FindCharacter then returns the ordinary one.
bool CharacterManager::AddCharacter(std::string_view name, bool alive, bool special) {
    if (GetCharacter(name, special)) return false;
    Character& member = Adopt(std::make_unique<Character>(std::string(name), !alive, alive, !special), special);
    member.Initialize(true, true, true);
    return true;
}

// Creates nobody: it copies the given state onto the ordinary member of the same name. The result
// is false only for null, and true even if no such member exists.
bool CharacterManager::AddCharacter(const Character* character, bool alive) {
    if (!character) return false;
    if (Character* member = GetCharacter(character->Name(), false)) {
        member->CopyFrom(*character);
        // Comes after the copy, which could otherwise bring a death back in.
        if (alive) member->ForceAlive();
    }
    return true;
}

bool CharacterManager::RemoveCharacter(std::string_view name, bool special) {
    std::vector<Character*>& list = special ? _specialCharacters : _characters;
    auto found = std::ranges::find_if(list, [name](const Character* c) { return c->Name() == name; });
    if (found == list.end()) return false;
    // Fetched before the erase, which makes the iterator invalid.
    Character* member = *found;
    list.erase(found);
    std::erase(_allCharacters, member);
    // The record itself lives on until the scene ends: widgets and routines may still hold it.
    return true;
}

Character* CharacterManager::GetCharacter(std::string_view name, bool special) const {
    for (Character* member : GetCharacters(special)) {
        if (member->Name() == name) return member;
    }
    return nullptr;
}

Character* CharacterManager::FindCharacter(std::string_view name) const {
    if (Character* member = GetCharacter(name, false)) return member;
    return GetCharacter(name, true);
}

// Picks at random among the ordinary members who are neither dead nor gone. Those on an expedition
// are left out only if inShelter is set.
Character* CharacterManager::GetAnyCharacter(bool inShelter) const {
    std::vector<Character*> candidates;
    for (Character* member : _characters) {
        if (!member->Dead() && !member->Gone() && !(inShelter && member->AwayOnExpedition())) {
            candidates.push_back(member);
        }
    }
    // An empty list has no index to draw. With three candidates, Int gives 0, 1 or 2.
    if (candidates.empty()) return nullptr;
    return candidates[engine::Random::Int(0, static_cast<int>(candidates.size()))];
}

bool CharacterManager::IsCharAvailable(const Character* character) {
    return character && !character->Dead() && !character->AwayOnExpedition() && !character->Gone();
}

// Asks only whether the special character exists and lives; being away or gone makes no
// difference, unlike in IsCharAvailable.
bool CharacterManager::IsSpecialCharAvailable(std::string_view charName) const {
    const Character* member = GetCharacter(charName, true);
    return member && !member->Dead();
}

bool CharacterManager::IsAnyoneSick() const {
    return std::ranges::any_of(_characters, [](const Character* c) { return c->Sick() && IsCharAvailable(c); });
}

// The index counts the names in _controlChars, not the family. The result is null outside that
// list, and also when the named member is no longer in the family.
Character* CharacterManager::GetControlChar(int index) const {
    if (index < 0 || index >= static_cast<int>(_controlChars.size())) return nullptr;
    return GetCharacter(_controlChars[index], false);
}

// Compares names, not pointers, and stops at the first slot without a member, while
// FindControlChar passes over such slots.
bool CharacterManager::IsControlChar(const Character* c) const {
    if (!c) return false;
    for (int i = 0; i < CONTROL_CHAR_SLOTS; ++i) {
        const Character* control = GetControlChar(i);
        if (!control) return false;
        if (control->Name() == c->Name()) return true;
    }
    return false;
}

Character* CharacterManager::FindControlChar(bool (*test)(const Character&)) const {
    for (int i = 0; i < CONTROL_CHAR_SLOTS; ++i) {
        Character* control = GetControlChar(i);
        if (control && test(*control)) return control;
    }
    return nullptr;
}

// The one found may be away or gone, as only death rules a character out.
Character* CharacterManager::GetFirstControlChar() const {
    return FindControlChar([](const Character& c) { return !c.Dead(); });
}

// With ignoreGone, somebody who is gone but alive still counts as present. If one control
// character is gone and the others are dead, the answer is false with it and true without it.
bool CharacterManager::AreControlCharsDeadOrGone(bool ignoreGone) const {
    if (ignoreGone) return !FindControlChar([](const Character& c) { return !c.Dead(); });
    return !FindControlChar([](const Character& c) { return !c.Dead() && !c.Gone(); });
}

bool CharacterManager::AreControlCharsAvailable() const {
    return FindControlChar([](const Character& c) { return IsCharAvailable(&c); }) != nullptr;
}

// Lets each member live through the day, has the others mourn a new death, and can drive a last
// survivor insane. The pointers in the copied list stay valid even if somebody is removed, because
// RemoveCharacter leaves the record in _owned.
void CharacterManager::Update(int daysElapsed, bool& runExpeditionEvent) {
    int dead = 0;
    Character* lastSurvivor = nullptr;
    // A copy, since an event of the night may change the family.
    const std::vector<Character*> family = _characters;
    for (Character* member : family) {
        member->Update(daysElapsed, *this, runExpeditionEvent);
        if (member->Dead()) {
            ++dead;
            if (member->DeadChanged()) Mourn(*member);
        } else if (!member->Gone()) {
            lastSurvivor = member;
        }
    }
    // Only the dead are subtracted: with four members, three dead leave one, but two dead and one
    // gone do not. A family of one living member also qualifies. If the one left is gone,
    // lastSurvivor is null and nothing happens.
    const bool oneLeft = dead == static_cast<int>(family.size()) - 1;
    if (_forceInsanityOnLastSurvivor && oneLeft && lastSurvivor && !lastSurvivor->Crazy()) {
        lastSurvivor->SetSanity(Character::PARAM_MIN_VALUE);
    }
}

// Special characters do not mourn. The loop runs over the list itself, so ReactToDeath must not
// add or remove ordinary members.
void CharacterManager::Mourn(const Character& dead) {
    for (Character* member : _characters) {
        if (member != &dead) member->ReactToDeath(dead);
    }
}

// Data for an unknown name is dropped silently.
void CharacterManager::AddBodyPart(std::string_view character, std::shared_ptr<CharBodyPartData> data) {
    if (Character* member = FindCharacter(character)) member->AddBodyPart(std::move(data));
}

void CharacterManager::ShowCharacters(bool special) {
    for (Character* member : GetCharacters(special)) member->Show();
}

bool CharacterManager::ShowCharacter(std::string_view character, bool special) {
    Character* member = GetCharacter(character, special);
    if (!member) return false;
    member->Show();
    return true;
}

// Uses the first entry that has this name and a decor list with something in it, then draws one
// object from that list. Null means that no entry fits.
engine::Object* CharacterManager::GetRandomCharDecor(std::string_view name) const {
    for (const SDecorInfo& info : _characterRandomDecor) {
        if (info.CharName() != name || info.Decor().empty()) continue;
        return info.Decor()[engine::Random::Int(0, static_cast<int>(info.Decor().size()))].Get();
    }
    return nullptr;
}

// Ordinary characters come first, then the special ones, each group after its count, and the two
// flags last. LoadGame reads in this very order, so a change here needs the same change there.
void CharacterManager::SaveGame(engine::NrbfWriter& file) const {
    for (bool special : {false, true}) {
        const std::vector<Character*>& list = GetCharacters(special);
        file.WriteCount(list.size());
        for (const Character* member : list) member->SaveGame(file);
    }
    file.WriteBool(_forceInsanityOnLastSurvivor);
    file.WriteBool(_dayOneFamilyDeathInsanity);
}

// Adds to the lists without emptying them or comparing names, so it expects a manager that has no
// characters yet. Each record is adopted blank and then filled from the file. The saved flags
// replace the values set before.
void CharacterManager::LoadGame(engine::NrbfReader& file) {
    for (bool special : {false, true}) {
        const int count = file.ReadCount();
        for (int i = 0; i < count; ++i) Adopt(std::make_unique<Character>(), special).LoadGame(file);
    }
    _forceInsanityOnLastSurvivor = file.ReadBool();
    _dayOneFamilyDeathInsanity = file.ReadBool();
}
