/*
 * Subscribes once to scene loading and, on each load, walks a list of ratio thresholds to decide
 * how the scene's canvas follows the screen. The object outlives scene changes, so this one
 * subscription serves later scenes too.
 */
#include "data/screen/CanvasResolutionHandler.h"

#include "data/Lists.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

void CanvasResolutionHandler::RatioCanvasMatch::Describe(engine::TypeBuilder<RatioCanvasMatch>& type) {
    type.Field("ratio", &RatioCanvasMatch::ratio).Field("match", &RatioCanvasMatch::match);
}

void CanvasResolutionHandler::Describe(engine::TypeBuilder<CanvasResolutionHandler>& type) {
    type.Field("ratioCanvasMatch", &CanvasResolutionHandler::_ratioCanvasMatch)
        .Field("SceneNames", &CanvasResolutionHandler::_sceneNames);
}

void CanvasResolutionHandler::OnCreated() {
    GetObject().KeepAcrossScenes();
    engine::Scene::Loaded().Add(this, &CanvasResolutionHandler::OnSceneLoaded);
}

void CanvasResolutionHandler::OnSceneLoaded(const std::string& scene) {
    auto* canvas = engine::Scene::Find<engine::Canvas>();
    if (!canvas || Lists::Contains(_sceneNames, scene)) return;

    const float ratio = engine::Screen::Size().x / engine::Screen::Size().y;
    for (const RatioCanvasMatch& entry : _ratioCanvasMatch) {
        // The first threshold reached wins, so the order of the entries matters. With the default
        // list, a ratio of 2.02 skips 2.05 and takes 2.0, giving match 0.95, while 1.78 reaches
        // none and leaves the canvas as authored.
        if (ratio < entry.ratio) continue;
        canvas->SetMatch(entry.match);
        return;
    }
}
