/*
 * Runs one event record through its life. Test and HasExpired say whether its day has come or
 * gone, and Initialize refreshes the working copies and lets the initializers add to them. After
 * that the effect lists are run in stages, before, at and after the outcome and on later days.
 * Each stage fills a Run with its context and passes its effects through RunEffect, which tests,
 * executes, counts and, where the stage asks for it, writes to the journal. Item and ration
 * changes gather in the event manager until SupplyLines writes them out.
 */
#include "shelter/events/SurvivalEvent.h"

#include <algorithm>

#include "data/items/Item.h"
#include "data/text/Localization.h"
#include "engine/core/Random.h"
#include "engine/reflection/Reflection.h"
#include "shelter/TheShelter.h"
#include "shelter/events/EventManager.h"
#include "shelter/events/SupplyLines.h"
#include "shelter/journal/SurvivalGUI.h"

namespace {

// Returns a reference, so the empty answer has to be a static that outlives the call. An empty
// list uses no random number.
const std::string& Draw(const std::vector<std::string>& texts) {
    static const std::string none;
    if (texts.empty()) return none;
    return texts[static_cast<size_t>(engine::Random::Int(0, static_cast<int>(texts.size())))];
}

}  // namespace

// The quoted names are independent of the C++ ones: a member can be renamed as long as its string
// stays, spelling included. A property given only a getter is registered without a way to set it.
void SurvivalEvent::Describe(engine::TypeBuilder<SurvivalEvent>& type) {
    type.Field("_name", &SurvivalEvent::_name)
        .Field("_canBeRandomlyChosen", &SurvivalEvent::_canBeRandomlyChosen)
        .Field("_canOccurFromDay", &SurvivalEvent::_canOccurFromDay)
        .Field("_canOccurToDay", &SurvivalEvent::_canOccurToDay)
        .Field("_recurrence", &SurvivalEvent::_recurrence)
        .Field("_removeUsedItem", &SurvivalEvent::_removeUsedItem)
        .Field("_damageUsedItem", &SurvivalEvent::_damageUsedItem)
        .Field("_removeUnusedItems", &SurvivalEvent::_removeUnusedItems)
        .Field("_yesAndNoDecision", &SurvivalEvent::_yesAndNoDecision)
        .Field("_forceExpedition", &SurvivalEvent::_forceExpedition)
        .Field("_ignoreExpeditionEvent", &SurvivalEvent::_ignoreExpeditionEvent)
        .Field("_ignoreExpeditionRisks", &SurvivalEvent::_ignoreExpeditionRisks)
        .Field("_ignoreInventoryChoice", &SurvivalEvent::_ignoreInventoryChoice)
        .Field("_forceReturnFromExpedition", &SurvivalEvent::_forceReturnFromExpedition)
        .Field("_customExpeditionTime", &SurvivalEvent::_customExpeditionTime)
        .Field("_tags", &SurvivalEvent::_tags)
        .Field("_globalShortSuccess", &SurvivalEvent::_globalShortSuccess)
        .Field("_globalShortFail", &SurvivalEvent::_globalShortFail)
        .Field("_description", &SurvivalEvent::_description)
        .Field("_doodles", &SurvivalEvent::_doodles)
        .Field("_items", &SurvivalEvent::_items)
        .Field("_conditions", &SurvivalEvent::_conditions)
        .Field("_successEffects", &SurvivalEvent::_successEffects)
        .Field("_failEffects", &SurvivalEvent::_failEffects)
        .Field("_recordPriority", &SurvivalEvent::_recordPriority)
        .Field("_removeAfterUse", &SurvivalEvent::_removeAfterUse)
        .Field("_canExpire", &SurvivalEvent::_canExpire)
        .Field("_forceRecountItems", &SurvivalEvent::_forceRecountItems)
        .Field("_preEffects", &SurvivalEvent::_preEffects)
        .Field("_postEffects", &SurvivalEvent::_postEffects)
        .Field("_delayedEffects", &SurvivalEvent::_delayedEffects)
        .Field("_eventInitializers", &SurvivalEvent::_eventInitializers)
        .Property("Name", &SurvivalEvent::Name, &SurvivalEvent::SetName)
        .Property("CanOccurFromDay", &SurvivalEvent::CanOccurFromDay, &SurvivalEvent::SetCanOccurFromDay)
        .Property("CanOccurToDay", &SurvivalEvent::CanOccurToDay, &SurvivalEvent::SetCanOccurToDay)
        .Property("Recurrence", &SurvivalEvent::Recurrence, &SurvivalEvent::SetRecurrence)
        .Property("ItemCount", &SurvivalEvent::ItemCount)
        .Property("DelayedEffectCount", &SurvivalEvent::DelayedEffectCount)
        .Property("NextOcurrenceDay", &SurvivalEvent::NextOcurrenceDay, &SurvivalEvent::SetNextOcurrenceDay)
        .Property("RecordPriority", &SurvivalEvent::RecordPriority, &SurvivalEvent::SetPriority)
        .Property("RemoveAfterUse", &SurvivalEvent::RemoveAfterUse)
        .Property("PlansExpeditions", &SurvivalEvent::PlansExpeditions)
        .Method("GetConditionsStr", &SurvivalEvent::GetConditionsStr);
}

