/*
 * Turns the authored parameters of a barter into items, rewards and description text on an event.
 * Run either draws new trades and stores their item names in the event flags, or, when the session
 * is being loaded, rebuilds them from those flags. Both ways give the same list of offered and
 * asked items, from which the event is then filled. Run adds to what the event already has, so
 * running it twice on one event would add the trades twice.
 */
#include "shelter/events/EventInitializer.h"

#include <charconv>

#include "data/Tags.h"
#include "data/items/Item.h"
#include "data/session/GameSessionData.h"
#include "data/text/Localization.h"
#include "engine/core/Random.h"
#include "engine/reflection/Reflection.h"
#include "engine/text/Format.h"
#include "shelter/TheShelter.h"
#include "shelter/events/EventManager.h"
#include "shelter/events/SurvivalEvent.h"
#include "shelter/family/ItemManager.h"

namespace {

// Builds names such as "TraderBarterOffered0" for the first trade of an event called Trader.
// EventFlags writes these names into the save file, so changing the spelling here or in
// RequiredFlag would make trades in existing saves unfindable.
std::string OfferedFlag(const SurvivalEvent& event, size_t trade) {
    return event.Name() + "BarterOffered" + std::to_string(trade);
}

std::string RequiredFlag(const SurvivalEvent& event, size_t trade) {
    return event.Name() + "BarterRequired" + std::to_string(trade);
}

/// Text that is not a whole number counts as none.
size_t ParseCount(std::string_view text) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // from_chars stops at the first character that is not a digit without reporting an error, so
    // the end has to be compared as well: "3" gives 3, while "3x", "-1" and empty text give 0.
    if (error != std::errc() || end != text.data() + text.size() || count < 0) return 0;
    return static_cast<size_t>(count);
}

template <class List>
auto TakeAt(List& list, size_t index) {
    auto taken = list[index];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return taken;
}

}  // namespace

void EventInitializer::Describe(engine::TypeBuilder<EventInitializer>& type) {
    type.Field("_initializerType", &EventInitializer::_initializerType)
        .Field("_parameters", &EventInitializer::_parameters)
        .Property("InitializerType", &EventInitializer::InitializerType);
}

void EventInitializer::Run(SurvivalEvent& event) const {
    // Three parameters are the least that can make a trade: the count, the text key and one item.
    if (_initializerType != EEventInitializer::TRADE_BARTER || _parameters.size() < 3) return;

    const size_t count = ParseCount(_parameters[0]);
    std::vector<Trade> trades;
    // Recalling reads the flags, so they have to be loaded before this runs; otherwise every name
    // reads as empty text.
    if (TheShelter::Session().ToLoad()) {
        trades = RecallTrades(event, count);
    } else {
        trades = DrawTrades(count);
        RememberTrades(event, trades, count);
    }

    const std::string format = Localized(_parameters[1]);
    std::string lines;
    for (const Trade& trade : trades) {
        event.AddItem(*trade.asked);
        const bool water = trade.offered->SurvivalName() == Tags::ITEM_WATER;
        // Water is given as an amount of 1 with no target, any other thing by its name. The
        // condition ties each reward to its own asked item, so handing over one thing does not
        // bring the rewards of the other trades.
        EventEffect reward(water ? EEventEffectAction::ADD_WATER : EEventEffectAction::ADD_ITEM,
                           water ? std::string() : trade.offered->SurvivalName(), water ? 1 : 0,
                           {EventCondition(EEventCondition::WAS_ITEM_USED, trade.asked->SurvivalName())});
        event.AddReward(std::move(reward));
        lines += engine::Format(format, trade.offered->IconName(), trade.asked->IconName());
    }
    if (!lines.empty()) event.AppendToDescriptions(lines);
}

std::vector<EventInitializer::Trade> EventInitializer::DrawTrades(size_t count) const {
    const ItemManager& items = TheShelter::Items();
    const GameSessionData& session = TheShelter::Session();
    std::vector<const Item*> candidates;
    for (size_t i = 2; i < _parameters.size(); ++i) {
        // A name without a template is dropped here, so there may be fewer candidates than
        // parameters.
        if (const Item* item = items.GetItemTemplate(_parameters[i])) candidates.push_back(item);
    }

    std::vector<Trade> trades;
    for (size_t i = 0; i < count && !candidates.empty(); ++i) {
        // What the family lacks is offered; when it lacks nothing, a bottle of water, and that is the last trade.
        const int size = static_cast<int>(candidates.size());
        const int start = engine::Random::Int(0, size);
        const Item* offered = nullptr;
        // Looks at each candidate once, going round from a random start: with 4 candidates and
        // start 3 the order is 3, 0, 1, 2. The loop must stop as soon as something is taken,
        // because TakeAt shortens the list and size no longer fits it.
        for (int step = 0; step < size && !offered; ++step) {
            const size_t index = static_cast<size_t>((start + step) % size);
            if (!session.IsAvailable(candidates[index]->SurvivalName(), true)) offered = TakeAt(candidates, index);
        }
        const bool last = !offered;
        if (last) offered = items.GetItemTemplate(Tags::ITEM_WATER);
        // A trade needs a second candidate to ask for. With five things that are all lacking, two
        // trades use up four, the fifth is taken as an offer, nothing is left to ask for, and the
        // result is two trades.
        if (!offered || candidates.empty()) break;

        const size_t asked = static_cast<size_t>(engine::Random::Int(0, static_cast<int>(candidates.size())));
        // The asked item is taken from whatever remains, lacking or not. Removing both sides keeps
        // an item listed once from turning up in two trades.
        trades.push_back({offered, TakeAt(candidates, asked)});
        if (last) break;
    }
    return trades;
}

void EventInitializer::RememberTrades(const SurvivalEvent& event, const std::vector<Trade>& trades, size_t count) {
    EventFlags& flags = TheShelter::Events().Flags();
    // Runs up to count even if fewer trades were drawn, so that names left by an earlier run are
    // overwritten: with a count of 3 and two trades, the flags numbered 2 get empty text.
    for (size_t i = 0; i < std::max(count, trades.size()); ++i) {
        const bool used = i < trades.size();
        flags.Set(OfferedFlag(event, i), used ? trades[i].offered->SurvivalName() : std::string());
        flags.Set(RequiredFlag(event, i), used ? trades[i].asked->SurvivalName() : std::string());
    }
}

std::vector<EventInitializer::Trade> EventInitializer::RecallTrades(const SurvivalEvent& event, size_t count) {
    const EventFlags& flags = TheShelter::Events().Flags();
    const ItemManager& items = TheShelter::Items();
    std::vector<Trade> trades;
    for (size_t i = 0; i < count; ++i) {
        const Item* offered = items.GetItemTemplate(flags.Text(OfferedFlag(event, i)));
        const Item* asked = items.GetItemTemplate(flags.Text(RequiredFlag(event, i)));
        // A pair counts only if both names still lead to a template, so the list can be shorter
        // than count.
        if (offered && asked) trades.push_back({offered, asked});
    }
    return trades;
}

// Works on the event passed in and reads no parameters, so it applies to events without a barter
// as well.
EventEffect& EventInitializer::AddEffect(SurvivalEvent& event, bool success) {
    return SurvivalEvent::AddEffect(success ? event.EditSuccessEffects() : event.EditFailEffects());
}
