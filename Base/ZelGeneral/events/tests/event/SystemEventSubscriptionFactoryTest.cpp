// The subscription factory: the form of the type subscription by domain,
// the checks of create, and the one instance.
#include <stdexcept>
#include <string>

#include <boost/make_shared.hpp>
#include <boost/mpl/vector.hpp>

#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/event/MultiEventSubscription.h"
#include "ZelGeneral/event/NullEventSubscriptionFilter.h"
#include "ZelGeneral/event/SystemDomainProvider.h"
#include "ZelGeneral/event/SystemEventSubscriptionFactory.h"
#include "ZelGeneral/event/detail/DomainEventSubscription.h"
#include "event/TestEvents.h"
#include "event/detail/ExportedTestEvents.h"

using namespace eventtest;
using zel::events::Domain;
using zel::events::IEventSubscription;
using zel::events::MultiEventSubscription;
using zel::events::Qos;
using zel::events::SystemEventSubscriptionFactory;
using zel::events::detail::DomainEventSubscription;
using zel::events::detail::SerializableMultiEventSubscription;

namespace {

using Events = boost::mpl::vector<ExB, ExA>;

const DomainEventSubscription& asDomainSubscription(const boost::shared_ptr<IEventSubscription>& subscription)
{
    const auto* domainSubscription = dynamic_cast<const DomainEventSubscription*>(subscription.get());
    if (domainSubscription == nullptr) {
        throw std::logic_error("not a domain subscription");
    }
    return *domainSubscription;
}

std::string nameOfNullArgument(const boost::shared_ptr<IEventSubscription>& types,
                               const boost::intrusive_ptr<Domain>& domain,
                               const boost::shared_ptr<zel::events::IEventSubscriptionFilter>& filter)
{
    return failuretest::thrownVariable(
        [&] { SystemEventSubscriptionFactory::instance()->create(types, domain, filter, Qos()); });
}

} // namespace

TEST(SystemEventSubscriptionFactory, LocalSubscriptionsKeepTheCompileTimeForm)
{
    const auto subscription = SystemEventSubscriptionFactory::instance()->createSubscription<Events>(
        zel::events::localDomain(), zel::events::nullFilter(), Qos(4, 5));
    const DomainEventSubscription& made = asDomainSubscription(subscription);
    EXPECT_NE(nullptr, dynamic_cast<const MultiEventSubscription<Events>*>(made.getEventSubscription().get()));
    EXPECT_EQ(zel::events::localDomain().get(), made.getDomain().get());
    EXPECT_EQ(zel::events::nullFilter().get(), made.getFilter().get());
    EXPECT_EQ(Qos(4, 5), made.getQos());
    EXPECT_TRUE(subscription->matches(ExC()));
    EXPECT_FALSE(subscription->matches(EvOther()));
}

TEST(SystemEventSubscriptionFactory, OtherDomainsGetTheSerializableFormWithKeysInListOrder)
{
    const boost::intrusive_ptr<Domain> localByName =
        zel::events::SystemDomainProvider::instance()->createDomain("Local");
    for (const boost::intrusive_ptr<Domain>& domain :
         {zel::events::machineDomain(), zel::events::globalDomain(), localByName}) {
        const auto subscription = SystemEventSubscriptionFactory::instance()->createSubscription<Events>(
            domain, zel::events::nullFilter(), Qos());
        const DomainEventSubscription& made = asDomainSubscription(subscription);
        const auto* types = dynamic_cast<const SerializableMultiEventSubscription*>(made.getEventSubscription().get());
        ASSERT_NE(nullptr, types) << domain->getName();
        ASSERT_EQ(2u, types->getKeys().size());
        EXPECT_EQ(kKeyB, types->getKeys()[0]);
        EXPECT_EQ(kKeyA, types->getKeys()[1]);
        EXPECT_EQ(domain.get(), made.getDomain().get());
        EXPECT_TRUE(subscription->matches(ExA()));
    }
}

TEST(SystemEventSubscriptionFactory, CreateNamesTheMissingArgument)
{
    const boost::shared_ptr<IEventSubscription> types = boost::make_shared<SerializableMultiEventSubscription>();
    EXPECT_EQ("spEventSubscription",
              nameOfNullArgument(nullptr, zel::events::machineDomain(), zel::events::nullFilter()));
    EXPECT_EQ("spDomain", nameOfNullArgument(types, nullptr, zel::events::nullFilter()));
    EXPECT_EQ("spEventSubscriptionFilter", nameOfNullArgument(types, zel::events::machineDomain(), nullptr));
}

TEST(SystemEventSubscriptionFactory, OneInstance)
{
    ASSERT_NE(nullptr, SystemEventSubscriptionFactory::instance());
    EXPECT_EQ(SystemEventSubscriptionFactory::instance(), SystemEventSubscriptionFactory::instance());
}
