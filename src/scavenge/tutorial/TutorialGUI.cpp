/*
 * Shifts the panel sideways when the device is turned, listening to orientation changes from
 * creation until destruction.
 */
#include "scavenge/tutorial/TutorialGUI.h"

#include "data/screen/DeviceChange.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/Reflection.h"
#include "engine/ui/UiRect.h"
#include "screens/common/Wrapped.h"

using namespace engine;

void TutorialGUI::Describe(TypeBuilder<TutorialGUI>& type) {
    type.Field("_goalLavel", &TutorialGUI::_goalLavel)
        .Field("_gmanSubtitles", &TutorialGUI::_gmanSubtitles)
        .Field("rectTransform", &TutorialGUI::rectTransform);
}

void TutorialGUI::OnCreated() {
    DeviceChange::OnOrientationChange().Add(this, &TutorialGUI::OnOrientationChange);
    if (rectTransform) StartPosition = rectTransform->AnchoredPosition();
}

void TutorialGUI::OnDestroyed() {
    DeviceChange::OnOrientationChange().Remove(this, &TutorialGUI::OnOrientationChange);
}

// Positions are set from StartPosition, not from the current place, so repeated events do not add
// up: from x = 100, landscape left gives 150 however often it is reported, and landscape right
// gives 100 again. Other orientations leave the panel alone.
void TutorialGUI::OnOrientationChange(Orientation orientation) {
    if (!rectTransform) return;
    if (orientation == Orientation::LandscapeRight) {
        rectTransform->SetAnchoredPosition(StartPosition);
    } else if (orientation == Orientation::LandscapeLeft) {
        rectTransform->SetAnchoredPosition(StartPosition + Vec2(LANDSCAPE_LEFT_SHIFT, 0));
    }
}
