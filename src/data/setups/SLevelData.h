// The templates from which a setup's run is built: its house and the two parents.
#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

class SLevelData {
public:
    static void Describe(engine::TypeBuilder<SLevelData>& type);

    engine::Ref<engine::Object> HousePrefab() const { return _housePrefab; }
    void SetHousePrefab(engine::Ref<engine::Object> value) { _housePrefab = value; }
    /// Whether the run furnishes the house with the setup's items.
    bool FlowData() const { return _flowData; }
    void SetFlowData(bool value) { _flowData = value; }
    /// The father.
    engine::Ref<engine::Object> PlayerTemplate() const { return _playerTemplate; }
    void SetPlayerTemplate(engine::Ref<engine::Object> value) { _playerTemplate = value; }
    /// The mother.
    engine::Ref<engine::Object> VeradineTemplate() const { return _veradineTemplate; }
    void SetVeradineTemplate(engine::Ref<engine::Object> value) { _veradineTemplate = value; }

    /// One of the ready-made houses; none when there is no such house.
    engine::Ref<engine::Object> GetLevelPrefab(int index) const;
    engine::Ref<engine::Object> GetRandomLevelPrefab() const;

private:
    engine::Ref<engine::Object> _housePrefab;
    bool _flowData = false;
    engine::Ref<engine::Object> _playerTemplate;
    engine::Ref<engine::Object> _veradineTemplate;
    std::string _levelPrefabsPath;  // a note for authors
    std::vector<engine::Ref<engine::Object>> _levelPrefabs;
};
