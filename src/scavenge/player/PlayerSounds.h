// The player's effects come from groups of clips, one drawn at random each time.
#pragma once

#include <string_view>

#include "data/GlobalTools.h"
#include "data/sound/SoundManager.h"

inline void PlayGroupSound(std::string_view group) {
    if (const auto manager = SoundManager::Instance()) GlobalTools::PlaySound(manager->LoadFromGroup(group));
}
