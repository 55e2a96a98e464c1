/*
 * Registers the fields of the shelter's screen, prepares its controls, and saves and restores its
 * state. Initialize ties the interaction layer to the pause menu and readies the event text, the
 * expedition question and the fly, while CleanUp unloads the atlases. SaveGame and LoadGame share
 * one fixed sequence of values, so a change to either needs the same change in the other. Loading
 * sets the fan and the items of the picture at once, but for texts and doodles it only refills the
 * members.
 */
#include "shelter/journal/SurvivalGUI.h"

#include "data/options/Settings.h"
#include "data/text/Localization.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Nrbf.h"
#include "kit/animation/tweens/zdTweenPlayableBase.h"
#include "kit/controls/zdLabel.h"
#include "kit/controls/zdPanel.h"
#include "kit/text/sprites/zdAtlas.h"
#include "kit/text/sprites/zdSprite.h"
#include "kit/text/zdRichTextLabel.h"
#include "screens/common/Wrapped.h"
#include "screens/pause/PauseMenuControl.h"
#include "shelter/journal/widgets/SurvivalInventoryItem.h"

namespace {

/// Japanese has its own size of event text.
constexpr char JAPANESE[] = "JA";
constexpr int JAPANESE_EVENT_FONT_SIZE = 31;

}  // namespace

void SurvivalGUI::Describe(engine::TypeBuilder<SurvivalGUI>& type) {
    using G = SurvivalGUI;
    // Page counters, text buffers and doodle names are not registered as fields; a part of that
    // state can be read through the properties at the end.
    type.Field("_textTitleLabel", &G::_textTitleLabel)
        .Field("_datTimerText", &G::_datTimerText)
        .Field("_statusPanels", &G::_statusPanels)
        .Field("_statusPagesLabels", &G::_statusPagesLabels)
        .Field("_expeditionStatusLabel", &G::_expeditionStatusLabel)
        .Field("_expeditionDadLabel", &G::_expeditionDadLabel)
        .Field("_expeditionMomLabel", &G::_expeditionMomLabel)
        .Field("_expeditionSonLabel", &G::_expeditionSonLabel)
        .Field("_expeditionDaughterLabel", &G::_expeditionDaughterLabel)
        .Field("_eventTextLabel", &G::_eventTextLabel)
        .Field("_sceneControl", &G::_sceneControl)
        .Field("_rationPanel", &G::_rationPanel)
        .Field("_eventPanel", &G::_eventPanel)
        .Field("_eventExpeditionPanel", &G::_eventExpeditionPanel)
        .Field("_eventExpeditionCharTextLabel", &G::_eventExpeditionCharTextLabel)
        .Field("_eventExpeditionCharCustomTextLabel", &G::_eventExpeditionCharCustomTextLabel)
        .Field("_eventYesNoDecisionPanel", &G::_eventYesNoDecisionPanel)
        .Field("_eventItemDecisionPanel1", &G::_eventItemDecisionPanel1)
        .Field("_eventItemDecisionPanel2", &G::_eventItemDecisionPanel2)
        .Field("_eventItemDecisionPanel3", &G::_eventItemDecisionPanel3)
        .Field("_eventItemDecisionPanel4", &G::_eventItemDecisionPanel4)
        .Field("_inventoryItems", &G::_inventoryItems)
        .Field("_endGui", &G::_endGui)
        .Field("_rationChars", &G::_rationChars)
        .Field("_waterRations", &G::_waterRations)
        .Field("_foodRations", &G::_foodRations)
        .Field("_waterExtraRations", &G::_waterExtraRations)
        .Field("_foodExtraRations", &G::_foodExtraRations)
        .Field("_shortStatusDoodles", &G::_shortStatusDoodles)
        .Field("_longStatusDoodles", &G::_longStatusDoodles)
        .Field("_eventDoodles", &G::_eventDoodles)
        .Field("_lights", &G::_lights)
        .Field("_fly", &G::_fly)
        .Field("_dust", &G::_dust)
        .Field("_fanCycle", &G::_fanCycle)
        .Field("_fanRunner", &G::_fanRunner)
        .Field("_infoControls", &G::_infoControls)
        .Field("_tooltip1", &G::_tooltip1)
        .Field("_tooltip2", &G::_tooltip2)
        .Field("_interactionLayer", &G::_interactionLayer)
        .Field("_additionalContentAtlases", &G::_additionalContentAtlases)
        .Property("JournalHidden", &G::JournalHidden)
        .Property("JournalHiddenTemp", &G::JournalHiddenTemp)
        .Property("StatusPages", &G::StatusPages)
        .Property("CurrentStatusPage", &G::CurrentStatusPage)
        .Property("CurrentStatusText", &G::CurrentStatusText)
        .Property("FanOn", &G::FanOn);
}

