/*
 * Turns gains and losses into journal rows. An effect that has just run goes through WriteFor,
 * which either builds the row from the effect's own value and target or leaves it to WritePending.
 * That one reads the tallies kept by the event manager and then resets them. Both paths end in
 * Write, which formats the row and adds it to the journal.
 */
#include "shelter/events/SupplyLines.h"

#include <cmath>

#include "data/Tags.h"
#include "data/items/Item.h"
#include "engine/core/Math.h"
#include "engine/text/Format.h"
#include "shelter/TheShelter.h"
#include "shelter/events/EventEffect.h"
#include "shelter/events/EventManager.h"
#include "shelter/family/ItemManager.h"
#include "shelter/journal/SurvivalGUI.h"

namespace SupplyLines {

namespace {

// A name without an item template writes no row, as there would be no icon to show.
void WriteItem(Change change, int count, std::string_view name) {
    if (const Item* item = TheShelter::Items().GetItemTemplate(name)) Write(change, count, item->IconName());
}

void WriteRation(float delta, std::string_view icon) {
    if (std::abs(delta) < 1e-5f) return;
    // The sign is carried by the mark, so the number is made positive. Rounding goes upwards
    // before that: 1.5 is shown as 2 and -1.5 as 1.
    Write(delta > 0 ? Change::Gain : Change::Loss, static_cast<int>(std::abs(std::ceil(delta))), icon);
}

}  // namespace

std::string Text(Change change, int count, std::string_view icon) {
    const char* mark = change == Change::Gain ? Tags::SUPPLY_INFO_ADD : Tags::SUPPLY_INFO_REMOVE;
    return engine::Format(Tags::SUPPLY_INFO_FORMAT, mark, count, icon);
}

void Write(Change change, int count, std::string_view icon) {
    TheShelter::Gui().AddTextEntry(Text(change, count, icon), EJournalTextEntryType::SUPPLY_INFO, 0, TRAILING_SPACES);
}

void WriteFor(const EventEffect& effect) {
    using A = EEventEffectAction;
    // An effect with a value of 0 is shown as one piece.
    const int count = effect.Value() == 0 ? 1 : effect.Value();
    switch (effect.Action()) {
        case A::ADD_FOOD: Write(Change::Gain, count, Tags::FOOD_ICON); break;
        case A::REMOVE_FOOD: Write(Change::Loss, count, Tags::FOOD_ICON); break;
        case A::ADD_WATER: Write(Change::Gain, count, Tags::WATER_ICON); break;
        case A::REMOVE_WATER: Write(Change::Loss, count, Tags::WATER_ICON); break;
        case A::DAMAGE_ITEM:
        case A::USE_ITEM: WriteItem(Change::Loss, count, effect.Target()); break;
        case A::ADD_ITEM: WriteItem(Change::Gain, count, effect.Target()); break;
        // These effects do not say themselves which things were hit, so the rows come from the
        // tally.
        case A::REMOVE_ALL_ITEMS:
        case A::REMOVE_RANDOM_ITEM:
        case A::ADD_RANDOM_ITEM: WritePending(); break;
        default: break;
    }
}

void WritePending() {
    EventManager& events = TheShelter::Events();
    WriteRation(events.FoodChange(), Tags::FOOD_ICON);
    WriteRation(events.WaterChange(), Tags::WATER_ICON);
    for (const auto& item : events.RemovedItems()) {
        if (item) Write(Change::Loss, 1, item->IconName());
    }
    for (const auto& item : events.AddedItems()) {
        if (item) Write(Change::Gain, 1, item->IconName());
    }
    // Comes last because the loops above read the lists. Without it the next call would write the
    // same rows again.
    events.ResetAddedAndRemoved();
}

}  // namespace SupplyLines
