// An event handler's entry into an event service: in with its subscription,
// out again subscription first.
#include "ZelGeneral/activecxt/EventServiceEntry.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <boost/mpl/vector.hpp>

#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/event/IEventSubscription.h"
#include "event/TestEvents.h"

using namespace eventtest;

namespace {

using EntryEvents = boost::mpl::vector<EvB>;

class EntryHandler : public zel::events::EventHandler<EntryEvents> {
public:
    void handle(const EvB& /*event*/) override {}
};

// Keeps what is done to it, in order, and the subscription it was given.
class EntryCallLog : public zel::events::IEventService {
public:
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& /*event*/) override {}
    zel::thread::IThread* getThread() const override { return nullptr; }
    void dispatchAndWait(const boost::intrusive_ptr<zel::events::Event>& /*event*/) override {}
    void addEventHandler(zel::events::IEventHandler* h) override { note("add", h); }
    void removeEventHandler(zel::events::IEventHandler* h) noexcept override { note("remove", h); }
    using IEventService::subscribe;
    using IEventService::unsubscribe;
    void subscribe(zel::events::IEventSubscription* subscription) override
    {
        subscribed = subscription;
        calls.emplace_back("subscribe");
    }
    void unsubscribe(zel::events::IEventSubscription* subscription) noexcept override
    {
        calls.emplace_back(subscription == subscribed ? "unsubscribe" : "unsubscribe another");
    }

    zel::events::IEventHandler* expected = nullptr;
    zel::events::IEventSubscription* subscribed = nullptr;
    std::vector<std::string> calls;

private:
    void note(const char* what, zel::events::IEventHandler* h)
    {
        calls.push_back(std::string(what) + (h == expected ? "" : " another"));
    }
};

TEST(EventServiceEntryTest, EntersHandlerWithSubscriptionAndLeavesSubscriptionFirst)
{
    EntryCallLog service;
    EntryHandler handler;
    service.expected = &handler;
    auto entry = std::make_unique<zel::events::EventServiceEntry<EntryEvents>>();

    entry->enter(&service, &handler);
    EXPECT_EQ((std::vector<std::string>{"add", "subscribe"}), service.calls);
    ASSERT_NE(nullptr, service.subscribed);
    EXPECT_TRUE(service.subscribed->matches(EvB()));
    EXPECT_TRUE(service.subscribed->matches(EvD()));
    EXPECT_FALSE(service.subscribed->matches(EvA()));
    EXPECT_FALSE(service.subscribed->matches(EvOther()));

    entry.reset();
    EXPECT_EQ((std::vector<std::string>{"add", "subscribe", "unsubscribe", "remove"}), service.calls);
}

// An owner that never met its service (not initialised) still ends.
TEST(EventServiceEntryTest, EntryNeverEnteredEndsWithoutAService)
{
    auto entry = std::make_unique<zel::events::EventServiceEntry<EntryEvents>>();
    EXPECT_NO_THROW(entry.reset());
}

} // namespace
