/*
 * Registers the run's templates for reflection and picks one of the ready-made houses, by index or
 * at random, giving null where there is none to pick.
 */
#include "data/setups/SLevelData.h"

#include "data/Lists.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Object.h"

void SLevelData::Describe(engine::TypeBuilder<SLevelData>& type) {
    type.Field("_housePrefab", &SLevelData::_housePrefab)
        .Field("_flowData", &SLevelData::_flowData)
        .Field("_playerTemplate", &SLevelData::_playerTemplate)
        .Field("_veradineTemplate", &SLevelData::_veradineTemplate)
        .Field("_levelPrefabsPath", &SLevelData::_levelPrefabsPath)
        .Field("_levelPrefabs", &SLevelData::_levelPrefabs);
}

// Indices count from 0: with three houses, 0 to 2 give a house, while -1 and 3 give null.
engine::Ref<engine::Object> SLevelData::GetLevelPrefab(int index) const {
    if (index < 0 || index >= std::ssize(_levelPrefabs)) return nullptr;
    return _levelPrefabs[index];
}

// The empty case is settled first, so that the draw has at least one house to choose from.
engine::Ref<engine::Object> SLevelData::GetRandomLevelPrefab() const {
    if (_levelPrefabs.empty()) return nullptr;
    return Lists::Pick(_levelPrefabs);
}