// Both ends of the window belong to it, and a next day of 0 means that none is set. With a window
// of 5 to 20 and a next day of 12, days 12 to 20 pass.
bool SurvivalEvent::CanOccurOnDay(int day) const {
    if (day < _canOccurFromDay || day > _canOccurToDay) return false;
    return _nextOcurrenceDay == 0 || day >= _nextOcurrenceDay;
}

bool SurvivalEvent::Test(int day) const {
    if (!CanOccurOnDay(day)) return false;
    // Two expeditions cannot be out at once, so an event that would force one has to wait.
    if (_forceExpedition && TheShelter::Events().IsExpeditionRunning()) return false;

    // Exclusive conditions must all hold; the others are alternatives, of which one is enough, and each is drawn.
    const EventContext context{.parentEvent = this};
    // Stays unset until a condition that is not exclusive turns up, which tells "no alternatives"
    // from "none of them held". With no alternatives the event passes; with results of false and
    // true it passes as well; with only false it does not.
    std::optional<bool> alternatives;
    for (const EventCondition& condition : _conditions) {
        // Tested before the results are joined, so an alternative that has already held does not
        // stop the later ones from being tested.
        const bool passed = condition.Test(context);
        if (condition.ExclusiveCondition()) {
            if (!passed) return false;
        } else {
            alternatives = alternatives.value_or(false) || passed;
        }
    }
    return alternatives.value_or(true);
}

// An event marked as able to expire does so when its window lies in the past, or when it does not
// recur and its next day has gone by. One set for day 7 is still good on day 7 and has expired on
// day 8.
bool SurvivalEvent::HasExpired(int day) const {
    if (!_canExpire) return false;
    if (_canOccurFromDay < day && _canOccurToDay < day) return true;
    return _recurrence <= 0 && _nextOcurrenceDay < day;
}

bool SurvivalEvent::TestTag(std::string_view tag) const {
    return std::ranges::find(_tags, tag) != _tags.end();
}

// The index runs over the counted items, where a name listed twice has one place, and not over the
// raw list. An index outside it gives no value.
std::optional<std::string> SurvivalEvent::GetItem(int index) const {
    if (index < 0 || index >= ItemCount()) return std::nullopt;
    return _itemsCounted[static_cast<size_t>(index)].first;
}

int SurvivalEvent::GetItemCount(std::string_view item) const {
    for (const auto& [name, count] : _itemsCounted) {
        if (name == item) return count;
    }
    return 0;
}

// Looks at the effects of success and failure only; an expedition sent by the pre, post or delayed
// effects does not count.
bool SurvivalEvent::PlansExpeditions() const {
    const auto sends = [](const EventEffect& effect) { return effect.Action() == EEventEffectAction::SEND_EXPEDITION; };
    return std::ranges::any_of(_successEffects, sends) || std::ranges::any_of(_failEffects, sends);
}

std::string SurvivalEvent::GetRandomDescription(bool localized) const {
    const std::string& text = Draw(Descriptions());
    return localized && !text.empty() ? Localized(text) : text;
}

std::string SurvivalEvent::GetRandomGlobalShort(bool success) const {
    return Draw(success ? _globalShortSuccess : _globalShortFail);
}

std::string SurvivalEvent::GetRandomDoodle() const {
    return Draw(_doodles);
}

// Initializers change these copies, so the record's own lists stay as they were and each
// preparation starts from them.
void SurvivalEvent::ResetWorkingCopies() {
    _workingDescriptions = _description;
    _workingItems = _items;
}

