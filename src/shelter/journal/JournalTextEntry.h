// One paragraph of the day's journal. Its kind decides where others are placed around it, and how far below it.
#pragma once

#include <string>
#include <string_view>

enum class EJournalTextEntryType {
    NONE,      // a free slot, or no neighbour
    WILDCARD,  // any neighbour
    BREAK,
    INTRO_TEXT,
    OUTRO_TEXT,
    EVENT_DESCRIPTION,
    SUPPLY_INFO,
    EVENT_EFFECT,
    CHAR_REPORT,
    FOOD_REPORT,
    WATER_REPORT,
    EXPEDITION_START_MESSAGE,
    EXPEDITION_RETURN_MESSAGE,
    EXPEDITION_EQUIPPED_INVENTORY,
    EXPEDITION_DAMAGED_INVENTORY,
    EXPEDITION_REPORT,
    STORY_RECORD,
};

class JournalTextEntry {
public:
    JournalTextEntry(std::string_view text, EJournalTextEntryType entryType, int postSpacingBreaks,
                     int postSpacingWhitespaces);

    void Set(std::string_view text, EJournalTextEntryType entryType, int postSpacingBreaks, int postSpacingWhitespaces);
    void Reset() { Set({}, EJournalTextEntryType::NONE, 0, 0); }

    /// With its text keys unresolved.
    const std::string& Text() const { return _text; }
    EJournalTextEntryType EntryType() const { return _entryType; }
    int PostSpacingBreaks() const { return _postSpacingBreaks; }
    void SetPostSpacingBreaks(int value) { _postSpacingBreaks = value; }
    int PostSpacingWhitespaces() const { return _postSpacingWhitespaces; }
    void SetPostSpacingWhitespaces(int value) { _postSpacingWhitespaces = value; }
    bool Empty() const { return _text.empty() && _postSpacingBreaks == 0 && _postSpacingWhitespaces == 0; }

    /// Whether the kinds are the same, or either is the wildcard.
    bool Compare(EJournalTextEntryType et) const;
    bool Compare(const JournalTextEntry& e) const { return Compare(e._entryType); }

    /// Fits the space below it to the paragraph that follows.
    void Process(EJournalTextEntryType prevEntryType, EJournalTextEntryType nextEntryType);
    // The rules of Process; each returns whether it applied.
    bool ProcessPreExpeditionReturn(EJournalTextEntryType next);
    bool ProcessPreSupply(EJournalTextEntryType next);
    bool ProcessPreCharReport(EJournalTextEntryType next);

    void Output(std::string& sb) const;

private:
    bool IsAboutEvent() const;
    bool SpaceIf(bool applies, int breaks);

    std::string _text;
    EJournalTextEntryType _entryType;
    int _postSpacingBreaks;
    int _postSpacingWhitespaces;
};
