// The session's lists of belongings, as the shelter changes them: they need its item registry, its rations and its
// room, and so they live here.
#include "data/Lists.h"
#include "data/Tags.h"
#include "data/items/Item.h"
#include "data/session/GameSessionData.h"
#include "engine/core/Random.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/events/EventManager.h"
#include "shelter/family/Character.h"
#include "shelter/family/ItemManager.h"
#include "shelter/family/RationManager.h"

namespace {

bool IsRation(std::string_view name) {
    return name == Tags::ITEM_FOOD || name == Tags::ITEM_WATER;
}

bool IsFamilyMember(std::string_view name) {
    return name == Tags::ITEM_DAD || name == Tags::ITEM_MOM || name == Tags::ITEM_SON || name == Tags::ITEM_DAUGHTER;
}

// Null when there is no shelter control or the registry lacks the name. Callers treat both alike,
// as an item that they cannot handle.
Item* TemplateOf(std::string_view name) {
    const SurvivalControl* control = SurvivalControl::Find();
    return control ? control->TheItemManager().GetItemTemplate(name) : nullptr;
}

}  // namespace

// Builds the shelter's belongings afresh from what was collected. Clearing first keeps a repeated
// call from doubling them. Rations and family members pass through without entering the remaining
// items: food, a parent and a medkit leave just the medkit.
void GameSessionData::Process() {
    LocalizeNames();
    _remainingItems.clear();
    _damagedItems.clear();
    // A copy: the collected list is read while the others grow.
    for (const std::string& entry : std::vector<std::string>(_collectedItems)) AddAvailableItem(entry, 1, true);
}

bool GameSessionData::IsAvailable(std::string_view name, bool testExplorers) const {
    const SurvivalControl* control = SurvivalControl::Find();
    // A kit promised to a patient counts as gone, though it stays in the list until the night's
    // treatment. This test comes first, so neither another kit in the list nor one with the
    // explorer changes the answer.
    if (name == Tags::ITEM_MEDKIT && control && control->TheRationManager().MedkitTarget()) return false;
    if (GetAvailableItemCount(name) > 0) return true;
    if (!testExplorers || !control) return false;
    const ::Character* explorer = control->TheEventManager().CurrentExpeditionChar();
    return explorer && explorer->HasInInventory(name);
}

Item* GameSessionData::GetAvailableItem(std::string_view name) const {
    return Lists::Contains(_remainingItems, name) ? TemplateOf(name) : nullptr;
}

// The name is a copy because erasing from the list would invalidate a reference to one of its
// entries.
bool GameSessionData::UseAvailableItem(std::string name, bool damage) {
    // Rations are accepted without taking anything; their amounts are changed through
    // RationManager.
    if (IsRation(name)) return true;
    if (!IsAvailable(name, false)) return false;
    if (damage && CanBeDamaged(name)) _damagedItems.push_back(name);
    Lists::RemoveFirst(_remainingItems, name);
    // Asked again after the removal: with two of a kind, one is left and the object stays visible.
    if (SurvivalControl* control = SurvivalControl::Find()) control->ShowItem(name, IsAvailable(name, false));
    return true;
}

std::optional<std::string> GameSessionData::RemoveRandomItem() {
    if (_remainingItems.empty()) return std::nullopt;
    // Copied, since the entry is erased before the name is returned. Drawing a kit that is
    // promised to a patient makes the use fail, and the result is then empty although other items
    // remain.
    std::string name = _remainingItems[engine::Random::Int(0, static_cast<int>(_remainingItems.size()))];
    if (!UseAvailableItem(name, false)) return std::nullopt;
    return name;
}

void GameSessionData::RemoveAllItems() {
    if (SurvivalControl* control = SurvivalControl::Find()) {
        // Hiding needs the names, so it comes before the clear. The damaged items are left as they
        // are.
        for (const std::string& name : _remainingItems) control->ShowItem(name, false);
    }
    _remainingItems.clear();
}

// Does nothing without a shelter or for an unknown name. Two cans of food become AddSupplies(2,
// 0), unless `ignoreAggregatedSupplies` keeps the stocks untouched; other belongings are listed
// once for each unit of `count`.
void GameSessionData::AddAvailableItem(std::string name, int count, bool ignoreAggregatedSupplies) {
    SurvivalControl* control = SurvivalControl::Find();
    const Item* item = TemplateOf(name);
    if (!control || !item) return;
    const std::string& survivalName = item->SurvivalName();
    if (IsRation(survivalName)) {
        if (!ignoreAggregatedSupplies) {
            const bool food = survivalName == Tags::ITEM_FOOD;
            control->TheRationManager().AddSupplies(food ? count : 0, food ? 0 : count);
        }
    } else if (!IsFamilyMember(survivalName)) {
        Lists::AddTimes(_remainingItems, survivalName, count);
    }
    // A new item replaces a damaged one of its name. One damaged entry goes per call, whatever the
    // count.
    RemoveDamagedItem(std::move(name));
}

// An item without a damaged name cannot be damaged, so UseAvailableItem removes it without a trace
// in the damaged list.
bool GameSessionData::CanBeDamaged(std::string_view name) const {
    const Item* item = TemplateOf(name);
    return item && !item->SurvivalDmgName().empty();
}

Item* GameSessionData::GetDamagedItem(std::string_view name) const {
    return Lists::Contains(_damagedItems, name) ? TemplateOf(name) : nullptr;
}

bool GameSessionData::AddDamagedItem(std::string name, int count) {
    const Item* item = TemplateOf(name);
    if (!item) return false;
    Lists::AddTimes(_damagedItems, item->SurvivalName(), count);
    return true;
}

bool GameSessionData::RemoveDamagedItem(std::string name) {
    // Leaving here when nothing is listed makes the call harmless for items that were never
    // damaged, as AddAvailableItem needs.
    if (!Lists::RemoveFirst(_damagedItems, name)) return false;
    const Item* item = TemplateOf(name);
    SurvivalControl* control = SurvivalControl::Find();
    if (item && control) control->ShowItem(item->SurvivalDmgName(), false);
    return true;
}
