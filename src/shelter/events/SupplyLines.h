// The rows of icons with which the journal shows what was gained and lost: a sign, a number and the thing.
#pragma once

#include <string>
#include <string_view>

class EventEffect;

namespace SupplyLines {

enum class Change { Gain, Loss };

/// What follows each of them in the journal.
constexpr int TRAILING_SPACES = 2;

std::string Text(Change change, int count, std::string_view icon);
/// Adds one to the day's entries.
void Write(Change change, int count, std::string_view icon);
/// For an effect that has taken place; most actions have none.
void WriteFor(const EventEffect& effect);
/// Writes what the event manager has tallied, and clears the tally.
void WritePending();

}  // namespace SupplyLines
