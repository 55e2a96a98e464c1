/*
 * Ties a pair of tweens and an image to the events of a RadialButton. OnFirstActivation subscribes
 * the handlers; from then on a press swaps the fade-out for the fade-in, a release swaps them
 * back, and each progress value goes straight to the image's fill.
 */
#include "scavenge/widgets/ProcessIndicator.h"

#include "engine/reflection/Reflection.h"
#include "engine/ui/UiImage.h"
#include "kit/animation/tweens/zdTweenPlayableBase.h"
#include "scavenge/widgets/RadialButton.h"

using namespace engine;

void ProcessIndicator::Describe(TypeBuilder<ProcessIndicator>& type) {
    type.Field("radialButton", &ProcessIndicator::radialButton)
        .Field("image", &ProcessIndicator::image)
        .Field("fadeIn", &ProcessIndicator::fadeIn)
        .Field("fadeOut", &ProcessIndicator::fadeOut);
}

void ProcessIndicator::OnFirstActivation() {
    if (!radialButton) return;
    radialButton->onMouseDown.Add(this, &ProcessIndicator::OnStart);
    radialButton->onMouseUp.Add(this, &ProcessIndicator::OnEnd);
    radialButton->onProgress.Add(this, &ProcessIndicator::OnProgress);
}

void ProcessIndicator::OnStart() {
    if (fadeOut) fadeOut->Stop();
    if (fadeIn) fadeIn->Play();
}

void ProcessIndicator::OnEnd() {
    if (fadeIn) fadeIn->Stop();
    if (fadeOut) fadeOut->Play();
}

// Progress is raised only while the button fills, so the image keeps its last fill while fadeOut
// plays.
void ProcessIndicator::OnProgress(float progress) {
    if (image) image->SetFillAmount(progress);
}
