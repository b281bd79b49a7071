/*
 * Checks which handlers an event or observable still calls when they are added, removed or freed,
 * even in the middle of a raise. Handlers write what they hear into a Listener, which also serves
 * as the owner they are bound to, so one list shows the calls in their order.
 */
#include <gmock/gmock.h>

#include "platform/reactive/Event.h"
#include "platform/reactive/Observable.h"

namespace glacet {
namespace {

using testing::ElementsAre;

struct Listener : Owner {
    void First(int value) { heard.push_back(value); }
    // Negated, so that one list tells which of the two methods was called.
    void Second(int value) { heard.push_back(-value); }

    std::vector<int> heard;
};

TEST(Event, RemovesOneEntryByObjectAndMethod) {
    Event<int> event;
    Listener a;
    Listener b;
    event.Add(&a, &Listener::First);
    event.Add(&a, &Listener::Second);
    event.Add(&a, &Listener::First);
    event.Add(&b, &Listener::First);

    // Two entries match and the later one goes: without the earlier, the list would read -1, 1.
    // The next call matches nothing, as b never added Second.
    event.Remove(&a, &Listener::First);
    event.Remove(&b, &Listener::Second);
    event.Raise(1);

    EXPECT_THAT(a.heard, ElementsAre(1, -1));
    EXPECT_THAT(b.heard, ElementsAre(1));
}

TEST(Event, ChangesMadeDuringARaiseCountFromTheNextOne) {
    Event<int> event;
    Listener listener;
    Subscription changer = event.Add(listener, [&](int) {
        event.Remove(&listener, &Listener::First);
        event.Add(&listener, &Listener::Second);
        changer.Dispose();
    });
    event.Add(&listener, &Listener::First);

    // First still hears 1 although it was removed before its turn, and Second, added meanwhile,
    // waits for 2.
    event.Raise(1);
    event.Raise(2);

    EXPECT_THAT(listener.heard, ElementsAre(1, -2));
}

TEST(Event, AHandlerMayFreeTheEventAndTheOwnersOfLaterHandlers) {
    auto event = std::make_unique<Event<int>>();
    auto doomed = std::make_unique<Listener>();
    Listener survivor;
    event->Add(survivor, [&](int) {
        doomed.reset();
        event.reset();
    });
    event->Add(doomed.get(), [](int) { ADD_FAILURE() << "its owner is dead"; });
    event->Add(&survivor, &Listener::First);

    event->Raise(7);

    EXPECT_THAT(survivor.heard, ElementsAre(7));
}

TEST(Event, ALoneHandlerMayClearOrFreeTheEventWhileItRuns) {
    Listener listener;
    Event<int> event;
    // The captures are used after Clear, so the running closure has to outlive its own entry.
    event.Add(listener, [&](int value) {
        event.Clear();
        event.Add(&listener, &Listener::Second);
        listener.heard.push_back(value);
    });
    event.Raise(1);
    event.Raise(2);

    auto doomed = std::make_unique<Event<int>>();
    doomed->Add(listener, [&](int value) {
        doomed.reset();
        listener.heard.push_back(value);
    });
    doomed->Raise(3);

    EXPECT_THAT(listener.heard, ElementsAre(1, -2, 3));
}

TEST(Lifetime, RestartingAScopeCancelsWhatLivedInsideIt) {
    Scope level;
    Scope piece{Lifetime(level)};
    const Handle<Scope> handle = &piece;
    int calls = 0;
    const Action<> old{piece, [&] { calls += 1; }};

    // Restarting the outer scope ends the piece inside it, so old adds nothing, while fresh, bound
    // afterwards, adds its 10.
    level.Restart();
    const Action<> fresh{level, [&] { calls += 10; }};
    old();
    fresh();

    EXPECT_EQ(calls, 10);
    EXPECT_FALSE(handle);
}

TEST(Observable, APropertyGreetsSubscribersAndTellsOnlyOfChanges) {
    ReactiveProperty<int> moves(5);
    Listener listener;
    moves.Subscribe(&listener, &Listener::First);
    // The first 5 heard is the greeting; setting 5 again and the second 4 change nothing.
    for (const int value : {5, 4, 4, 5}) moves.Set(value);

    EXPECT_THAT(listener.heard, ElementsAre(5, 4, 5));
}

TEST(Observable, ACompletedSubjectIsSilentButSaysSoToLatecomers) {
    Subject<int> subject;
    Listener listener;
    subject.Subscribe(&listener, &Listener::First);
    subject.WhenCompleted(listener, [&] { listener.Second(1); });
    subject.OnNext(3);
    subject.OnCompleted();
    subject.OnCompleted();

    subject.Subscribe(&listener, &Listener::First);
    // Called at once, since the subject has completed already.
    subject.WhenCompleted(listener, [&] { listener.Second(2); });
    subject.OnNext(4);

    EXPECT_THAT(listener.heard, ElementsAre(3, -1, -2));
}

}  // namespace
}  // namespace glacet
