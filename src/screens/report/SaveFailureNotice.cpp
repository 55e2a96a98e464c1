/*
 * Polls the data folder for a failed write and, at the first fitting moment, puts a notice over
 * the screen. OnFrame drives it all: ShowWhenCalm decides when, Show fills a copy of the template,
 * and the input is then routed to ReadInput. Closing only drops the notice; the next OnFrame sees
 * the difference between IsShown and `_hasInput` and hands the input back.
 */
#include "screens/report/SaveFailureNotice.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <string_view>

#include "data/SceneNames.h"
#include "data/text/Localization.h"
#include "engine/content/Assets.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/services/ServiceScreen.h"
#include "engine/storage/DataFolder.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "screens/common/Wrapped.h"

using namespace engine;

namespace {

constexpr char NOTICE_TEMPLATE[] = "Screens/SaveNotice";
constexpr char TITLE[] = "Card/Title";
constexpr char REASON[] = "Card/Reason";
constexpr char BUTTON[] = "Card/PlayOn";

constexpr char TITLE_KEY[] = "savefail_title";
constexpr char CONSEQUENCE_KEY[] = "savefail_consequence";

/// No clock runs against the player there, and the notice can wait for its tap.
constexpr std::array<std::string_view, 3> CALM_SCENES = {SceneNames::MAIN_MENU, SceneNames::SHELTER,
                                                         SceneNames::CONCLUSION};

// A child or label that the template lacks is passed over, so the rest of the notice still
// appears.
void SetText(Object& notice, std::string_view path, std::string text) {
    if (Object* shown = notice.FindChild(path)) {
        if (auto* label = shown->Find<Wrapped>()) label->SetText(std::move(text));
    }
}

}  // namespace

void SaveFailureNotice::Describe(TypeBuilder<SaveFailureNotice>& type) {
    type.Method("Close", &SaveFailureNotice::Close);
}

// Show formats the text behind the key with the folder's path as the first argument and the
// system's message as the second, so each translation has to keep to that order. An error that is
// not listed gets the general text.
std::string SaveFailureNotice::ReasonKey(std::error_code error) {
    switch (error.value()) {
        case ENOSPC:
        case EDQUOT: return "savefail_full";
        case EACCES:
        case EPERM:
        case EROFS: return "savefail_denied";
        case ENOENT:
        case ENOTDIR:
        case EEXIST:
        case EISDIR:
        case ELOOP: return "savefail_no_folder";
        default: return "savefail_other";
    }
}

// `_wasShown` lives in this component, so it must outlast the scene to keep the notice to one a
// run and to let it wait for a calm scene.
void SaveFailureNotice::OnCreated() {
    GetObject().KeepAcrossScenes();
}

void SaveFailureNotice::OnFrame() {
    if (!_wasShown) ShowWhenCalm();
    // The player first finishes the touch that was going on, or the game would never see it end.
    if (IsShown() != _hasInput && (_hasInput || !Input::IsPointerHeld())) {
        // Only taking the input waits for the pointer to be lifted. Giving it back does not, as
        // `_hasInput` alone then satisfies the test.
        _hasInput = IsShown();
        Input::Intercept(_hasInput ? [this] { ReadInput(); } : std::function<void()>());
    }
}

// An early return changes nothing, so the next frame simply tries again.
void SaveFailureNotice::ShowWhenCalm() {
    const DataFolder* folder = FindService<DataFolder>();
    if (!folder || !folder->WriteFailure()) return;
    if (std::ranges::find(CALM_SCENES, Scene::Name()) == CALM_SCENES.end()) return;
    // That screen reads the input too, and hears nothing once another has taken it.
    if (const ServiceScreen* screen = FindService<ServiceScreen>(); screen && screen->IsShown()) return;
    Show(*folder->WriteFailure());
}

void SaveFailureNotice::OnDestroyed() {
    // The callback holds `this`, so it must be withdrawn before the component goes. The flag keeps
    // this from cancelling an interception that is not its own.
    if (_hasInput) Input::Intercept({});
    _hasInput = false;
}

void SaveFailureNotice::Show(std::error_code error) {
    // Set before the template is loaded, so that a missing template is not asked for again in
    // every frame.
    _wasShown = true;
    const Object* notice = Assets::LoadTemplate(NOTICE_TEMPLATE);
    if (!notice) return;
    Object& shown = notice->Copy(&GetObject());
    _notice = &shown;
    const DataFolder& folder = Service<DataFolder>();
    SetText(shown, TITLE, Localized(TITLE_KEY));
    SetText(shown, REASON,
            Format(Localized(ReasonKey(error)), folder.Path().string(), error.message()) + "\n\n" +
                Localized(CONSEQUENCE_KEY));
}

// Without an area ReadInput finds no tap, but Escape and Return still close the notice.
std::optional<Rect> SaveFailureNotice::ButtonArea() const {
    const Object* button = _notice ? _notice->FindChild(BUTTON) : nullptr;
    const std::optional<UiPlacement> placement = button ? Canvas::PlacementOf(*button) : std::nullopt;
    if (!placement) return std::nullopt;
    return placement->Shown(placement->local);
}

void SaveFailureNotice::Close() {
    if (_notice) _notice->Destroy();
    _notice = nullptr;
}

void SaveFailureNotice::ReadInput() {
    const std::optional<Rect> button = ButtonArea();
    const bool isTapped = button && Input::WasReleasedOver(*button);
    // On the release, so that the screen behind does not take it for its own.
    if (isTapped || Input::Keyboard(Key::Escape).wentUp || Input::Keyboard(Key::Return).wentUp) Close();
}
