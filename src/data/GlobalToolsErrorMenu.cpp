/*
 * Opens and closes the error form by copying a template under a tagged placeholder. No pointer to
 * the form is kept: the name given to the copy is how the later calls find it.
 */
#include "data/GlobalTools.h"

#include "engine/content/Assets.h"
#include "kit/core/zdControl.h"

namespace {

constexpr char ERROR_MENU[] = "ErrorReportMenu";
constexpr char PLACEHOLDER_TAG[] = "DebugPlaceholder";

/// While it is interactive the placeholder keeps taps from reaching what lies under the form.
void SetInteractive(const engine::Object* placeholder, bool interactive) {
    if (auto* control = placeholder ? placeholder->Find<zdControl>() : nullptr) control->SetIsInteractive(interactive);
}

}  // namespace

void GlobalTools::HandleErrorMenu() {
    if (engine::Scene::Find(ERROR_MENU)) {
        CloseErrorMenu();
    } else {
        OpenErrorMenu();
    }
}

void GlobalTools::OpenErrorMenu() {
    engine::Object* placeholder = engine::Scene::FindTagged(PLACEHOLDER_TAG);
    // A form that is already open is left alone, so there is never a second one from here.
    if (!placeholder || engine::Scene::Find(ERROR_MENU)) return;
    const engine::Object* form = engine::Assets::LoadTemplate(ERROR_MENU);
    // Leaving before the placeholder turns interactive keeps it from catching taps with no form to
    // show.
    if (!form) return;

    SetInteractive(placeholder, true);
    form->Copy(placeholder).SetName(ERROR_MENU);
}

void GlobalTools::CloseErrorMenu() {
    engine::Object* form = engine::Scene::Find(ERROR_MENU);
    if (!form) return;
    // The placeholder is reached through the form, so this comes before the form is destroyed.
    SetInteractive(form->Parent(), false);
    form->Destroy();
}
