/*
 * Looks up difficulty rows by name to read or write their label and value, and ties the difficulty
 * and character buttons to the menu. OnCreated turns the list of rows into a map, on which the
 * getters and setters depend through Row. The button groups hold no choice themselves: Wire passes
 * each click on to a step of MenuControl.
 */
#include "screens/menu/DifficultyRows.h"

#include "engine/core/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/UiButton.h"
#include "screens/common/Wrapped.h"
#include "screens/menu/MenuControl.h"

using namespace engine;

namespace {

/// Calls the menu's step and then its small click, if the menu is still there.
void Wire(const Ref<UiButton>& button, Component& owner, MenuControl& menu, void (MenuControl::*step)()) {
    if (!button) return;
    // The handler may outlive the menu, so it holds a Ref that it can test, not the reference it
    // was given.
    const Ref<MenuControl> control = &menu;
    button->Clicked.Add(&owner, [control, step] {
        if (!control) return;
        (control.Get()->*step)();
        control->MinorButtonClick();
    });
}

}  // namespace

void DifficultyData::Describe(TypeBuilder<DifficultyData>& type) {
    type.Field("label", &DifficultyData::label).Field("value", &DifficultyData::value);
}

void DifficultyDataPanel::Describe(TypeBuilder<DifficultyDataPanel>& type) {
    type.Field("_difficultyData", &DifficultyDataPanel::_difficultyData);
}

void DifficultyDataPanel::OnCreated() {
    for (const Ref<DifficultyData>& row : _difficultyData) {
        // Empty entries are skipped. When two rows share an object name, the later one replaces
        // the earlier.
        if (row) _difficultyDataDict[row->GetObject().Name()] = row;
    }
}

DifficultyData* DifficultyDataPanel::Row(const std::string& key) const {
    // Uses find and not [], which would add an empty row for an unknown key and cannot be called
    // in a const method.
    const auto found = _difficultyDataDict.find(key);
    // A row that is in the map but whose Ref is empty counts as not found and is logged too.
    if (found != _difficultyDataDict.end() && found->second) return found->second.Get();
    Log::Error("DifficultyData: {} not found", key);
    return nullptr;
}

std::optional<std::string> DifficultyDataPanel::GetValue(const std::string& key) const {
    const DifficultyData* row = Row(key);
    // No value here means that the row or its text part is missing; a row with blank text gives an
    // empty string instead.
    if (!row || !row->Value()) return std::nullopt;
    return row->Value()->Text();
}

void DifficultyDataPanel::SetValue(const std::string& key, const std::string& text) {
    const DifficultyData* row = Row(key);
    if (row && row->Value()) row->Value()->SetText(text);
}

std::optional<std::string> DifficultyDataPanel::GetLabel(const std::string& key) const {
    const DifficultyData* row = Row(key);
    if (!row || !row->Label()) return std::nullopt;
    return row->Label()->Text();
}

void DifficultyDataPanel::SetLabel(const std::string& key, const std::string& text) {
    const DifficultyData* row = Row(key);
    // A row without a label is passed over silently, since Row logs only missing rows.
    if (row && row->Label()) row->Label()->SetText(text);
}

void DifficultyButtons::Describe(TypeBuilder<DifficultyButtons>& type) {
    type.Field("nextButton", &DifficultyButtons::nextButton)
        .Field("prevButton", &DifficultyButtons::prevButton)
        .Field("easyButtonText", &DifficultyButtons::easyButtonText)
        .Field("normalButtonText", &DifficultyButtons::normalButtonText)
        .Field("hardButtonText", &DifficultyButtons::hardButtonText);
}

void DifficultyButtons::Set(MenuControl& menuControl) {
    // Crossed on purpose: the menu's "next" steps down.
    Wire(prevButton, *this, menuControl, &MenuControl::SetNextGameDifficulty);
    Wire(nextButton, *this, menuControl, &MenuControl::SetPrevGameDifficulty);
}

void CharaterButtons::Describe(TypeBuilder<CharaterButtons>& type) {
    type.Field("nextButton", &CharaterButtons::nextButton)
        .Field("prevButton", &CharaterButtons::prevButton)
        .Field("charaterImage", &CharaterButtons::charaterImage);
}

void CharaterButtons::Set(MenuControl& menuControl) {
    // Not crossed, unlike the difficulty buttons: next calls SetNextCharacter.
    Wire(nextButton, *this, menuControl, &MenuControl::SetNextCharacter);
    Wire(prevButton, *this, menuControl, &MenuControl::SetPrevCharacter);
}

void CharaterButtons::SetCharater(ECharacter character) {
    if (charaterImage) charaterImage->SetSpriteName(character == ECharacter::MOM ? "icon_mom" : "icon_dad");
}
