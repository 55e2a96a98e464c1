/*
 * Changes scenes when Update is called, which World does last in each frame. A direct request goes
 * first; otherwise a background load moves on by one stage, reading in one update and building in
 * a later one. Both ways end in Replace, which is reached only with entries that were read, so a
 * scene that fails to read leaves the old one standing.
 */
#include "engine/scene/SceneChanger.h"

#include <utility>

#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/TemplateExpander.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/render/Texture.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

std::string CannotBeLoaded(const std::string& name) {
    return fmt::format("The scene \"{}\" cannot be loaded", name);
}

std::optional<Node> ReadScene(const std::string& name) {
    const Content::FaultContext context(CannotBeLoaded(name));
    try {
        return Service<TemplateExpander>().ExpandAll(Node::Load("scenes/" + name + ".yaml"));
    } catch (const ContentError& error) {
        Content::ReportFault(error.what());
        return std::nullopt;
    }
}

}  // namespace

std::shared_ptr<SceneLoad> SceneChanger::RequestInBackground(std::string_view name) {
    // A load that is overtaken by a new one ends as done and failed, so whoever polls it does not
    // wait forever. Its entries go too, or the new load would be built from them.
    if (_background) _background->done = _background->failed = true;
    _backgroundEntries.reset();
    return _background = std::make_shared<SceneLoad>(SceneLoad{.name = std::string(name)});
}

void SceneChanger::Update() {
    // The request is cleared before it is carried out, so one made by the new scene's own hooks
    // survives until the next Update.
    if (const std::optional<std::string> name = std::exchange(_requested, std::nullopt)) {
        if (const std::optional<Node> entries = ReadScene(*name)) Replace(*name, *entries);
    } else if (_background) {
        UpdateBackgroundLoad();
    }
}

void SceneChanger::UpdateBackgroundLoad() {
    // Reading takes one frame and building another, which keeps the loading screen moving.
    if (!_backgroundEntries) {
        _backgroundEntries = ReadScene(_background->name);
        _background->progress = SceneLoad::READY;
        if (_backgroundEntries) return;
        // From here the load runs on to its end even when held: progress becomes 1 and done is
        // set, with no call to Replace.
        _background->failed = true;
    } else if (_background->held) {
        return;
    }

    // Taken out of the member first, because hooks that run in Replace may ask for another
    // background load. That one would otherwise mark this load as failed, or be lost when the
    // member is cleared afterwards.
    const std::shared_ptr<SceneLoad> load = std::exchange(_background, nullptr);
    if (const std::optional<Node> entries = std::exchange(_backgroundEntries, std::nullopt)) {
        Replace(load->name, *entries);
    }
    load->progress = 1;
    load->done = true;
}

void SceneChanger::Replace(const std::string& name, const Node& entries) {
    const Content::FaultContext context(CannotBeLoaded(name));
    Lifecycle& lifecycle = Service<Lifecycle>();
    lifecycle.DestroyScene();
    // Set before the objects enter, so that their hooks already get the new name from Scene::Name.
    _activeName = name;
    lifecycle.Enter(ObjectBuilder().Build(entries), nullptr);
    try {
        Loaded.Raise(name);
    } catch (const std::exception& failure) {
        Log::Error("After loading the scene \"{}\": {}", name, failure.what());
    }
    lifecycle.RunFirstActivations();
    // Before the new scene's pictures go to the card, what only the old one used leaves it.
    Assets::FreeUnused();
    Texture::StartDecoding();
}

}  // namespace engine
