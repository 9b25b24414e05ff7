/*
 * Tests how an event treats listeners that come and go while it is being raised, and how
 * subscription tokens behave once the event itself is gone.
 */
#include "platform/services/service_event.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Platform;

TEST(ServiceEventTest, ListenersRemovedDuringARaiseAreSkippedAndTokensUnsubscribe) {
    ServiceEvent<int> event;
    std::vector<std::string> heard;
    // Held in an optional so the first listener can destroy the token in the middle of a raise,
    // which unsubscribes its handler.
    std::optional<Subscription> second;
    auto first = event.Subscribe([&](int v) {
        heard.push_back("first " + std::to_string(v));
        second.reset();  // removes the next listener before it is reached
    });
    second.emplace(event.Subscribe([&](int v) { heard.push_back("second " + std::to_string(v)); }));
    std::optional<Subscription> late;
    auto third = event.Subscribe([&](int v) {
        heard.push_back("third " + std::to_string(v));
        // The guard subscribes just once; without it, the second raise would replace the token and
        // add another listener.
        if (!late) late.emplace(event.Subscribe([&](int w) { heard.push_back("late " + std::to_string(w)); }));
    });
    event.Raise(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "third 1"}));  // a listener added mid-raise waits
    heard.clear();
    first.Release();
    event.Raise(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"third 2", "late 2"}));
}

TEST(ServiceEventTest, ATokenOutlivingItsEventIsHarmless) {
    // Declared outside the inner scope so the event is destroyed first, and Release must then cope
    // with a missing event.
    Subscription token;
    {
        ServiceEvent<> event;
        token = event.Subscribe([] {});
        EXPECT_EQ(event.ListenerCount(), 1u);
    }
    token.Release();
    EXPECT_FALSE(token.IsActive());
}