// Folds repeated names into one entry with a number, in order of first appearance: water, water,
// soup becomes water 2, soup 1. A count once made is kept, unless the record asks for a recount
// each time.
void SurvivalEvent::CountItems() {
    if (_forceRecountItems) _itemsCounted.clear();
    if (!_itemsCounted.empty()) return;
    for (const std::string& name : _workingItems) {
        auto found = std::ranges::find(_itemsCounted, name, &std::pair<std::string, int>::first);
        // A new name goes in with 0 and insert returns its place, so the increment below serves
        // new and known names alike.
        if (found == _itemsCounted.end()) found = _itemsCounted.insert(found, {name, 0});
        ++found->second;
    }
}

// Readies the texts and items without running the initializers, so the rewards and the success
// effects stay as they are.
void SurvivalEvent::PreInitialize() {
    ResetWorkingCopies();
    CountItems();
}

void SurvivalEvent::Initialize() {
    ResetWorkingCopies();
    for (EventEffect& effect : _delayedEffects) effect.Initialize();
    // What the initializers added at the last preparation goes, so that a trade pays only what it offers now. The
    // rewards are always the last of the success effects.
    _successEffects.resize(_successEffects.size() - std::min(_rewards.size(), _successEffects.size()));
    _rewards.clear();
    // Has to come after the old rewards are gone and before the new ones are appended and the
    // items counted, since the initializers work on this very record.
    for (const EventInitializer& initializer : _eventInitializers) initializer.Run(*this);
    _successEffects.insert(_successEffects.end(), _rewards.begin(), _rewards.end());
    CountItems();
}

// An item already on the list is not added again, so this never raises the number of a listed
// item.
void SurvivalEvent::AddItem(const Item& item) {
    const std::string& name = item.SurvivalName();
    if (std::ranges::find(_workingItems, name) == _workingItems.end()) _workingItems.push_back(name);
}

// Makes the working copy first if there is none yet, so the record's own descriptions are not
// changed. With no description at all, the text becomes the only one.
void SurvivalEvent::AppendToDescriptions(const std::string& text) {
    Texts& descriptions =
        *(_workingDescriptions ? &*_workingDescriptions : &_workingDescriptions.emplace(_description));
    if (descriptions.empty()) {
        descriptions.push_back(text);
        return;
    }
    // Translated before the addition, because the joined text would no longer be the one to look
    // up.
    for (std::string& description : descriptions) description = Localized(description) + text;
}

void SurvivalEvent::RecordInStory(const std::string& text) const {
    // A priority of 0 or less keeps the event out of the story.
    if (_recordPriority > 0) TheShelter::Events().RecordStory(text, TheShelter::Today(), _recordPriority);
}

// The order of the calls is the order in the journal: the event's description if asked for and no
// effect text has been written, then the effect's text, then its supply row. The short description
// reaches the story only if the effect has a journal text too.
void SurvivalEvent::WriteToJournal(const EventEffect& effect, Run& run) const {
    SurvivalGUI& gui = TheShelter::Gui();
    if (run.useDescriptionIfEffects && run.textsWritten == 0) {
        const std::string description = GetRandomDescription(false);
        if (!description.empty()) gui.AddTextEntry(description, EJournalTextEntryType::EVENT_DESCRIPTION, 2, 0);
    }
    if (!effect.Description().empty()) {
        ++run.textsWritten;
        gui.AddTextEntry(effect.Description(), EJournalTextEntryType::EVENT_EFFECT, 0, 0);
        RecordInStory(effect.ShortDescription());
    }
    SupplyLines::WriteFor(effect);
}

// An effect that fails its test, or whose Execute returns false, leaves no journal text and is not
// counted. The count is raised last, so that the first effect to run is told that none ran before
// it, and the later ones that one did.
void SurvivalEvent::RunEffect(EventEffect& effect, Run& run) const {
    if (!effect.Test(run.context)) return;
    if (!effect.Execute(run.executed > 0, run.protection)) return;
    if (run.writesJournal) WriteToJournal(effect, run);
    ++run.executed;
}

// Returns how many effects took place. The journal flag is left at its default, and the tally is
// not written out here.
int SurvivalEvent::PreExecute() {
    Run run{.context = {.parentEvent = this}};
    // By index: an effect may run another event, but never changes this list.
    for (size_t i = 0; i < _preEffects.size(); ++i) RunEffect(_preEffects[i], run);
    return run.executed;
}

