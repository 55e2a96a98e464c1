#include "tools/fuzz/Targets.h"

#include <algorithm>
#include <stdexcept>

#include "data/SceneNames.h"
#include "data/Tags.h"
#include "data/cloud/Statistics.h"
#include "data/options/Settings.h"
#include "data/session/GameSessionData.h"
#include "engine/content/Node.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/Nrbf.h"
#include "engine/text/Unicode.h"
#include "kit/controls/zdLabel.h"
#include "kit/text/zdLanguageManager.h"
#include "kit/text/zdRichTextLabel.h"
#include "shelter/control/SurvivalControl.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

using namespace engine;

namespace {

// A screen of its own, far below the shelter, out of sight of its cameras.
constexpr char WRITING_DESK[] = R"(
- name: FuzzDesk
  template: Kit/Screen
  with: {layer: GuiTop, depth: 160}
  position: [0, -900, 0]
  components: {zdLanguageManager: {}}
  children:
    - name: FuzzRich
      rect: [0, 0, 820, 600]
      components:
        zdRichTextLabel: {font: template:Fonts/Journal, fontSize: 30, lineheight: 39, atlas: template:Atlases/Journal}
    - name: FuzzPlain
      rect: [0, 620, 820, 80]
      components: {zdLabel: {font: template:Fonts/Title, processMarkup: true}}
)";

constexpr zdLanguageCode LANGUAGES[] = {zdLanguageCode::EN, zdLanguageCode::JA, zdLanguageCode::DE, zdLanguageCode::FR};

template <class T>
T* Only(std::string_view path) {
    Object* object = Scene::Find(path, Search::IncludeInactive);
    T* component = object ? object->Find<T>() : nullptr;
    if (!component) throw std::runtime_error(fmt::format("{} is missing", path));
    return component;
}

/// The desk's controls are found once, for a search of the scene by name took a fifth of each input's time.
template <class T>
T& Still(const Ref<T>& component) {
    if (!component) throw std::runtime_error("a control of the desk is gone");
    return *component;
}

/// A continued game adds its family and its status to the shelter's, and they live until the scene ends; so the
/// shelter is built anew after this many, before they fill the memory. Building it takes half a second, which over
/// this many inputs is a few per cent of the search; even were every input a large save, its remains would take a few
/// hundred megabytes.
constexpr int SAVES_PER_SHELTER = 20000;

constexpr FuzzTarget TARGETS[] = {
    {"save", &FuzzGame::Save},         {"statistics", &FuzzGame::Statistics}, {"options", &FuzzGame::Options},
    {"language", &FuzzGame::Language}, {"rich-text", &FuzzGame::RichText},    {"label-markup", &FuzzGame::LabelMarkup},
};

}  // namespace

void ShelterWithItsEvents::SaveGame(NrbfWriter& file) const {
    _shelter.SaveGame(file);
}

void ShelterWithItsEvents::LoadGame(NrbfReader& file) {
    _shelter.LoadGame(file);
}

FuzzGame::FuzzGame() : _driver(std::make_unique<Driver>(GameOptions{.locale = "en"})) {
    EnterTheShelter();
}

void FuzzGame::EnterTheShelter() {
    GameSessionData::Instance()->SetToLoad(false);
    if (Scene::Name() != SceneNames::MAIN_MENU) _driver->Load(SceneNames::MAIN_MENU);
    RunCommands(*_driver, IntoTheShelter());
    Scene::Add(Node::Parse(WRITING_DESK, "fuzz.yaml"));
    _driver->Frames();
    _shelter = Scene::Find<SurvivalControl>();
    _table = Only<zdLanguageManager>("FuzzDesk");
    _rich = Only<zdRichTextLabel>("FuzzDesk/FuzzRich");
    _plain = Only<zdLabel>("FuzzDesk/FuzzPlain");
    _savesLoaded = 0;
}

FuzzGame::~FuzzGame() = default;

void FuzzGame::Save(std::string_view bytes) {
    if (++_savesLoaded > SAVES_PER_SHELTER) EnterTheShelter();
    const std::filesystem::path file = Service<DataFolder>().File(Tags::SAVEFILE);
    if (ReplaceFile(file, bytes, Durability::Cached)) throw std::runtime_error("the save file cannot be written");
    GameSessionData& session = *GameSessionData::Instance();
    session.SetToLoad(true);
    SurvivalControl* live = _shelter.Get();
    if (!live) throw std::runtime_error("the shelter is gone");
    ShelterWithItsEvents shelter(*live);
    session.Load(&shelter, Tags::SAVEFILE);
    // A save of a newer version is set aside under a name of its own, which would take a new one for each such input.
    RemoveFile(std::filesystem::path(file) += ".kept");
}

void FuzzGame::Statistics(std::string_view bytes) {
    // Records are compared as bytes, for a value that is not a number equals nothing.
    const std::optional<::Statistics> records = ReadStatistics(bytes);
    if (!records) return;
    const std::optional<std::string> written = WriteStatistics(*records);
    const std::optional<::Statistics> back = written ? ReadStatistics(*written) : std::nullopt;
    if (!back || WriteStatistics(*back) != written) throw std::logic_error("the records change on their way back");
}

void FuzzGame::Options(std::string_view bytes) {
    const std::filesystem::path file = Service<DataFolder>().File("FuzzSettings.dat");
    if (ReplaceFile(file, bytes, Durability::Cached)) throw std::runtime_error("the options cannot be written");
    Settings::Data()->LoadSettings(file, true);
}

void FuzzGame::Language(std::string_view bytes) {
    zdLanguageManager& table = Still(_table);
    const zdLanguageCode language = bytes.empty() ? zdLanguageCode::EN : LANGUAGES[bytes[0] % std::size(LANGUAGES)];
    table.LoadLanguage(language);
    table.SetDataFile(std::make_shared<TextAsset>(std::string(bytes.substr(std::min<std::size_t>(1, bytes.size())))));
    (void)table.GetValue(bytes.substr(0, bytes.find(',')));
}

void FuzzGame::RichText(std::string_view bytes) {
    zdRichTextLabel& label = Still(_rich);
    label.SetText(std::string(bytes));
    label.RenderMultiple();
    (void)label.GetShownText();
}

void FuzzGame::LabelMarkup(std::string_view bytes) {
    zdLabel& label = Still(_plain);
    label.SetText(std::string(bytes));
    try {
        label.RenderMultiple();
    } catch (const std::exception&) {
        // A tag that cannot be drawn, such as a sprite without a name, fails its label's render, which the game's
        // frame reports; a second render must not fail again.
        label.RenderMultiple();
    }
    (void)label.GetShownText();
}

std::span<const FuzzTarget> FuzzTargets() {
    return TARGETS;
}

const FuzzTarget* FindFuzzTarget(std::string_view name) {
    const auto found = std::ranges::find(TARGETS, name, &FuzzTarget::name);
    return found == std::end(TARGETS) ? nullptr : found;
}