SurvivalGUI::SurvivalGUI() {
    // Up to 50 paragraphs can be added without the vector moving them. It still takes more, but
    // then reallocates, and references to entries become invalid.
    _textEntries.reserve(TextEntriesLimit);
    // The scene's controls arrive later; the tooltips are localized when they are shown.
    InitializeInfoControls();
}

void SurvivalGUI::InitializeInfoControls() {
    for (const engine::Ref<zdControl>& control : _infoControls) {
        // The tooltip's present text serves as the key of its translation.
        if (control) control->SetTooltip(Localized(control->Tooltip()));
    }
}

void SurvivalGUI::Initialize() {
    // Pausing switches the layer off without the flag, so the remembered state outlasts the pause
    // and Unpause can return to it. In a scene without a pause menu nothing is subscribed.
    if (auto* pause = engine::Scene::Find<PauseMenuControl>()) {
        pause->Pause.Add(this, [this] { DisableInteractionLayer(); });
        pause->Unpause.Add(this, [this] { EnableInteractionLayer(); });
    }
    const Settings* settings = Settings::Data().Get();
    // Japanese reads better a size larger, with the spacing of lines that the page gives. The label stays where the
    // page puts it: a height in the units of another layout would lift it over the day's title.
    if (settings && settings->CurrentLanguageCode() == JAPANESE && _eventTextLabel) {
        _eventTextLabel->ResizeFontKeepingSpacing(JAPANESE_EVENT_FONT_SIZE);
    }
    // The key is empty by default, which asks the usual question. It is passed by value, so the
    // call works on a copy even if it writes to this member.
    SetExpeditionCustomLabel(_eventExpeditionCharCustomText);
    // The fly waits out of the scene until the room sends it off. Switching it on and off once now, while the room is
    // built, makes its parts then, and not in the quiet frame of its first flight.
    if (engine::Object* fly = _fly ? &_fly->GetObject() : nullptr; fly && !fly->IsActive()) {
        fly->SetActive(true);
        fly->SetActive(false);
    }
}

void SurvivalGUI::CleanUp() {
    // Only the atlases of additional content are unloaded here, and empty references are passed
    // over.
    for (const engine::Ref<zdAtlas>& atlas : _additionalContentAtlases) {
        if (atlas) atlas->UnloadAssets();
    }
}

void SurvivalGUI::SaveGame(engine::NrbfWriter& file) const {
    // The order of the writes is the format: the fan, the count, a name and a visibility for each
    // item, the raw status text, each doodle with its page, and the expedition question. A value
    // put in between would make LoadGame read all later ones wrongly, and saves already on disk
    // would no longer fit.
    file.WriteBool(_fanOn);
    // Gathered before anything is written about them, because the count comes first and must leave
    // out children that have no control.
    std::vector<zdControl*> items;
    if (_sceneControl) {
        for (engine::Object* child : _sceneControl->GetObject().Children()) {
            if (auto* control = child->Find<zdControl>()) items.push_back(control);
        }
    }
    file.WriteCount(items.size());
    for (const zdControl* item : items) {
        file.WriteString(item->GetObject().Name());
        file.WriteBool(item->IsVisible());
    }
    file.WriteString(_currentStatusTextRaw);
    file.WriteOptionalString(_activeLongStatusDoodle);
    file.WriteInt(_activeLongStatusDoodlePage);
    file.WriteOptionalString(_activeStatusDoodle);
    file.WriteInt(_activeStatusDoodlePage);
    file.WriteOptionalString(_eventExpeditionCharCustomText);
}

void SurvivalGUI::LoadGame(engine::NrbfReader& file) {
    SetFanOn(file.ReadBool());
    const int count = file.ReadCount();
    // Looked up in one walk of the picture, for a search per name walks all of it.
    const std::shared_ptr<const zdControl::ControlsByName> items =
        _sceneControl && count > 0 ? _sceneControl->FindAll() : nullptr;
    for (int i = 0; i < count; ++i) {
        const std::string name = file.ReadString();
        const bool visible = file.ReadBool();
        // The name and the flag are read before this check, so the reader stays in step even when
        // there is no picture to apply them to.
        if (!items) continue;
        const auto item = items->find(name);
        // A name that the picture doesn't have is skipped, and an item that the save doesn't
        // mention keeps the visibility it has.
        if (item != items->end() && item->second) item->second->SetIsVisible(visible);
    }
    _currentStatusTextRaw = file.ReadString();
    // Added behind whatever the status buffer already holds, and not shown yet. SetStatusText with
    // an empty text shows the buffer.
    _statusText += _currentStatusTextRaw;
    // The doodles come back as names and pages only; nothing is drawn here.
    _activeLongStatusDoodle = file.ReadOptionalString();
    _activeLongStatusDoodlePage = file.ReadInt();
    _activeStatusDoodle = file.ReadOptionalString();
    _activeStatusDoodlePage = file.ReadInt();
    _eventExpeditionCharCustomText = file.ReadOptionalString();
}
