// Everything that the shelter's screen shows: the journal's texts and pages, its decision panels, and the picture of
// the room. The controller owns it and tells it what to show; what moves is left to the scene's tweens. The bodies are
// spread by topic: SurvivalGUI.cpp, ...Text.cpp, ...Panels.cpp and ...Room.cpp.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/session/ISaveable.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "shelter/journal/JournalTextEntry.h"

class CharBodyPartData;
class Character;
class GameUnlock;
class Item;
class SurvivalEvent;
class SurvivalInventoryItem;
class Wrapped;
class zdAtlas;
class zdControl;
class zdLabel;
class zdPanel;
class zdRichTextLabel;
class zdSprite;
class zdTweenPlayableBase;

class SurvivalGUI final : public engine::Tracked, public ISaveable {
public:
    /// What to do once the journal has moved; may be empty.
    using CustomAction = std::function<void()>;

    /// How many paragraphs there is room for at first.
    static constexpr int TextEntriesLimit = 50;
    /// The opacities of a yes or a no.
    static constexpr float CHOSEN_OPACITY = 1;
    static constexpr float UNCHOSEN_OPACITY = 0.3f;

    static void Describe(engine::TypeBuilder<SurvivalGUI>& type);

    SurvivalGUI();

    /// For the controller's first activation, and its destruction.
    void Initialize();
    void CleanUp();

    void SaveGame(engine::NrbfWriter& file) const override;
    void LoadGame(engine::NrbfReader& file) override;

    // The day's paragraphs. An empty text is skipped unless `allowEmpty`.

    void AddTextEntry(std::string_view text, EJournalTextEntryType entryType, int postSpacingBreaks,
                      int postSpacingWhitespaces, bool allowEmpty = false);
    /// Between the first two neighbours of these kinds, or else at the end. NONE before means at the very front.
    void InsertTextEntry(std::string_view text, EJournalTextEntryType entryType, int postSpacingBreaks,
                         int postSpacingWhitespaces, EJournalTextEntryType prevEntryType,
                         EJournalTextEntryType nextEntryType, bool allowEmpty = false);
    void SetTextEntry(int index, std::string_view text, EJournalTextEntryType entryType, int breaks, int blanks);
    void UpdateLastTextEntry(int postSpacingBreaks);
    void ClearTextEntries();
    void ProcessTextEntries();
    void OutputTextEntries(std::string& sb) const;

    // Texts. The five buffers are there to be appended to.

    std::string& DayText() { return _dayText; }
    std::string& StatusText() { return _statusText; }
    std::string& RationText() { return _rationText; }
    std::string& EventText() { return _eventText; }
    std::string& ExpeditionText() { return _expeditionText; }
    /// All paragraphs, and all buffers but the expedition's.
    void ClearTexts();
    void ClearStatusText();
    void ClearExpeditionText();

    void SetTitleText(const std::string& text);
    /// The day's heading over the picture.
    void ShowTimer(bool show);
    void SetEventText(const std::string& text);
    void SetExpeditionText(const std::string& text, const std::string& dadText, const std::string& momText,
                           const std::string& daughterText, const std::string& sonText);
    void SetRationText(const std::string& text);
    /// A member's line on the expedition page, broken so that it stays within its label in a language without blanks.
    static std::string WrappedToFit(const zdLabel& label, const std::string& text);
    /// An empty text stands for the status buffer.
    void SetStatusText(std::string_view text = {});
    /// Appends the paragraphs to the status buffer and shows that.
    void OutputStatus();
    const std::string& CurrentStatusText() const { return _currentStatusText; }
    const std::string& CurrentEventText() const { return _currentEventText; }
    const std::string& CurrentExpeditionText() const { return _currentExpeditionText; }

    /// Replaces every word that begins with "srv_" by its text.
    static std::string LocalizeText(std::string_view text);
    /// Adds line breaks, and then removes every run of four from the whole buffer. The index is in bytes.
    static void AddLineBreak(std::string& sb, int count, bool testIfNotEmpty, bool append, int insertIndex);

    // The status pages. Two labels hold the whole text and take turns to show a page of it.