// Runs the effects of the outcome, success or failure, and returns how many took place. The
// event's own short line is recorded first, so it stands in the story ahead of those of its
// effects.
int SurvivalEvent::Execute(const Outcome& outcome, bool useDescriptionIfEffects, bool protection) {
    // Only a record that the story keeps draws its line, so that the others leave the shared generator alone.
    if (_recordPriority > 0) RecordInStory(GetRandomGlobalShort(outcome.success));

    Run run{.context = {.parentEvent = this, .itemUsed = outcome.itemUsed, .itemsRemoved = outcome.itemsRemoved},
            .protection = protection,
            .writesJournal = true,
            .useDescriptionIfEffects = useDescriptionIfEffects};
    Effects& effects = outcome.success ? _successEffects : _failEffects;
    for (size_t i = 0; i < effects.size(); ++i) RunEffect(effects[i], run);
    // Picks up what is still in the tally after the last effect, so that it is shown with this
    // event and not with a later one.
    SupplyLines::WritePending();
    return run.executed;
}

// Conditions of these effects can ask about the last item used, but they are given no removed
// items.
int SurvivalEvent::PostExecute(std::string_view lastItemUsed) {
    Run run{.context = {.parentEvent = this, .itemUsed = lastItemUsed}};
    for (size_t i = 0; i < _postEffects.size(); ++i) RunEffect(_postEffects[i], run);
    return run.executed;
}

int SurvivalEvent::ExecuteDelayed(int daysSinceEvent, bool useDescriptionIfEffects) {
    Run run{
        .context = {.parentEvent = this}, .writesJournal = true, .useDescriptionIfEffects = useDescriptionIfEffects};
    for (size_t i = 0; i < _delayedEffects.size(); ++i) {
        // The delay must match exactly. An effect with a delay of 3 runs only in the call for day
        // 3, so the caller has to come by on each day and not skip one.
        if (_delayedEffects[i].Delay() == daysSinceEvent) RunEffect(_delayedEffects[i], run);
    }
    SupplyLines::WritePending();
    return run.executed;
}

// For the stages that do not write out the tally themselves, as PreExecute and PostExecute.
void SurvivalEvent::FinalizeExecutionOutput() {
    SupplyLines::WritePending();
}

// The given day still counts, so this can be asked before that day's effects are run. With delays
// of 2 and 5 it is true up to day 5 and false from day 6.
bool SurvivalEvent::CanStillExecuteDelayed(int daysSinceEvent) const {
    return std::ranges::any_of(
        _delayedEffects, [daysSinceEvent](const EventEffect& effect) { return effect.Delay() >= daysSinceEvent; });
}

// The -1 marks an index that does not exist; loading a save passes over negative delays for that
// reason.
int SurvivalEvent::GetDelayedEffectDelay(int index) const {
    if (index < 0 || index >= DelayedEffectCount()) return -1;
    return _delayedEffects[static_cast<size_t>(index)].Delay();
}

// Changes the delay on the record itself, and leaves everything alone when the index is out of
// range.
bool SurvivalEvent::SetDelayedEffectDelay(int index, int delay) {
    if (index < 0 || index >= DelayedEffectCount()) return false;
    _delayedEffects[static_cast<size_t>(index)].SetDelay(delay);
    return true;
}

SurvivalEvent::Texts SurvivalEvent::GetConditionsStr() const {
    Texts texts;
    for (const EventCondition& condition : _conditions) texts.push_back(condition.GetStr());
    return texts;
}

// Drops the last entry; an empty list is left as it is.
void SurvivalEvent::RemoveValue(Texts& list) {
    if (!list.empty()) list.pop_back();
}

void SurvivalEvent::RemoveEffect(Effects& list) {
    if (!list.empty()) list.pop_back();
}

// Compares addresses, not contents, so an equal effect elsewhere in the list stays. The argument
// must refer to an element of this list, as a copy would match nothing, and it must not be used
// afterwards, because the later elements move up.
void SurvivalEvent::RemoveEffect(Effects& list, const EventEffect& effect) {
    std::erase_if(list, [&effect](const EventEffect& entry) { return &entry == &effect; });
}

void SurvivalEvent::RemoveCondition() {
    if (!_conditions.empty()) _conditions.pop_back();
}

// What the removed initializer has already added stays in place until the next Initialize.
void SurvivalEvent::RemoveInitializer() {
    if (!_eventInitializers.empty()) _eventInitializers.pop_back();
}
