// engine::Event behaves like a C# multicast delegate.
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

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
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"})) << "the handler added in this raise waits";
}

TEST(Event, AHandlerMayUnsubscribeItselfAndAddOnceRunsOnce) {
    int calls = 0, once = 0;
    engine::Event<> event;
    engine::Event<>::Id self = 0;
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
struct Subscriber : engine::Behaviour {
    int calls = 0;
    void OnPing() { ++calls; }
};

class EventsAndObjects : public testsupport::EngineFixture {};
}  // namespace

TEST_F(EventsAndObjects, AHandlerOfARemovedObjectIsSkipped) {
    engine::Event<> event;
    auto* object = engine::GameObject::Create("Gone");
    auto* subscriber = object->AddComponent<Subscriber>();
    event.Add(subscriber, &Subscriber::OnPing);
    event.Invoke();
    EXPECT_EQ(subscriber->calls, 1);
    engine::GameObject::Destroy(object);
    Step();
    event.Invoke();  // must not touch the freed object
    EXPECT_EQ(event.Count(), 1u);
}
