// The event manager's section of the save file. Records are saved by name and found again in the fresh databases,
// which also takes out of them the records that the saved game had used up.
#include "data/items/Item.h"
#include "engine/storage/Nrbf.h"
#include "shelter/TheShelter.h"
#include "shelter/events/EventManager.h"
#include "shelter/family/Character.h"
#include "shelter/family/CharacterManager.h"
#include "shelter/family/ItemManager.h"

namespace {

// A null event is saved as an empty name, so the string is there in either case and the reads that
// follow it stay in step.
std::string NameOf(const SurvivalEvent* event) {
    return event ? event->Name() : std::string();
}

std::string NameOf(const Character* member) {
    return member ? member->Name() : std::string();
}

// Empty slots are left out, so the items have to be counted first: the number written must equal
// the number of names after it. A list of soup, null, water goes out as 2, soup, water.
void SaveItems(engine::NrbfWriter& file, const EventManager::Items& items) {
    int count = 0;
    for (const auto& item : items) count += item ? 1 : 0;
    file.WriteInt(count);
    for (const auto& item : items) {
        if (item) file.WriteString(item->SurvivalName());
    }
}

// Turns each name back into its item template and hands it to one of the manager's two tallies,
// chosen by the flag. Nothing is cleared here; LoadGame resets the tallies before the first call.
void LoadItems(engine::NrbfReader& file, EventManager& events, bool added) {
    const int count = file.ReadCount();
    for (int i = 0; i < count; ++i) {
        Item* item = TheShelter::Items().GetItemTemplate(file.ReadString());
        if (added) {
            events.AddAddedItem(item);
        } else {
            events.AddRemovedItem(item);
        }
    }
}

// An empty name stands for nobody, as NameOf wrote it, and is answered without a search of the
// family.
Character* MemberNamed(const std::string& name) {
    return name.empty() ? nullptr : TheShelter::Family().GetCharacter(name, false);
}

}  // namespace

// The values go out without labels, so their order and types are the format. LoadGame has to read
// the same sequence: a field added, dropped or moved here must change there too, or the values
// after it land in the wrong members.
void EventManager::SaveGame(engine::NrbfWriter& file) const {
    file.WriteString(NameOf(_currentEvent));
    file.WriteInt(_daysWithoutExpeditions);
    file.WriteInt(_daysWithoutDecisions);
    file.WriteInt(_eventChance);
    file.WriteInt(_reportedEventChance);
    file.WriteInt(_endCountdownChance);
    file.WriteInt(_expeditionBanditDodgeChance);
    file.WriteBool(_expeditionPlanned);
    file.WriteCount(_scheduledEvents.size());
    // The day goes beside the name because it is kept on the event record, not in the schedule,
    // and a record from a fresh database would not have it.
    for (const SurvivalEvent* event : _scheduledEvents) {
        file.WriteString(event->Name());
        file.WriteInt(event->NextOcurrenceDay());
    }
    file.WriteBool(_goalAchieved);
    file.WriteBool(_goalFailed);
    file.WriteBool(_endCountdownActive);
    file.WriteInt(_endCountdownVal);
    file.WriteInt(_falloutEndDay);
    file.WriteString(NameOf(_currentExpeditionChar));
    file.WriteInt(_nextExpeditionReturnChanceBonus);
    file.WriteInt(_yesDecisions);
    file.WriteInt(_noDecisions);
    file.WriteInt(_eventProtection);
    file.WriteString(_currentProtectorItem);
    file.WriteCount(_pastEvents.size());
    for (const PastEvent& past : _pastEvents) {
        // An entry without a record still goes out, under an empty name, so the history keeps its
        // length and order.
        file.WriteString(NameOf(past.Event));
        file.WriteBool(past.Success);
        file.WriteInt(past.Day);
        file.WriteBool(past.Deleted);
    }
    file.WriteCount(_recordedStory.size());
    for (const TextEntry& entry : _recordedStory) entry.SaveGame(file);
    _eventFlags.SaveGame(file);
    SaveItems(file, _addedItems);
    SaveItems(file, _removedItems);
    file.WriteFloat(_foodChange);
    file.WriteFloat(_waterChange);
    file.WriteString(_nextExpeditionReturnMsg.value_or(""));
    // The flag keeps an absent message apart from an empty one. The string follows only when the
    // flag is true, so a reader must look at the flag first.
    file.WriteBool(_nextExpeditionStartMsg.has_value());
    if (_nextExpeditionStartMsg) file.WriteString(*_nextExpeditionStartMsg);
    file.WriteCount(_delayedEffectEvents.size());
    for (const SurvivalEvent* event : _delayedEffectEvents) {
        file.WriteString(event->Name());
        file.WriteInt(event->DelayedEffectCount());
        for (int i = 0; i < event->DelayedEffectCount(); ++i) file.WriteInt(event->GetDelayedEffectDelay(i));
    }
    file.WriteString(NameOf(_prevExpeditionChar));
}

