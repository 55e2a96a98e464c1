/*
 * Checks for the expansion files on the first activation and either goes on at once or asks the
 * downloader for them. After such a request, the return of the app's focus is the sign to go on.
 * The findings gather in the error text meanwhile, which a routine brings up after the timeout.
 */
#include "screens/startup/Startup.h"

#include <fmt/core.h>

#include "data/IErrorReporter.h"
#include "data/SceneNames.h"
#include "data/options/Settings.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Scene.h"
#include "engine/services/ExpansionDownloader.h"
#include "engine/services/SleepTimeout.h"
#include "engine/ui/text/UiText.h"
#include "screens/loading/Loading.h"
#include "screens/startup/SimpleIntroStartup.h"

using namespace engine;

namespace {

// Cuts the folder off the front of the path, which is expected to begin with it:
// "/data/obb/main.obb" in "/data/obb" gives "Main = .../main.obb". The minimum keeps `substr` from
// throwing when the path is shorter than the folder.
std::string FileLine(std::string_view role, const std::optional<std::string>& path, const std::string& folder) {
    const std::string tail = path ? path->substr(std::min(folder.size(), path->size())) : " NOT AVAILABLE";
    return fmt::format("{} = ...{}", role, tail);
}

}  // namespace

void Startup::Describe(TypeBuilder<Startup>& type) {
    type.Field("_introSceneName", &Startup::_introSceneName)
        .Field("_errorText", &Startup::_errorText)
        .Field("_errorTimeout", &Startup::_errorTimeout)
        .Field("_intro", &Startup::_intro);
}

void Startup::OnFirstActivation() {
    Initialize();
    StartRoutine(DisplayErrorText());
}

// The exchange runs on every call, so `_focused` stays current even before a request. Only a
// change from unfocused to focused goes on; a repeated true does nothing.
void Startup::OnAppFocus(bool focused) {
    // The downloader's screen has handed the focus back.
    if (!std::exchange(_focused, focused) && focused && _fetched) Load();
}

void Startup::Initialize() {
    // Load is called inside the block as well, so an exception from it is reported and shown like
    // one from the check.
    try {
        if (CheckExpansionFiles()) return Load();
        Service<ExpansionDownloader>().RequestDownload();
        // Reached only if the request did not throw; after a failure, a change of focus loads
        // nothing.
        _fetched = true;
    } catch (const std::exception& failure) {
        IErrorReporter::Report(failure.what(), Whereabouts(*this));
        // Replaces the lines gathered so far.
        _errorText->SetText(failure.what());
    }
}

// Where there is no downloader or no storage folder, it notes that and returns true, so no
// download is tried. Otherwise one of the two files is enough.
bool Startup::CheckExpansionFiles() {
    const ExpansionDownloader& downloader = Service<ExpansionDownloader>();
    if (!downloader.IsAvailable()) {
        AddToErrorText("The downloader works only on Android devices.");
        return true;
    }
    const std::string folder = downloader.FolderPath();
    if (folder.empty()) {
        AddToErrorText("External storage is not available!");
        return true;
    }
    const std::optional<std::string> main = downloader.MainFilePath();
    const std::optional<std::string> patch = downloader.PatchFilePath();
    AddToErrorText(FileLine("Main", main, folder));
    AddToErrorText(FileLine("Patch", patch, folder));
    return main || patch;
}

void Startup::AddToErrorText(const std::string& line) {
    _errorText->SetText(_errorText->Text() + line + '\n');
}

void Startup::Load() {
    Service<SleepTimeout>().KeepScreenAwake(true);
    // Switched on before the scene change is asked for; this is what starts the start-up
    // animation.
    if (_intro) _intro->SetSwitchedOn(true);
    if (Settings::Data()->SkipIntro() || _introSceneName.empty()) {
        Loading::GoTo(SceneNames::MAIN_MENU);
    } else {
        Scene::Load(_introSceneName);
    }
}

Routine Startup::DisplayErrorText() {
    co_await Seconds(_errorTimeout);
    _errorText->GetObject().SetActive(true);
    // The fallback is for a text that is still empty; findings or a failure message are left as
    // they are.
    if (_errorText->Text().empty()) _errorText->SetText("Please restart your device and run the game again!");
}
