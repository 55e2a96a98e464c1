/*
 * Plays one tween to show the overlay and another to hide it, and remembers which was asked for
 * last.
 */
#include "scavenge/tutorial/TutorialHands.h"

#include "engine/reflection/Reflection.h"
#include "engine/ui/controls/UiButton.h"
#include "kit/animation/tweens/zdTweenPlayableBase.h"

using namespace engine;

void TutorialHands::Describe(TypeBuilder<TutorialHands>& type) {
    type.Field("_show", &TutorialHands::_show)
        .Field("_hide", &TutorialHands::_hide)
        .Field("okButton", &TutorialHands::okButton)
        .Property("IsShow", &TutorialHands::IsShow, &TutorialHands::SetIsShow)
        .Method("Show", &TutorialHands::Show)
        .Method("Hide", &TutorialHands::Hide);
}

void TutorialHands::OnFirstActivation() {
    if (okButton) okButton->Clicked.Add(this, &TutorialHands::Hide);
    _isShow = false;
}

void TutorialHands::Show() {
    // The flag follows the request, not the tween: it changes without waiting for the end of the
    // animation, and even when no tween is set.
    if (_show) _show->Play();
    _isShow = true;
}

void TutorialHands::Hide() {
    if (_hide) _hide->Play();
    _isShow = false;
}
