/*
 * Checks that handlers can change or even destroy an event while it is being raised, and that
 * references and subscriptions end with the object they belong to. Listener, which writes down
 * what it hears, serves as target and owner.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Listener : Tracked {
    void Hear(int number) { heard += std::to_string(number); }
    std::string heard;
};

TEST(Ref, NeverMeetsTheObjectThatTakesItsTargetsPlace) {
    std::optional<Listener> place(std::in_place);
    const Ref<Listener> stale = &*place;
    // emplace destroys the first Listener and builds the second at the same address, so comparing
    // addresses could not tell them apart.
    place.emplace();

    EXPECT_FALSE(stale);
    EXPECT_NE(stale, Ref<Listener>(&*place));
    EXPECT_THROW(stale->Hear(1), std::logic_error);
}

TEST(Event, ARaiseCallsThoseWhoWereThereWhenItBegan) {
    Event<> event;
    Listener owner;
    std::string calls;
    // The handler removes itself while running and then goes on using its captures, so its closure
    // must live until the call returns. The c joins too late for the first raise, which gives 0ab
    // and then 0bc.
    Subscription first = event.Add(&owner, [&] {
        calls += 'a';
        event.Remove(first);
        event.Add(&owner, [&] { calls += 'c'; });
    });
    event.Add(&owner, [&] { calls += 'b'; });
    event.Add(
        &owner, [&] { calls += '0'; }, HandlerOrder::First);

    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, "0ab0bc");
}

TEST(Event, SkipsASubscriberThatDiesDuringTheRaiseAndSurvivesItsOwnEnd) {
    auto event = std::make_unique<Event<int>>();
    auto victim = std::make_unique<Listener>();
    Listener survivor;
    event->Add(&survivor, [&] {
        victim.reset();
        // The event itself is gone now, yet the last handler must still receive the 7.
        event.reset();
    });
    event->Add(victim.get(), [] { FAIL(); });
    event->Add(&survivor, &Listener::Hear);

    event->Raise(7);
    EXPECT_EQ(survivor.heard, "7");
}

TEST(Event, RemovesOneOfAMethodsSubscriptionsAndCountsOnlyTheLiving) {
    Event<int> event;
    auto listener = std::make_unique<Listener>();
    event.Add(listener.get(), &Listener::Hear);
    event.Add(listener.get(), &Listener::Hear);
    event.Remove(listener.get(), &Listener::Hear);
    event.Raise(1);
    EXPECT_EQ(listener->heard, "1");

    listener.reset();
    EXPECT_FALSE(event.HasHandlers());
}

TEST(Event, ACopyKeepsItsOwnHandlersWhenEitherChanges) {
    Event<int> original;
    Listener first, second;
    original.Add(&first, &Listener::Hear);
    Event<int> copy = original;
    copy.Add(&second, &Listener::Hear);
    // From here the original has no handlers and the copy has two, so 1 reaches nobody and 2
    // reaches both.
    original.RemoveAll(&first);

    original.Raise(1);
    copy.Raise(2);
    EXPECT_EQ(first.heard, "2");
    EXPECT_EQ(second.heard, "2");
}

}  // namespace
