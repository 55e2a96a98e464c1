/*
 * Keeps one paragraph with its kind and the space below it, fits that space to the kind that
 * follows, and appends the result to a buffer. Process has to run before Output for the fitted
 * space to show.
 */
#include "shelter/journal/JournalTextEntry.h"

namespace {

using Type = EJournalTextEntryType;

constexpr char LINE_BREAK_TAG[] = "<br>";
/// The rows of things found end with one break to end their line and two empty lines below.
constexpr int AFTER_SUPPLY_BREAKS = 3;

}  // namespace

JournalTextEntry::JournalTextEntry(std::string_view text, EJournalTextEntryType entryType, int postSpacingBreaks,
                                   int postSpacingWhitespaces)
    : _text(text),
      _entryType(entryType),
      _postSpacingBreaks(postSpacingBreaks),
      _postSpacingWhitespaces(postSpacingWhitespaces) {}

void JournalTextEntry::Set(std::string_view text, EJournalTextEntryType entryType, int postSpacingBreaks,
                           int postSpacingWhitespaces) {
    _text = text;
    _entryType = entryType;
    _postSpacingBreaks = postSpacingBreaks;
    _postSpacingWhitespaces = postSpacingWhitespaces;
}

bool JournalTextEntry::Compare(EJournalTextEntryType et) const {
    return et == Type::WILDCARD || _entryType == et || _entryType == Type::WILDCARD;
}

bool JournalTextEntry::IsAboutEvent() const {
    return _entryType == Type::EVENT_DESCRIPTION || _entryType == Type::EVENT_EFFECT;
}

bool JournalTextEntry::SpaceIf(bool applies, int breaks) {
    // Where no rule applies, the paragraph keeps the breaks it was given.
    if (applies) _postSpacingBreaks = breaks;
    return applies;
}

void JournalTextEntry::Process(EJournalTextEntryType, EJournalTextEntryType nextEntryType) {
    // No two rules fit the same pair of kinds, so their order doesn't affect the result. The kind
    // before plays no part.
    if (ProcessPreExpeditionReturn(nextEntryType)) return;
    if (ProcessPreSupply(nextEntryType)) return;
    ProcessPreCharReport(nextEntryType);
}

bool JournalTextEntry::ProcessPreExpeditionReturn(EJournalTextEntryType next) {
    return SpaceIf(IsAboutEvent() && next == Type::EXPEDITION_RETURN_MESSAGE, 2);
}

bool JournalTextEntry::ProcessPreSupply(EJournalTextEntryType next) {
    // Rows of supplies keep their own spacing among themselves. Only the last one gets the three
    // breaks, also when nothing follows and the next kind is NONE.
    if (_entryType == Type::SUPPLY_INFO) return SpaceIf(next != Type::SUPPLY_INFO, AFTER_SUPPLY_BREAKS);
    const bool before = IsAboutEvent() || _entryType == Type::EXPEDITION_DAMAGED_INVENTORY ||
                        _entryType == Type::EXPEDITION_RETURN_MESSAGE;
    return SpaceIf(before && next == Type::SUPPLY_INFO, 1);
}

bool JournalTextEntry::ProcessPreCharReport(EJournalTextEntryType next) {
    const bool before = IsAboutEvent() || _entryType == Type::EXPEDITION_DAMAGED_INVENTORY;
    return SpaceIf(before && next == Type::CHAR_REPORT, 2);
}

void JournalTextEntry::Output(std::string& sb) const {
    // An entry without text adds no newline, but its blanks and breaks are still written.
    if (!_text.empty()) {
        sb += _text;
        sb += '\n';
    }
    // A negative count would become a huge one in the cast, so it is raised to 0 first.
    sb.append(static_cast<std::size_t>(std::max(_postSpacingWhitespaces, 0)), ' ');
    for (int i = 0; i < _postSpacingBreaks; ++i) sb += LINE_BREAK_TAG;
}
