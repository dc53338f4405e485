// engine::Event behaves like a C# multicast delegate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

// Several listeners write to one list that they do not own, so the order of calls across objects
// can be read from it. The list must outlive them.
struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void OnRaised(int value) { calls->push_back(name + std::to_string(value)); }
};

}  // namespace

TEST(Event, RunsHandlersInOrderWithDuplicatesAndRemovesTheLastCopy) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    engine::Event<int> event;
    event.Add(&a, &Listener::OnRaised);
    event.Add(&b, &Listener::OnRaised);
    event.Add(&a, &Listener::OnRaised);
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a1"}));

    calls.clear();
    // The list is a, b, a. Taking off the first copy would leave b, a; the result a2, b2 shows
    // that the last one went.
    event.Remove(&a, &Listener::OnRaised);  // takes off the last copy, after b
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2"}));

    calls.clear();
    event.Remove(&b, &Listener::OnRaised);
    event.Remove(&b, &Listener::OnRaised);  // not there any more: nothing happens
    event.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a3"}));
}

TEST(Event, ARaiseRunsOverTheListAsItWasWhenRaised) {
    std::vector<std::string> calls;
    engine::Event<> event;
    // Declared ahead of the first handler, which captures it by reference; it gets its value
    // below, before the first raise reads it.
    engine::Event<>::Id second = 0;
    event.Add([&] {
        calls.push_back("first");
        event.Remove(second);  // still runs in this raise
        event.Add([&] { calls.push_back("added"); });
    });
    second = event.Add([&] { calls.push_back("second"); });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    // In this raise the first handler removes an id that is already gone, which does nothing, and
    // adds another copy that would only run in a third raise.
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"})) << "the handler added in this raise waits";
}

TEST(Event, AHandlerMayUnsubscribeItselfAndAddOnceRunsOnce) {
    int calls = 0, once = 0;
    engine::Event<> event;
    engine::Event<>::Id self = 0;
    // The id is captured by reference because it is not known until Add returns. Removing itself
    // during the raise must not make the raise pass over the next handler.
    self = event.Add([&] {
        ++calls;
        event.Remove(self);
    });
    event.AddOnce([&] { ++once; });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(event.HasSubscribers());
}

namespace {
// Pings are counted outside the objects, so a call to a removed one shows without reading it.
std::vector<std::string>& Pings() {
    // The list is shared by the whole process, so a test has to clear it before counting.
    static std::vector<std::string> pings;
    return pings;
}

struct Subscriber : engine::Behaviour {
    void OnPingGone() { Pings().push_back("gone"); }
    void OnPingKept() { Pings().push_back("kept"); }
};

class EventsAndObjects : public testsupport::EngineFixture {};
}  // namespace

TEST_F(EventsAndObjects, AHandlerOfARemovedObjectIsSkipped) {
    Pings().clear();
    engine::Event<> event;
    auto* gone = engine::GameObject::Create("Gone")->AddComponent<Subscriber>();
    auto* kept = engine::GameObject::Create("Kept")->AddComponent<Subscriber>();
    event.Add(gone, &Subscriber::OnPingGone);
    event.Add(kept, &Subscriber::OnPingKept);
    event.Invoke();
    // The object is gone only after the step that follows, so the second raise has to come after
    // it. The pointer gone must not be used from there on.
    engine::GameObject::Destroy(gone->gameObject());
    Step();
    event.Invoke();
    // The first raise gives gone and kept, the second only kept.
    EXPECT_EQ(Pings(), (std::vector<std::string>{"gone", "kept", "kept"}));
    EXPECT_EQ(event.Count(), 2u) << "the dead handler stays listed until it is removed";
}
