// The domain subscription: its own domain, filter and Qos around a wrapped
// type subscription, its checks, and its round trip through an archive.
#include <memory>
#include <string>

#include <boost/archive/archive_exception.hpp>
#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/UnregisteredTypeException.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/event/NullEventSubscriptionFilter.h"
#include "ZelGeneral/event/SystemDomainProvider.h"
#include "ZelGeneral/event/detail/DomainEventSubscription.h"
#include "ZelGeneral/event/detail/SerializableMultiEventSubscription.h"
#include "event/ArchiveBytes.h"
#include "event/TestEvents.h"
#include "event/detail/ExportedTestEvents.h"

using namespace eventtest;
using zel::events::IEventSubscription;
using zel::events::NullEventSubscriptionFilter;
using zel::events::Qos;
using zel::events::detail::DomainEventSubscription;
using zel::events::detail::SerializableMultiEventSubscription;

namespace {

using SubscriptionPtr = std::unique_ptr<IEventSubscription>;

class DomainEventSubscriptionTest : public ::testing::Test {
protected:
    DomainEventSubscriptionTest() { types->addEventType<ExA>(); }

    // The const holds for the pointer only, so the fixture's constructor can still add a type to
    // the object behind it. Tests keep this pointer to compare the wrapped subscription with the
    // one built around it.
    const boost::shared_ptr<SerializableMultiEventSubscription> types =
        boost::make_shared<SerializableMultiEventSubscription>();
};

} // namespace

TEST_F(DomainEventSubscriptionTest, KeepsItsOwnDomainFilterAndQos)
{
    // The four parts differ from the wrapped subscription's own state, so the checks below can
    // tell which object an answer came from.
    DomainEventSubscription subscription(types, zel::events::machineDomain(), zel::events::nullFilter(), Qos(3, 2));

    // The event is put in the Global domain while the subscription is for Machine. It still
    // matches, because matches() asks the wrapped subscription about the type and leaves the
    // domain out.
    ExA inOtherDomain;
    inOtherDomain.setDomain(zel::events::globalDomain());
    EXPECT_TRUE(subscription.matches(inOtherDomain));
    EXPECT_FALSE(subscription.matches(ExB()));

    EXPECT_EQ(zel::events::machineDomain().get(), subscription.getDomain().get());
    EXPECT_EQ(zel::events::nullFilter().get(), subscription.getFilter().get());
    EXPECT_EQ(Qos(3, 2), subscription.getQos());
    // Wrapping must not write the new domain into the wrapped subscription, which other owners may
    // share.
    EXPECT_EQ(zel::events::nullDomain().get(), types->getDomain().get());

    // The Qos flag belongs to the outer subscription and is not passed on to the wrapped one.
    subscription.setQosEnabled(true);
    EXPECT_TRUE(subscription.isQosEnabled());
    EXPECT_FALSE(types->isQosEnabled());
}

TEST_F(DomainEventSubscriptionTest, RefusesAMissingSubscriptionOrFilter)
{
    // Each case leaves out one argument and keeps the others valid, so the name in the failure
    // shows which check fired.
    EXPECT_EQ("spEventSubscriptionFilter", failuretest::thrownVariable([&] {
                  DomainEventSubscription(types, zel::events::machineDomain(), nullptr, Qos());
              }));
    EXPECT_EQ("spEventSubscription", failuretest::thrownVariable([&] {
                  DomainEventSubscription(nullptr, zel::events::machineDomain(), zel::events::nullFilter(), Qos());
              }));
}

TEST_F(DomainEventSubscriptionTest, TravelsWithDomainFilterQosAndKeys)
{
    DomainEventSubscription subscription(types, zel::events::machineDomain(), zel::events::nullFilter(), Qos(3, 2));
    subscription.setQosEnabled(true);
    // Saving through the base interface makes the archive record which class was written. The
    // export key searched for next is what lets the reader create that class again.
    const std::string data = savedThrough<IEventSubscription>(subscription);
    EXPECT_NE(std::string::npos, data.find(text("{9f7f2970-1686-4e11-9e74-b0353b9c5025}")));

    const std::unique_ptr<IEventSubscription> back = loadedThrough<SubscriptionPtr>(data);
    const auto* read = dynamic_cast<const DomainEventSubscription*>(back.get());
    // The checks for null are fatal here because the following lines dereference the result.
    ASSERT_NE(nullptr, read);
    ASSERT_TRUE(read->getDomain());
    EXPECT_EQ("Machine", read->getDomain()->getName());
    // The domain is compared by value as well as by name, since this check does not require the
    // reader to return the same domain object.
    EXPECT_TRUE(*zel::events::machineDomain() == *read->getDomain());
    EXPECT_NE(nullptr, dynamic_cast<const NullEventSubscriptionFilter*>(read->getFilter().get()));
    EXPECT_EQ(Qos(3, 2), read->getQos());
    // The flag was set before saving and is off after reading, so it is state of the running
    // process and not of the record.
    EXPECT_FALSE(read->isQosEnabled());
    const auto* wrapped = dynamic_cast<const SerializableMultiEventSubscription*>(read->getEventSubscription().get());
    ASSERT_NE(nullptr, wrapped);
    // Equal keys show that the wrapped subscription travelled along with the outer one, and the
    // match after it shows that they were resolved to types again.
    EXPECT_EQ(types->getKeys(), wrapped->getKeys());
    EXPECT_TRUE(back->matches(ExA()));
}

TEST_F(DomainEventSubscriptionTest, ReadingFailsWhenTheWrappedTypesAreUnknown)
{
    DomainEventSubscription subscription(types, zel::events::globalDomain(), zel::events::nullFilter(), Qos());
    std::string data = savedThrough<IEventSubscription>(subscription);
    // The position must be known before the bytes are changed, since replace() with npos would
    // throw out_of_range and hide the real cause.
    const std::size_t at = data.find(text(kKeyA));
    ASSERT_NE(std::string::npos, at);
    // Both keys have ten characters, so the swap moves no later byte and any stored length stays
    // right. The only wrapped type becomes unknown, and the refusal of the inner subscription has
    // to reach the caller of the outer read.
    data.replace(at, text(kKeyA).size(), text(kUnknownKeyX));
    EXPECT_THROW(loadedThrough<SubscriptionPtr>(data), zel::exception::UnregisteredTypeException);
}

TEST_F(DomainEventSubscriptionTest, ReadingAnEmptySubscriptionIsRefused)
{
    // Without this check, a record read with no wrapped subscription would
    // crash the registry at its first match.
    DomainEventSubscription empty;
    // The default constructor gets past the checks that the other constructor makes, which is how
    // a subscription with nothing wrapped can be put in an archive at all.
    EXPECT_THROW(loadedThrough<SubscriptionPtr>(savedThrough<IEventSubscription>(empty)),
                 boost::archive::archive_exception);
}
