// Fills an event at run time. The one kind is a trade: things that the shelter lacks, each for some other thing.
// The trades on offer are kept in flags, so that a continued game shows the same ones.
#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/EnumNames.h"

class EventEffect;
class Item;
class SurvivalEvent;

enum class EEventInitializer { NONE, TRADE_BARTER };

inline engine::EnumNames NamesOf(EEventInitializer) {
    return {"NONE", "TRADE_BARTER"};
}

class EventInitializer {
public:
    static void Describe(engine::TypeBuilder<EventInitializer>& type);

    EEventInitializer InitializerType() const { return _initializerType; }
    const std::vector<std::string>& Parameters() const { return _parameters; }

    void Run(SurvivalEvent& event) const;
    /// An effect with its defaults at the end of the event's success or failure effects, for editing the record.
    static EventEffect& AddEffect(SurvivalEvent& event, bool success);

private:
    struct Trade {
        const Item* offered;
        const Item* asked;
    };

    std::vector<Trade> DrawTrades(size_t count) const;
    static void RememberTrades(const SurvivalEvent& event, const std::vector<Trade>& trades, size_t count);
    static std::vector<Trade> RecallTrades(const SurvivalEvent& event, size_t count);

    EEventInitializer _initializerType = EEventInitializer::NONE;
    /// The number of trades; the key of one trade's line, with {0} offered and {1} asked; the items that may be traded.
    std::vector<std::string> _parameters;
};