// The order is more than the file layout. The current event comes first because LoadSchedule falls
// back on it, the schedule comes before the past events because FindEventToRestore searches it,
// and the past events come before the delayed ones, which are looked up among them.
void EventManager::LoadGame(engine::NrbfReader& file) {
    const std::string current = file.ReadString();
    _currentEvent = current.empty() ? nullptr : FindEvent(current);
    _daysWithoutExpeditions = file.ReadInt();
    _daysWithoutDecisions = file.ReadInt();
    _eventChance = file.ReadInt();
    _reportedEventChance = file.ReadInt();
    _endCountdownChance = file.ReadInt();
    _expeditionBanditDodgeChance = file.ReadInt();
    _expeditionPlanned = file.ReadBool();
    LoadSchedule(file);
    _goalAchieved = file.ReadBool();
    _goalFailed = file.ReadBool();
    _endCountdownActive = file.ReadBool();
    _endCountdownVal = file.ReadInt();
    _falloutEndDay = file.ReadInt();
    _currentExpeditionChar = MemberNamed(file.ReadString());
    _nextExpeditionReturnChanceBonus = file.ReadInt();
    _yesDecisions = file.ReadInt();
    _noDecisions = file.ReadInt();
    _eventProtection = file.ReadInt();
    _currentProtectorItem = file.ReadString();
    LoadPastEvents(file);

    // Cleared first, so that a load replaces the story instead of adding to it. Each new entry is
    // made blank in place and then reads its own fields.
    _recordedStory.clear();
    const int stories = file.ReadCount();
    for (int i = 0; i < stories; ++i) _recordedStory.emplace_back().LoadGame(file);
    _eventFlags.LoadGame(file);
    // Must come before the two calls below, which add to what is there; their order is the one in
    // which SaveGame wrote the lists.
    ResetAddedAndRemoved();
    LoadItems(file, *this, true);
    LoadItems(file, *this, false);
    _foodChange = file.ReadFloat();
    _waterChange = file.ReadFloat();
    _nextExpeditionReturnMsg = file.ReadString();
    // Without this, a message set before the load would survive a save that holds none.
    _nextExpeditionStartMsg = std::nullopt;
    if (file.ReadBool()) _nextExpeditionStartMsg = file.ReadString();
    LoadDelayedEvents(file);
    _prevExpeditionChar = MemberNamed(file.ReadString());
}

// Looks in the databases first, then in the places this load has filled so far: the schedule, the
// past events and the current event. The answer is null when none of them has the name.
SurvivalEvent* EventManager::FindEventToRestore(std::string_view name) {
    if (SurvivalEvent* event = FindEvent(name)) return event;
    if (SurvivalEvent* scheduled = FindScheduledEvent(name)) return scheduled;
    // A record that is used up has left its database, but this load may have found it once already.
    for (const PastEvent& past : _pastEvents) {
        if (past.Event && past.Event->Name() == name) return past.Event;
    }
    return _currentEvent && _currentEvent->Name() == name ? _currentEvent : nullptr;
}

void EventManager::LoadSchedule(engine::NrbfReader& file) {
    _scheduledEvents.clear();
    const int count = file.ReadCount();
    for (int i = 0; i < count; ++i) {
        const std::string name = file.ReadString();
        const int day = file.ReadInt();
        SurvivalEvent* event = FindEvent(name);
        // The current event was looked up before the schedule. If that took it out of its
        // database, a recurring event that is both current and scheduled can only be found here.
        if (!event && _currentEvent && _currentEvent->Name() == name) event = _currentEvent;
        // The name and the day are both read by now, so dropping an unknown event leaves the
        // reader at the next pair.
        if (!event) continue;
        event->SetNextOcurrenceDay(day);
        _scheduledEvents.push_back(event);
    }
}

void EventManager::LoadPastEvents(engine::NrbfReader& file) {
    _pastEvents.clear();
    const int count = file.ReadCount();
    for (int i = 0; i < count; ++i) {
        const std::string name = file.ReadString();
        PastEvent past;
        past.Success = file.ReadBool();
        past.Day = file.ReadInt();
        past.Deleted = file.ReadBool();
        // An entry whose event cannot be found stays in the history with a null record, so users
        // of the list must test Event. As each entry is appended after its own lookup, a second
        // run of the same event can find the record through the first.
        past.Event = name.empty() ? nullptr : FindEventToRestore(name);
        _pastEvents.push_back(past);
    }
}

void EventManager::LoadDelayedEvents(engine::NrbfReader& file) {
    _delayedEffectEvents.clear();
    const int count = file.ReadCount();
    for (int i = 0; i < count; ++i) {
        const std::string name = file.ReadString();
        SurvivalEvent* event = nullptr;
        // The record is taken from the history, so an event with no past run, or whose past run
        // lost its record, is not restored as delayed.
        if (const PastEvent* first = FindFirstRun(name)) event = first->Event;
        const int delays = file.ReadCount();
        for (int d = 0; d < delays; ++d) {
            // Each delay is read even when the event is unknown, or the next name would be read
            // from the middle of this record.
            const int delay = file.ReadInt();
            // A negative delay is passed over, since GetDelayedEffectDelay answers -1 for an index
            // it does not have. An index beyond the record's effects is refused by
            // SetDelayedEffectDelay itself.
            if (event && delay >= 0) event->SetDelayedEffectDelay(d, delay);
        }
        if (event) _delayedEffectEvents.push_back(event);
    }
}
