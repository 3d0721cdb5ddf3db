// The registry proxy: what it keeps before the real registry exists, the
// replay in order, look-ups that make the registry, forwarding, and what
// happens to kept operations when the proxy ends or a replay fails.
#include "ZelGeneral/event/detail/SystemEventRegistryProxy.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "event/TestEvents.h"
#include "event/detail/RegistryTestSupport.h"

namespace {

using namespace registrytest;
using eventtest::EvA;
using zel::events::detail::SystemEventRegistryProxy;
using ProxyCalls = std::vector<std::string>;

class SystemEventRegistryProxyTest : public ::testing::Test {
protected:
    SystemEventRegistryProxyTest() { s_fixture = this; }
    ~SystemEventRegistryProxyTest() override { s_fixture = nullptr; }

    // The registry getter: makes the registry on first call and hands it
    // over, as the system event registry does.
    static zel::events::IEventRegistry* getter()
    {
        SystemEventRegistryProxyTest& self = *s_fixture;
        ++self.getterCalls;
        if (!self.handedOver) {
            self.handedOver = true;
            self.proxy->setRegistry(self.real);
        }
        return self.real.get();
    }

    static inline SystemEventRegistryProxyTest* s_fixture = nullptr;
    // Set by the watched filter when it is deleted. A registry that took the
    // filter over deletes it only with the fixture, after the test's body:
    // the flag is declared before the registry, so it is still there then.
    bool filterDeleted = false;
    boost::shared_ptr<RecordingRegistry> real = boost::make_shared<RecordingRegistry>();
    std::unique_ptr<SystemEventRegistryProxy> proxy = std::make_unique<SystemEventRegistryProxy>(&getter);
    bool handedOver = false;
    int getterCalls = 0;
    RecordingDispatcher receiver;
    boost::shared_ptr<TestSubscription> sub = subscription({typeid(EvA)}, zel::events::nullDomain());
};

TEST_F(SystemEventRegistryProxyTest, RegistrationsBeforeTheRegistryAreReplayedInOrder)
{
    proxy->subscribe(sub, &receiver);
    proxy->unsubscribe(sub);
    proxy->addRepublishFilter(new WatchedFilter(filterDeleted));
    EXPECT_TRUE(real->calls.empty());

    proxy->setRegistry(real);
    EXPECT_EQ((ProxyCalls{"subscribe", "unsubscribe", "filter"}), real->calls);
    EXPECT_EQ(sub, real->subscriptions.at(0));
    EXPECT_FALSE(filterDeleted);
    EXPECT_EQ(0, getterCalls);

    proxy->subscribe(sub, &receiver);
    EXPECT_EQ(4u, real->calls.size()) << "forwarded once the registry is there";
}

TEST_F(SystemEventRegistryProxyTest, PlainSubscriptionIsPassedOnButNeverDeleted)
{
    TestSubscription onStack({typeid(EvA)}, zel::events::nullDomain());
    proxy->subscribe(&onStack, &receiver);
    proxy->unsubscribe(&onStack);
    proxy->setRegistry(real);
    EXPECT_EQ((ProxyCalls{"subscribe", "unsubscribe"}), real->calls);
    EXPECT_EQ(&onStack, real->subscriptions.at(0).get());
    real->subscriptions.clear();

    SystemEventRegistryProxy dropped(&getter);
    dropped.subscribe(&onStack, &receiver);
}

TEST_F(SystemEventRegistryProxyTest, LookUpMakesTheRegistryWhichReplaysFirst)
{
    proxy->subscribe(sub, &receiver);
    EXPECT_EQ(&real->dispatcher, proxy->getLocalDispatcher());
    EXPECT_EQ((ProxyCalls{"subscribe", "local"}), real->calls);
    proxy->getNodeDispatcher(3);
    proxy->getProcessDispatcher(ProcessIdent(5));
    EXPECT_EQ((ProxyCalls{"subscribe", "local", "module", "process"}), real->calls);
    EXPECT_EQ(3, getterCalls);
}

TEST_F(SystemEventRegistryProxyTest, ProxyEndingWithKeptOperationsRunsNoneAndDeletesKeptFilters)
{
    proxy->subscribe(sub, &receiver);
    proxy->addRepublishFilter(new WatchedFilter(filterDeleted));
    const long before = sub.use_count();
    proxy.reset();
    EXPECT_TRUE(real->calls.empty());
    EXPECT_TRUE(filterDeleted);
    EXPECT_LT(sub.use_count(), before);
}

TEST_F(SystemEventRegistryProxyTest, FailedReplayKeepsTheRestForTheNextHandOver)
{
    proxy->subscribe(sub, &receiver);
    proxy->unsubscribe(sub);
    proxy->subscribe(sub, &receiver);
    real->throwOn = "subscribe";
    EXPECT_THROW(proxy->setRegistry(real), std::runtime_error);
    EXPECT_TRUE(real->calls.empty());

    proxy->unsubscribe(sub);
    EXPECT_TRUE(real->calls.empty()) << "the registry was stored";
    proxy->setRegistry(real);
    EXPECT_EQ((ProxyCalls{"unsubscribe", "subscribe", "unsubscribe"}), real->calls);
}

} // namespace
