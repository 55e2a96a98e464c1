/*
 * Listens for scene loads while enabled, and asks for the language anew at each one. Labels that
 * are created later in a scene are not reached.
 */
#include "data/text/WordwrapLanguageSetup.h"

#include "data/base/WordWrapper.h"
#include "engine/scene/Scene.h"
#include "kit/text/zdRichTextLabel.h"

void WordwrapLanguageSetup::OnEnabled() {
    engine::Scene::Loaded().Add(this, &WordwrapLanguageSetup::OnSceneLoaded);
}

void WordwrapLanguageSetup::OnDisabled() {
    engine::Scene::Loaded().RemoveAll(this);
}

void WordwrapLanguageSetup::OnSceneLoaded() {
    if (!WordWrapper::DoesCurrentLanguageWordwrap()) return;
    for (zdRichTextLabel* label : engine::Scene::FindAll<zdRichTextLabel>()) label->SetForceWordwrap(true);
}
