// A prop of the house (a wireless set, a television) that, once in a run, names one of the level's special items: a
// widget over the prop shows the item, and the prop plays a looping sound for a while. A prop that is knocked about
// falls silent and never announces again.
#pragma once

#include <string>
#include <vector>

#include "data/items/Item.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class Material;
class MeshRenderer;
}  // namespace engine

class GameFlow;
class zdFollowObject;
class zdTweenPlayableBase;

class Announcer : public engine::Component {
public:
    static constexpr char WIDGET_PARENT[] = "InGame";
    static constexpr char HIDE_TWEEN[] = "PopOut";

    static void Describe(engine::TypeBuilder<Announcer>& type);

    void OnFirstActivation() override;
    void OnDestroyed() override;

    void Activate(bool activate, std::string customItem);
    /// Ends the announcement, or keeps one from ever starting.
    void Terminate();

    GameFlow* GetGameFlow();
    Item* AnnouncedItem() const { return _announcedItem.Get(); }
    /// Empty while it names nothing.
    std::string AnnouncedItemIconName() const;
    bool Terminated() const { return _terminated; }
    bool Running() const { return _running; }
    float Timeout() const { return _timeout; }
    void SetTimeout(float value) { _timeout = value; }
    engine::Object* Widget() const;

protected:
    virtual void OnActivation(std::string customItem);
    virtual void OnDeactivation();

private:
    /// False when there is nothing left to name.
    bool SelectItemToAnnounce(const std::string& customItem);
    /// Makes the widget from its template, out of the scene.
    void PrepareWidget();
    void ShowWidget();
    engine::Routine Run();
    engine::Routine CleanUp();

    engine::Ref<engine::Object> _guiTemplate;
    float _timeout = 0;
    std::string _soundName;
    engine::Ref<engine::AudioSource> _audio;
    engine::Ref<Item> _announcedItem;
    engine::Ref<zdFollowObject> _annoucerFollowerGUI;
    bool _widgetShown = false;  // once in a run: it stays hidden when the announcer speaks again
    engine::Ref<zdTweenPlayableBase> _hideTween;
    bool _terminated = false;
    bool _running = false;
    engine::Ref<GameFlow> _gameFlow;
    std::vector<engine::Ref<zdTweenPlayableBase>> _tweensCache;
    bool _cleaningUp = false;
};

/// An announcer whose screen shows a run of pictures while it announces.
class TVAnnouncer : public Announcer {
public:
    static void Describe(engine::TypeBuilder<TVAnnouncer>& type);

    void TurnOn();
    void TurnOff();
    bool TurnedOn() const { return _turnedOn; }

protected:
    void OnActivation(std::string customItem) override;
    void OnDeactivation() override;

private:
    engine::Routine Display();
    void ShowMaterial(const std::shared_ptr<engine::Material>& material);

    engine::Ref<engine::MeshRenderer> _tvRenderer;
    std::vector<std::shared_ptr<engine::Material>> _displayMaterials;
    std::shared_ptr<engine::Material> _offMaterial;
    float _displayTimeout = 0;
    int _curMaterialIndex = 0;
    bool _turnedOn = false;
    engine::RoutineId _display = engine::RoutineId::None;
};