    /// Counts the pages and turns to the first.
    void ProcessStatusTextPages(std::string_view append = {}, int pageAppend = 0);
    /// Where each status page begins, in pixels from the top of the text.
    const std::vector<float>& StatusPageTops() const { return _statusPageTops; }
    void ResetStatus();
    /// Scrolls the label `pageIndex` to the current page, or with `toEnd` to its bottom or top.
    void ScrollStatusPage(int pageIndex, bool down, bool toEnd);
    int StatusPages() const { return _statusPages; }
    void SetStatusPages(int value) { _statusPages = value; }
    bool LongStatus() const { return _statusPages > 1; }
    int CurrentStatusPage() const { return _currentStatusPage; }
    void SetCurrentStatusPage(int value) { _currentStatusPage = value; }
    int CurrentlyUsedStatusLabel() const { return _currentlyUsedStatusLabel; }
    void SetCurrentlyUsedStatusLabel(int value) { _currentlyUsedStatusLabel = value; }
    bool CanFlipStatusPage() const { return _canFlipStatusPage; }
    void SetCanFlipStatusPage(bool value) { _canFlipStatusPage = value; }

    // Doodles. Chances are in percent; 0 only rubs the old one out.

    void ShowStatusDoodle3(int chance);
    void ShowStatusDoodleLong3(int chance);
    void ShowActiveDoodles(int page, int label);
    void TryToShowActiveDoodle(int currentPage, int currentLabel, int doodlePage, std::string_view doodleName,
                               bool visibleFlag);
    /// An empty name hides them all.
    void ShowEventDoodle(std::string_view name);

    // The event page.

    void ShowEventPanel(bool show);
    /// With neither answer marked.
    void ShowEventYesNoDecisionPanel(bool show);
    /// Sets the opacity of the control of that name and, with `visibility`, also shows or hides it.
    void ShowControl(std::string_view name, bool show, float showVal, float hideVal, bool visibility);
    void PopulateEventItemPanel(const SurvivalEvent* e);
    /// With `showItem`, only the widget for that choice stays marked.
    void ShowEventItemDecisionPanel(bool show, bool showItem = false, const Item* item = nullptr, bool foodItem = false,
                                    bool waterItem = false);
    /// With `showChar`, only that member's portrait stays marked.
    void ShowEventExpeditionPanel(bool show, bool showChar = false, const Character* character = nullptr);
    const std::vector<engine::Ref<SurvivalInventoryItem>>& InventoryItems() const { return _inventoryItems; }
    /// The key of an event's own question. None or empty asks the usual one, and "none" asks nothing.
    void SetExpeditionCustomLabel(std::optional<std::string> text);
    void ResetExpeditionCustomCharText() { SetExpeditionCustomLabel(std::nullopt); }

    // The ration page, and the end.

    void ShowRationPanel(bool show, float food, float water);
    static void ShowRationPanelValue(float val, const std::vector<engine::Ref<zdSprite>>& rations,
                                     zdLabel* extraRations);
    /// Unmarks the first aid kit of everybody who is not to get it.
    void RefreshRationCharacters();
    void ShowEnd();

    // The journal as a whole, and the layer that makes the room tappable while the journal is out of the way.

    void ShowJournal(bool show);
    bool JournalHidden() const { return _journalHidden; }
    void SetJournalHidden(bool value) { _journalHidden = value; }
    /// Whether it has been moved aside for a look at the room.
    bool JournalHiddenTemp() const { return _journalHiddenTemp; }
    /// Ignored while it is on its way.
    void ShowJournalTemp(bool show, CustomAction a);
    engine::Routine TransitionJournalTemp(CustomAction a);
    /// With `flag` the state is remembered for the end of a pause.
    void EnableInteractionLayer(bool enable, bool flag);
    void EnableInteractionLayer();
    void DisableInteractionLayer() { EnableInteractionLayer(false, false); }

    // The room.

    void ShowScene(bool show);
    void FadeScene(bool fadeIn);
    void EnableDust(bool enable);
    void EnableFly(bool enable);
    void ToggleLights();
    bool FanOn() const { return _fanOn; }
    void SetFanOn(bool value);

    /// Hiding an item hides its children too; showing it does not bring them back.
    static void ShowItem(const engine::Object* item, bool show);
    /// Looks below `parent`, or else through the whole scene. Returns what it found.
    static engine::Object* ShowItem(std::string_view name, bool show, const engine::Object* parent = nullptr);
    static bool IsItemVisible(const engine::Object* item);
    static bool IsShown(std::string_view name, const engine::Object* parent = nullptr);
    static bool TestControlBounds(const zdControl* ctrl, engine::Vec2 pos);

