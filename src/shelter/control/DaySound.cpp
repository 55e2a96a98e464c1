/*
 * Holds at most one pending single sound and one pending group, each with its own priority, and
 * plays only one of them.
 */
#include "shelter/control/DaySound.h"

#include "data/GlobalTools.h"
#include "data/sound/SoundManager.h"

// At equal priority the later request wins: with 5 pending, another 5 replaces it and a 4 is
// refused.
bool DaySound::SetSingle(std::string name, int priority) {
    if (!single.empty() && singlePriority > priority) return false;
    single = std::move(name);
    singlePriority = priority;
    return true;
}

bool DaySound::SetGroup(std::string name, int priority) {
    if (!group.empty() && groupPriority > priority) return false;
    group = std::move(name);
    groupPriority = priority;
    return true;
}

void DaySound::Play() const {
    // A group wins a tie. If it yields no entry, the single sound does not step in.
    if (!group.empty() && groupPriority >= singlePriority) {
        if (const auto manager = SoundManager::Instance()) {
            if (auto entry = manager->LoadFromGroup(group)) GlobalTools::PlaySound(entry);
        }
    } else if (!single.empty()) {
        GlobalTools::PlaySound(single);
    }
}
