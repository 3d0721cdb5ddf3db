// The delivery rule (domains, type, filter in this order), the checked
// accessors, and the named domains.
#include "ZelGeneral/event/detail/IEventSubscriptionAccessor.h"

#include <string>

#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/event/SystemDomainProvider.h"
#include "event/TestEvents.h"
#include "event/detail/RegistryTestSupport.h"

namespace {

using namespace registrytest;
using eventtest::EvA;
using eventtest::EvB;
using eventtest::EvOther;
using zel::events::Domain;
using zel::events::globalDomain;
using zel::events::localDomain;
using zel::events::machineDomain;
using zel::events::nullDomain;
using zel::events::detail::subscriptionAccepts;

EventPtr eventIn(const boost::intrusive_ptr<Domain>& domain)
{
    EventPtr event(new EvA());
    event->setDomain(domain);
    return event;
}

TEST(DeliveryRuleTest, DomainsOfEventAndSubscription)
{
    struct Case {
        const char* event;
        const char* subscription;
        bool delivered;
    };
    const Case cases[] = {
        {"Null", "Null", true},       {"Null", "Local", true},       {"Null", "Machine", true},
        {"Null", "Global", false},    {"Local", "Local", true},      {"Local", "Null", true},
        {"Local", "Machine", false},  {"Local", "Global", false},    {"Machine", "Machine", true},
        {"Machine", "Null", false},   {"Machine", "Local", false},   {"Machine", "Global", false},
        {"Global", "Global", true},   {"Global", "Null", false},     {"Global", "Machine", false},
        {"Global", "Local", false},
    };
    const auto named = [](const std::string& name) {
        return name == "Null" ? nullDomain() : name == "Local" ? localDomain() : name == "Machine" ? machineDomain()
                                                                                                  : globalDomain();
    };
    for (const Case& c : cases) {
        // Domains compare by value: an equal domain made elsewhere counts.
        const boost::intrusive_ptr<Domain> copy(new Domain(c.subscription));
        TestSubscription sub({typeid(EvA)}, copy);
        EXPECT_EQ(c.delivered, subscriptionAccepts(sub, eventIn(named(c.event))))
            << c.event << " -> " << c.subscription;
    }
}

TEST(DeliveryRuleTest, TypeIsTestedBeforeTheFilterAndTheFilterLast)
{
    const boost::shared_ptr<CountingFilter> refusing(new CountingFilter(false));
    TestSubscription refused({typeid(EvA)}, nullDomain(), zel::events::Qos(), refusing);
    EXPECT_FALSE(subscriptionAccepts(refused, EventPtr(new EvB())));
    EXPECT_EQ(1, refusing->asked());

    EXPECT_FALSE(subscriptionAccepts(refused, EventPtr(new EvOther())));
    EXPECT_EQ(1, refusing->asked()) << "the filter was asked about an event of another type";

    TestSubscription elsewhere({typeid(EvA)}, globalDomain(), zel::events::Qos(), refusing);
    EXPECT_FALSE(subscriptionAccepts(elsewhere, EventPtr(new EvA())));
    EXPECT_EQ(0, elsewhere.matchesCalls()) << "the type was tested for an event of another domain";

    const boost::shared_ptr<CountingFilter> accepting(new CountingFilter(true));
    TestSubscription accepted({typeid(EvA)}, nullDomain(), zel::events::Qos(), accepting);
    EXPECT_TRUE(subscriptionAccepts(accepted, EventPtr(new EvB())));
}

TEST(DeliveryRuleTest, CheckedAccessorsNameTheEmptyPointer)
{
    const boost::shared_ptr<zel::events::IEventSubscription> none;
    EXPECT_EQ("pSub", failuretest::thrownVariable([&] { zel::events::detail::getDomain(none); }));
    EXPECT_EQ("pSub", failuretest::thrownVariable([&] { zel::events::detail::getFilter(none); }));
    EXPECT_EQ("pSub", failuretest::thrownVariable([&] { zel::events::detail::getQos(none); }));
    EXPECT_EQ("pSub", failuretest::thrownVariable([&] { zel::events::detail::isQosEnabled(none); }));
    EXPECT_EQ("spSub", failuretest::thrownVariable([&] { zel::events::detail::setQosEnabled(none, true); }));

    const boost::shared_ptr<zel::events::IEventSubscription> sub = subscription({typeid(EvA)}, machineDomain(), {3, 2});
    zel::events::detail::setQosEnabled(sub, true);
    EXPECT_TRUE(zel::events::detail::isQosEnabled(sub));
    EXPECT_EQ(zel::events::Qos(3, 2), zel::events::detail::getQos(sub));
    EXPECT_EQ(machineDomain(), zel::events::detail::getDomain(sub));
}

TEST(DeliveryRuleTest, NamedDomainsAreSharedObjectsAndTheProviderMakesNewOnes)
{
    EXPECT_EQ(localDomain().get(), localDomain().get());
    EXPECT_EQ("Local", localDomain()->getName());
    EXPECT_EQ("Machine", machineDomain()->getName());
    EXPECT_EQ("Global", globalDomain()->getName());
    const boost::intrusive_ptr<Domain> made = zel::events::SystemDomainProvider::instance()->createDomain("Local");
    EXPECT_NE(localDomain().get(), made.get());
    EXPECT_EQ(*localDomain(), *made);
    EXPECT_EQ(zel::events::SystemDomainProvider::instance(), zel::events::SystemDomainProvider::instance());
}

} // namespace
