// Subscription records and dispatcher identities: what makes two of them
// the same, their checks, the process-wide factory, and their travel in the
// subscription events (shared records, refused malformed input).
#include "ZelGeneral/event/detail/EventSubscriptionInfo.h"

#include <string>

#include <boost/archive/archive_exception.hpp>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/event/NullEventDispatcher.h"
#include "ZelGeneral/event/SystemDomainProvider.h"
#include "ZelGeneral/event/detail/EventSubscriptionInfoFactory.h"
#include "ZelGeneral/event/detail/SubscriptionInfoEvent.h"
#include "ZelGeneral/event/QuorNodeEvent.h"
#include "ZelGeneral/event/detail/UniqueEventDispatcher.h"
#include "ZelGeneral/quornet/service/NetGuidFactory.h"
#include "event/ArchiveBytes.h"
#include "event/TestEvents.h"
#include "event/detail/RegistryTestSupport.h"

namespace {

using namespace registrytest;
using eventtest::EvA;
using zel::events::IEventDispatcher;
using zel::events::IEventSubscription;
using zel::events::detail::CancelSubscriptionEvent;
using zel::events::detail::EventSubscriptionInfo;
using zel::events::detail::SubscriptionEvent;
using zel::events::detail::SubscriptionInfoEvent;
using zel::events::detail::UniqueEventDispatcher;
using zel::serialization::IInputArchive;
using zel::serialization::IOutputArchive;

// Each call makes a new object, so the results of two calls count as different dispatchers.
boost::shared_ptr<IEventDispatcher> nullDispatcher()
{
    return boost::make_shared<zel::events::detail::NullEventDispatcher>();
}

// Each call makes a new subscription with equal content. Tests that need one subscription in
// several records must therefore call this once and keep the result.
boost::shared_ptr<IEventSubscription> anySubscription()
{
    return subscription({typeid(EvA)}, zel::events::globalDomain(), {2, 5});
}

TEST(SubscriptionRecordTest, DispatcherIdentityIsTheNodeAndTheObject)
{
    const boost::shared_ptr<IEventDispatcher> a = nullDispatcher();
    const boost::shared_ptr<IEventDispatcher> b = nullDispatcher();
    // Both parts have to agree. The two checks after this one change the dispatcher and the node
    // in turn, and either change alone makes another identity.
    EXPECT_EQ(UniqueEventDispatcher(a, guid(1)), UniqueEventDispatcher(a, guid(1)));
    EXPECT_NE(UniqueEventDispatcher(a, guid(1)), UniqueEventDispatcher(b, guid(1)));
    EXPECT_NE(UniqueEventDispatcher(a, guid(1)), UniqueEventDispatcher(a, guid(2)));
    EXPECT_EQ(a, UniqueEventDispatcher(a, guid(1)).getDispatcher());

    EXPECT_EQ("spEventDispatcher", failuretest::thrownVariable(
                                       [&] { UniqueEventDispatcher(boost::shared_ptr<IEventDispatcher>(), guid(1)); }));
}

TEST(SubscriptionRecordTest, DispatcherIdentityReadBackIsTheSameIdentity)
{
    const UniqueEventDispatcher written(nullDispatcher(), guid(7));
    const std::string data = eventtest::write([&](IOutputArchive& ar) { ar << written; });
    // The target starts with another node and another dispatcher, so equality after the read shows
    // that the old values were replaced and not merely left alone.
    UniqueEventDispatcher read(nullDispatcher(), guid(9));
    eventtest::read(data, [&](IInputArchive& ar) { ar >> read; });
    EXPECT_EQ(written, read);
    // Equal identities must have equal hashes, or a lookup in a hashed container would miss an
    // identity that came through an archive.
    EXPECT_EQ(written.getHash(), read.getHash());
    EXPECT_NE(nullptr, dynamic_cast<zel::events::detail::NullEventDispatcher*>(read.getDispatcher().get()));
}

TEST(SubscriptionRecordTest, RecordsOfOneSubscriptionAreTheSameWhateverTheirDispatchers)
{
    const boost::shared_ptr<IEventSubscription> sub = anySubscription();
    const EventSubscriptionInfo subscribed(guid(3), sub, nullDispatcher());
    const EventSubscriptionInfo cancelled(guid(3), sub, nullDispatcher());
    // Node and subscription decide whether two records are the same, and the dispatcher is left
    // out. This is what lets a cancellation name a subscription without holding its receiver.
    EXPECT_TRUE(subscribed == cancelled);
    EXPECT_NE(subscribed.getDispatcher(), cancelled.getDispatcher());
    EXPECT_FALSE(subscribed == EventSubscriptionInfo(guid(4), sub, nullDispatcher()));
    // The second subscription has the same types, domain and Qos but is another object, and that
    // is enough to make another record.
    EXPECT_FALSE(subscribed == EventSubscriptionInfo(guid(3), anySubscription(), nullDispatcher()));
}

TEST(SubscriptionRecordTest, RecordChecksItsArguments)
{
    // Returns the text of the assertion failure. The cases below search it for a fragment only, so
    // the rest of the wording may change.
    const auto failure = [](auto make) { return failuretest::thrownText<zel::assert::AssertionFailure>(make); };
    // A nil guid names no node, so the record refuses it. The other two cases pass a valid guid
    // and reach the checks of the pointers.
    const boost::uuids::uuid nil = boost::uuids::uuid();
    EXPECT_NE(std::string::npos, failure([&] { EventSubscriptionInfo(nil, anySubscription(), nullDispatcher()); })
                                     .find("'nodeGuid' must not be equal to"));
    EXPECT_NE(std::string::npos,
              failure([&] { EventSubscriptionInfo(guid(1), nullptr, nullDispatcher()); }).find("spEventSubscription"));
    EXPECT_NE(std::string::npos,
              failure([&] { EventSubscriptionInfo(guid(1), anySubscription(), nullptr); }).find("spEventDispatcher"));
}

TEST(SubscriptionRecordTest, FactoryMakesRecordsOfThisNode)
{
    // The factory is given no guid and fills in that of the local node, so its records always
    // count as this node's own.
    const boost::shared_ptr<EventSubscriptionInfo> info =
        zel::events::detail::createEventSubscriptionInfo(anySubscription(), nullDispatcher());
    EXPECT_EQ(zel::quornet::service::getLocalNodeGuid(), info->getNodeGuid());
}

TEST(SubscriptionRecordTest, EventsReadFromOneArchiveShareTheirRecord)
{
    const boost::shared_ptr<EventSubscriptionInfo> info =
        boost::make_shared<EventSubscriptionInfo>(guid(5), anySubscription(), nullDispatcher());
    // Both events hold the same record object, which is the sharing that has to survive the
    // archive.
    const Event* subscribe = new SubscriptionEvent(info);
    const Event* cancel = new CancelSubscriptionEvent(info);
    // The cast removes a const that only the local pointer added, since the event itself was
    // created non-const. The owner keeps the event alive until the test ends.
    const EventPtr keepSubscribe(const_cast<Event*>(subscribe));
    const EventPtr keepCancel(const_cast<Event*>(cancel));
    // Both events go into one archive, because the tracking that recognises a shared record works
    // only within a single archive.
    const std::string data = eventtest::write([&](IOutputArchive& ar) { ar << subscribe << cancel; });

    Event* first = nullptr;
    Event* second = nullptr;
    eventtest::read(data, [&](IInputArchive& ar) { ar >> first >> second; });
    // The raw results get owners before the first fatal check, so a failed ASSERT does not leak
    // them.
    const EventPtr keepFirst(first);
    const EventPtr keepSecond(second);
    const auto* readSubscribe = dynamic_cast<SubscriptionEvent*>(first);
    const auto* readCancel = dynamic_cast<CancelSubscriptionEvent*>(second);
    ASSERT_NE(nullptr, readSubscribe);
    ASSERT_NE(nullptr, readCancel);
    const boost::shared_ptr<EventSubscriptionInfo> readInfo = readSubscribe->getSubscriptionInfo();
    // This compares pointers: the two events read must hold one record object, not two equal ones.
    EXPECT_EQ(readInfo, readCancel->getSubscriptionInfo());
    // What == compares comes through the archive too, so a record that was read can still be
    // matched with the one written.
    EXPECT_TRUE(*readInfo == *info);
    EXPECT_EQ(info->getDispatcher(), readInfo->getDispatcher());
    // The record hands out the interface, and the cast shows that the subscription came back as
    // its own class with the Qos and domain given by anySubscription.
    const auto* readSub = dynamic_cast<TestSubscription*>(readInfo->getSubscription().get());
    ASSERT_NE(nullptr, readSub);
    EXPECT_EQ(zel::events::Qos(2, 5), readSub->getQos());
    EXPECT_EQ("Global", readSub->getDomain()->getName());
}

TEST(SubscriptionRecordTest, MalformedSubscriptionEventsAreRefused)
{
    // A default-constructed event has no record.
    const Event* empty = new SubscriptionEvent();
    const EventPtr keepEmpty(const_cast<Event*>(empty));
    // Writing an event without a record succeeds, and it is the reader that refuses it.
    const std::string noRecord = eventtest::write([&](IOutputArchive& ar) { ar << empty; });
    Event* read = nullptr;
    EXPECT_THROW(eventtest::read(noRecord, [&](IInputArchive& ar) { ar >> read; }), boost::archive::archive_exception);

    // A whole event cut short anywhere.
    const boost::shared_ptr<EventSubscriptionInfo> info =
        boost::make_shared<EventSubscriptionInfo>(guid(5), anySubscription(), nullDispatcher());
    const Event* whole = new SubscriptionEvent(info);
    const EventPtr keepWhole(const_cast<Event*>(whole));
    const std::string data = eventtest::write([&](IOutputArchive& ar) { ar << whole; });
    // Tries prefixes of 0, 7, 14 and so on bytes. The full length is left out by the condition,
    // because complete data is read without an error.
    for (std::size_t length = 0; length < data.size(); length += 7) {
        Event* partial = nullptr;
        // The place of the cut decides which step of reading fails, so any exception will do. The
        // length is printed to show which prefix was accepted by mistake.
        EXPECT_ANY_THROW(eventtest::read(data.substr(0, length), [&](IInputArchive& ar) { ar >> partial; }))
            << length;
    }
}

TEST(SubscriptionRecordTest, NodeAvailabilityEventsFormOneFamily)
{
    using zel::quornet::node::EvQuorNodeAvailable;
    using zel::quornet::node::EvQuorNodeUnavailable;
    using zel::quornet::node::QuorNodeEvent;
    const EvQuorNodeAvailable available(nullptr, 3);
    const EvQuorNodeUnavailable unavailable(nullptr);
    // The distance counts the steps up to the given class: EvQuorNodeUnavailable to QuorNodeEvent
    // is 1, and on to Event is 2. A class that is not an ancestor, such as the sibling below,
    // gives -1.
    EXPECT_EQ(2, unavailable.inheritanceDistance(typeid(Event)));
    EXPECT_EQ(1, unavailable.inheritanceDistance(typeid(QuorNodeEvent)));
    EXPECT_EQ(-1, unavailable.inheritanceDistance(typeid(EvQuorNodeAvailable)));
    // The cast is unchecked and relies on clone() returning the same class as the original. The
    // flag of 3 shows that the derived part was copied as well.
    EXPECT_EQ(3, static_cast<const EvQuorNodeAvailable&>(*available.clone()).getFlag());

    // This visitor knows only the common base class, so a visit to either event has to find its
    // way up from the derived class.
    struct NodeVisitor : zel::behavior::Visitor<const QuorNodeEvent, void> {
        int visits = 0;
        void visit(const QuorNodeEvent&) override { ++visits; }
    } nodes;
    struct AvailableVisitor : zel::behavior::Visitor<const EvQuorNodeAvailable, void> {
        int visits = 0;
        void visit(const EvQuorNodeAvailable&) override { ++visits; }
    } availables;
    available.acceptConst(nodes);
    unavailable.acceptConst(nodes);
    available.acceptConst(availables);
    // The visitor has no case for this event or for its ancestors. The call does nothing and
    // throws nothing, so the count stays at 1.
    unavailable.acceptConst(availables);
    EXPECT_EQ(2, nodes.visits);
    EXPECT_EQ(1, availables.visits);
}

} // namespace