    /// Marks the map where the pointer is. The first mark improves the next expedition's chances.
    void MakeMapMark();
    /// A title over a description, at a point in screen pixels.
    void ShowTooltip(bool show, const std::string& val1, const std::string& val2, engine::Vec2 position);
    void UpdateHat(bool show, const std::vector<std::shared_ptr<CharBodyPartData>>& hatSlots, const GameUnlock* hat,
                   std::string_view charId);
    zdAtlas* GetAdditionalContentAtlas(std::string_view key) const;

private:
    void InitializeInfoControls();
    std::optional<int> FindPlaceBetween(EJournalTextEntryType prevEntryType, EJournalTextEntryType nextEntryType) const;
    void ShowOnStatusLabels(const std::string& text);
    /// The height of a page as the scene made it; a label shows less of it when the next line would not fit.
    float StatusPageHeight();
    /// Scrolls the label to the page's first line, and ends its view above the next page's.
    void ShowStatusPageOn(zdRichTextLabel& label, int page);
    void RubOutDoodle(std::optional<std::string>& name, int& page);
    zdPanel* ItemPanelFor(const SurvivalEvent& e) const;
    void ShowTooltip(zdLabel& label, bool show, const std::string& val, float offset, engine::Vec2 position);
    /// The tooltip's name, as wide as its own text or the given width, whichever is wider.
    static void WidenTitle(zdLabel& title, const std::string& text, float width);

    engine::Ref<zdLabel> _textTitleLabel;
    engine::Ref<Wrapped> _datTimerText;
    std::vector<engine::Ref<zdPanel>> _statusPanels;
    std::vector<engine::Ref<zdRichTextLabel>> _statusPagesLabels;
    engine::Ref<zdRichTextLabel> _expeditionStatusLabel;
    engine::Ref<zdLabel> _expeditionDadLabel, _expeditionMomLabel, _expeditionSonLabel, _expeditionDaughterLabel;
    engine::Ref<zdRichTextLabel> _eventTextLabel;
    engine::Ref<zdControl> _sceneControl;  // its children's visibility is saved
    engine::Ref<zdPanel> _rationPanel;
    engine::Ref<zdPanel> _eventPanel;
    engine::Ref<zdPanel> _eventExpeditionPanel;
    engine::Ref<zdLabel> _eventExpeditionCharTextLabel;
    engine::Ref<zdLabel> _eventExpeditionCharCustomTextLabel;
    engine::Ref<zdPanel> _eventYesNoDecisionPanel;
    engine::Ref<zdPanel> _eventItemDecisionPanel1, _eventItemDecisionPanel2, _eventItemDecisionPanel3,
        _eventItemDecisionPanel4;
    std::vector<engine::Ref<SurvivalInventoryItem>> _inventoryItems;
    engine::Ref<zdPanel> _endGui;
    std::vector<engine::Ref<zdControl>> _rationChars;
    std::vector<engine::Ref<zdSprite>> _waterRations, _foodRations;
    engine::Ref<zdLabel> _waterExtraRations, _foodExtraRations;
    std::vector<std::string> _shortStatusDoodles, _longStatusDoodles;
    std::vector<engine::Ref<zdSprite>> _eventDoodles;
    engine::Ref<zdSprite> _lights;
    engine::Ref<zdSprite> _fly;
    engine::Ref<engine::Object> _dust;
    engine::Ref<zdTweenPlayableBase> _fanCycle, _fanRunner;
    std::vector<engine::Ref<zdControl>> _infoControls;
    engine::Ref<zdLabel> _tooltip1, _tooltip2;
    engine::Ref<zdControl> _interactionLayer;
    std::vector<engine::Ref<zdAtlas>> _additionalContentAtlases;

    bool _canFlipStatusPage = true;
    float _lastStatusDiff = 0;              // pixels left blank on the last page
    float _statusPageHeight = 0;            // pixels; 0 until the first page is laid out
    std::vector<float> _statusPageTops{0};  // pixels into the status text
    int _currentStatusPage = 0;
    int _statusPages = 1;
    int _currentlyUsedStatusLabel = 0;
    std::string _currentStatusText;
    std::string _currentStatusTextRaw;  // saved with its keys, so that it follows a change of language
    std::string _currentEventText;
    std::string _currentExpeditionText;
    std::string _dayText, _statusText, _rationText, _eventText, _expeditionText;
    int _nextFreeTextEntry = 0;  // the slots from here on are cleared
    std::vector<JournalTextEntry> _textEntries;

    bool _journalHidden = false;
    bool _journalHiddenTemp = false;
    bool _journalTransitioning = false;
    bool _fanOn = false;
    bool _interactionLayerActive = false;
    std::optional<std::string> _eventExpeditionCharCustomText = "";
    std::optional<std::string> _activeStatusDoodle = "";
    int _activeStatusDoodlePage = -1;
    std::optional<std::string> _activeLongStatusDoodle = "";
    int _activeLongStatusDoodlePage = -1;
};
