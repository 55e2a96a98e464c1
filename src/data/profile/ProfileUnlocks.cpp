/*
 * Keeps the loaded GameUnlock objects in step with the records of the same ids. LoadUnlocks fills
 * _unlocks and applies the records, and UnlockUnlocks applies them again after a merge of cloud
 * statistics. Ids that were found unlocked or were set here gather in unlocekdUnlocks, from which
 * GetLocalExistingRecords takes the unlocks to upload. A character's hat is a text record that
 * counts only while the unlock of that id is available.
 */
#include "data/profile/Profile.h"

#include "data/Lists.h"
#include "data/Tags.h"
#include "engine/content/Assets.h"

namespace {

constexpr char UNLOCKS_FOLDER[] = "DLC/Unlocks";

constexpr std::pair<std::string_view, const char*> HAT_RECORDS[] = {
    {Tags::ITEM_DAD, Tags::RECORD_DAD_HAT}, {Tags::ITEM_MOM, Tags::RECORD_MOM_HAT},
    {Tags::ITEM_SON, Tags::RECORD_SON_HAT}, {Tags::ITEM_DAUGHTER, Tags::RECORD_DAUGHTER_HAT},
    {Tags::CHAR_DOG, Tags::RECORD_DOG_HAT},
};

}  // namespace

void Profile::LoadUnlocks() {
    _unlocks = engine::Assets::LoadAll<GameUnlock>(UNLOCKS_FOLDER);
    UnlockUnlocks();
}

void Profile::UnlockUnlocks() {
    for (const auto& unlock : _unlocks) unlock->Unlock(IsUnlockAvailable(unlock->Id()));
}

bool Profile::IsUnlockAvailable(std::string_view id) {
    if (GetRecord<int>(id) != UNLOCKED_VAL) return false;
    Lists::AddOnce(unlocekdUnlocks, id);
    return true;
}

// An id that no loaded unlock has is ignored, and its record is not written. Unlocks that share an
// id change together.
void Profile::SetUnlockAvailable(std::string_view id, bool available) {
    const Unlocks unlocks = GetUnlocks(id);
    if (unlocks.empty()) return;
    for (const auto& unlock : unlocks) unlock->Unlock(available);
    SetRecord(id, available ? UNLOCKED_VAL : LOCKED_VAL);
    Lists::AddOnce(unlocekdUnlocks, id);
}

std::shared_ptr<GameUnlock> Profile::GetUnlock(std::string_view id) const {
    const Unlocks unlocks = GetUnlocks(id);
    return unlocks.empty() ? nullptr : unlocks.front();
}

Profile::Unlocks Profile::GetUnlocks(std::string_view id) const {
    // A copy of the list, so erasing leaves _unlocks whole. The pointers are shared, though:
    // SetUnlockAvailable changes the loaded objects through them.
    Unlocks unlocks = _unlocks;
    std::erase_if(unlocks, [id](const auto& unlock) { return unlock->Id() != id; });
    return unlocks;
}

Profile::Unlocks Profile::GetUnlocks(EGameUnlockType unlockType, std::string_view target) const {
    Unlocks unlocks = _unlocks;
    std::erase_if(unlocks,
                  [=](const auto& unlock) { return unlock->Type() != unlockType || !unlock->IsTarget(target); });
    return unlocks;
}

std::string Profile::GetCurrentHatRecordName(std::string_view character) {
    for (const auto& [wearer, record] : HAT_RECORDS) {
        if (wearer == character) return record;
    }
    return {};
}

void Profile::SetCurrentHat(std::string_view character, std::string_view hatId) {
    const std::string record = GetCurrentHatRecordName(character);
    if (!record.empty()) SetRecord(record, std::string(hatId));
}

std::optional<std::string> Profile::GetCurrentHat(std::string_view character) {
    std::string hat = GetRecord<std::string>(GetCurrentHatRecordName(character));
    // A hat whose unlock is not available reads as none, but its record stays, so the hat returns
    // once the unlock does.
    if (hat.empty() || !IsUnlockAvailable(hat)) return std::nullopt;
    return hat;
}
