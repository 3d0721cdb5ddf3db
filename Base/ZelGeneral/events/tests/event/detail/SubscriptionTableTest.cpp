// The registry's subscription table: deliveries (once per dispatcher, the
// greatest Qos, wrapped for other nodes, the Local domain kept home), the
// exchange of subscriptions with the peers of each domain as nodes come
// and go, cancellations, and dispatchers that fail.
#include "ZelGeneral/event/detail/SubscriptionTable.h"

#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/event/NullEventDispatcher.h"
#include "ZelGeneral/event/SystemDomainProvider.h"
#include "ZelGeneral/event/detail/SubscriptionInfoEvent.h"
#include "ZelGeneral/quornet/service/ModuleAddress.h"
#include "event/TestEvents.h"
#include "event/detail/RegistryTestSupport.h"

namespace {

using namespace registrytest;
using eventtest::EvA;
using zel::events::Qos;
using zel::events::detail::CancelSubscriptionEvent;
using zel::events::detail::EventSubscriptionInfo;
using zel::events::detail::QosWrapperEvent;
using zel::events::detail::SubscriptionEvent;
using zel::events::detail::SubscriptionTable;
using zel::quornet::service::ModuleAddress;

// Records with this node's guid go to the table's local list, and those with another guid to the
// remote one.
constexpr std::uint8_t kOwn = 1;
constexpr std::uint8_t kPeer = 9;

class SubscriptionTableTest : public ::testing::Test {
protected:
    using InfoPtr = boost::shared_ptr<EventSubscriptionInfo>;

    // Lists one address, number 2, as belonging to this machine. The node at 2 is therefore a peer
    // of the Machine domain, while the node at 40 shares only the Global domain.
    static boost::shared_ptr<const SubscriptionTable::Addresses> machine()
    {
        return boost::make_shared<SubscriptionTable::Addresses>(SubscriptionTable::Addresses{ModuleAddress::create(2)});
    }

    InfoPtr record(std::uint8_t node, const boost::shared_ptr<TestSubscription>& sub,
                   const boost::shared_ptr<zel::events::IEventDispatcher>& receiver)
    {
        return boost::make_shared<EventSubscriptionInfo>(guid(node), sub, receiver);
    }
    // Returns the record so that a test can add it again or cancel it later.
    InfoPtr add(const InfoPtr& info)
    {
        table.addSubscription(SubscriptionEvent(info));
        return info;
    }
    void cancel(const InfoPtr& subscribed)
    {
        // As the registry cancels: its null dispatcher in the record.
        table.cancelSubscription(CancelSubscriptionEvent(boost::make_shared<EventSubscriptionInfo>(
            subscribed->getNodeGuid(), subscribed->getSubscription(),
            boost::make_shared<zel::events::detail::NullEventDispatcher>())));
    }
    // Gives each caller its own event, since publishing may write to the event's metadata.
    static EventPtr eventIn(const boost::intrusive_ptr<zel::events::Domain>& domain)
    {
        EventPtr event(new EvA());
        event->setDomain(domain);
        return event;
    }
    // The classes of the events a peer received, with their records' domains.
    static std::vector<std::string> received(RecordingDispatcher& peer)
    {
        std::vector<std::string> out;
        for (const EventPtr& event : peer.events()) {
            const auto* info = dynamic_cast<const zel::events::detail::SubscriptionInfoEvent*>(event.get());
            // A cancellation is marked by a prefix, and an event that carries no record shows as a
            // question mark, so an unexpected event fails the comparison instead of being skipped.
            out.push_back(std::string(dynamic_cast<const CancelSubscriptionEvent*>(event.get()) ? "cancel " : "")
                          + (info ? info->getSubscriptionInfo()->getSubscription()->getDomain()->getName() : "?"));
        }
        return out;
    }

    // Members are initialised in the order of their declaration, so the republisher must come
    // before the table that is built with it.
    boost::shared_ptr<RecordingRepublisher> republisher = boost::make_shared<RecordingRepublisher>();
    SubscriptionTable table{republisher, machine(), guid(kOwn)};
    boost::shared_ptr<RecordingDispatcher> receiver = boost::make_shared<RecordingDispatcher>();
    RecordingDispatcher onMachine;
    RecordingDispatcher elsewhere;
    // The nodes take the addresses of the two dispatchers, which are declared first and so outlive
    // them.
    TestNode onMachineNode{ModuleAddress::create(2), guid(2), &onMachine};
    TestNode elsewhereNode{ModuleAddress::create(40), guid(40), &elsewhere};
};

TEST_F(SubscriptionTableTest, OneDeliveryPerDispatcherWithTheGreatestQos)
{
    // The three Qos values are (1, 1), (1, 3) and (7, 2), and the greatest is (1, 3). A lower
    // first number wins, so 7 loses to 1, and between equal first numbers the higher second one
    // wins, so 3 beats 1.
    add(record(kPeer, subscription({typeid(EvA)}, zel::events::nullDomain(), {1, 1}), receiver));
    add(record(kPeer, subscription({typeid(EvA)}, zel::events::nullDomain(), {1, 3}), receiver));
    add(record(kPeer, subscription({typeid(EvA)}, zel::events::nullDomain(), {7, 2}), receiver));
    const boost::shared_ptr<RecordingDispatcher> local = boost::make_shared<RecordingDispatcher>();
    // Two subscriptions with one dispatcher on this node, which must also lead to a single
    // delivery.
    add(record(kOwn, subscription({typeid(EvA)}, zel::events::nullDomain()), local));
    add(record(kOwn, subscription({typeid(EvA)}, zel::events::nullDomain()), local));

    const EventPtr event(new EvA());
    table.publish(event);
    ASSERT_EQ(1u, receiver->events().size());
    const auto* wrapper = dynamic_cast<const QosWrapperEvent*>(receiver->events()[0].get());
    ASSERT_NE(nullptr, wrapper) << "a dispatcher of another node gets the event wrapped";
    // The wrapper points to the published event itself and carries the Qos in its own metadata, so
    // receivers with different Qos can share one event.
    EXPECT_EQ(event, wrapper->getWrapped());
    EXPECT_EQ(Qos(1, 3), wrapper->getMetaData().get<zel::events::QosEntry>(zel::events::QosKey));
    EXPECT_EQ((std::vector<EventPtr>{event}), local->events()) << "an own dispatcher gets the event itself";
    // The republisher is handed the event once, however many subscriptions matched it.
    EXPECT_EQ((std::vector<EventPtr>{event}), republisher->published);
}

TEST_F(SubscriptionTableTest, LocalEventsStayHomeAndOthersCarryTheNodesNetGuid)
{
    add(record(kPeer, subscription({typeid(EvA)}, zel::events::nullDomain()), receiver));
    const boost::shared_ptr<RecordingDispatcher> local = boost::make_shared<RecordingDispatcher>();
    add(record(kOwn, subscription({typeid(EvA)}, zel::events::nullDomain()), local));

    const EventPtr home = eventIn(zel::events::localDomain());
    // The remote subscription has no domain of its own and would match by type. The event's Local
    // domain alone keeps it from the peer.
    table.publish(home);
    EXPECT_TRUE(receiver->events().empty());
    EXPECT_EQ(1u, local->events().size());
    // An event that does not leave the node is not stamped with the node's guid.
    EXPECT_FALSE(home->getMetaData().contains<zel::events::NetGuidEntry>(zel::events::NetGuidKey));

    const EventPtr out = eventIn(zel::events::nullDomain());
    // The event starts with the guid of another node, to show that publishing replaces an existing
    // entry and does not only fill in a missing one.
    out->getMetaData().set<zel::events::NetGuidEntry>(zel::events::NetGuidKey, guid(77));
    table.publish(out);
    EXPECT_EQ(1u, receiver->events().size());
    EXPECT_EQ(guid(kOwn), out->getMetaData().get<zel::events::NetGuidEntry>(zel::events::NetGuidKey));
}

TEST_F(SubscriptionTableTest, PeersHearOfTheSubscriptionsOfTheirDomain)
{
    // These subscriptions exist before any peer is known, so the peers must be told of them when
    // they become available.
    add(record(kOwn, subscription({typeid(EvA)}, zel::events::globalDomain()), receiver));
    add(record(kOwn, subscription({typeid(EvA)}, zel::events::machineDomain()), receiver));
    add(record(kOwn, subscription({typeid(EvA)}, zel::events::localDomain()), receiver));
    table.nodeAvailable(elsewhereNode);
    table.nodeAvailable(onMachineNode);
    // The node at address 40 is not on this machine and hears only of the Global subscription.
    // Neither peer hears of the Local one.
    EXPECT_EQ((std::vector<std::string>{"Global"}), received(elsewhere));
    EXPECT_EQ((std::vector<std::string>{"Global", "Machine"}), received(onMachine));

    // Drops what was sent on arrival, so the lists below hold only what is announced to peers
    // already known.
    elsewhere.clear();
    onMachine.clear();
    const InfoPtr global = add(record(kOwn, subscription({typeid(EvA)}, zel::events::globalDomain()), receiver));
    add(record(kOwn, subscription({typeid(EvA)}, zel::events::machineDomain()), receiver));
    // A subscription without a domain is not announced, and it appears in neither list below.
    add(record(kOwn, subscription({typeid(EvA)}, zel::events::nullDomain()), receiver));
    // The cancellation goes to the same peers that heard of the subscription, here both of them.
    cancel(global);
    EXPECT_EQ((std::vector<std::string>{"Global", "cancel Global"}), received(elsewhere));
    EXPECT_EQ((std::vector<std::string>{"Global", "Machine", "cancel Global"}), received(onMachine));
}

TEST_F(SubscriptionTableTest, NodeThatWentAwayLeavesNoRecordAndHearsNothingMore)
{
    table.nodeAvailable(elsewhereNode);
    add(record(40, subscription({typeid(EvA)}, zel::events::globalDomain()), receiver));
    // Node 41 has a record but never became available. Its record must survive when node 40
    // leaves, which is why one is left below.
    add(record(41, subscription({typeid(EvA)}, zel::events::globalDomain()), receiver));
    table.nodeUnavailable(elsewhereNode);
    EXPECT_EQ(1u, table.getRemoteInfos().getAll().size());

    add(record(kOwn, subscription({typeid(EvA)}, zel::events::globalDomain()), receiver));
    // No own subscription existed while the node was available, so a single event here would mean
    // that it is still treated as a peer.
    EXPECT_TRUE(elsewhere.events().empty());
}

TEST_F(SubscriptionTableTest, RecordsAreListedOncePerObjectAndCancelledTogether)
{
    const boost::shared_ptr<TestSubscription> sub = subscription({typeid(EvA)}, zel::events::globalDomain());
    table.nodeAvailable(elsewhereNode);
    const InfoPtr first = add(record(kOwn, sub, receiver));
    // The same record object a second time is ignored: it is not listed, announced or republished
    // again.
    add(first);
    // An equal record in a new object does count, which brings each of the three totals below to
    // 2.
    add(record(kOwn, sub, receiver));
    EXPECT_EQ(2u, table.getLocalInfos().getAll().size());
    EXPECT_EQ(2u, elsewhere.events().size());
    EXPECT_EQ(2u, republisher->republished.size());

    // From a peer, every record read is a new object.
    const boost::shared_ptr<TestSubscription> remote = subscription({typeid(EvA)}, zel::events::globalDomain());
    const InfoPtr fromPeer = add(record(kPeer, remote, receiver));
    add(record(kPeer, remote, receiver));
    EXPECT_EQ(2u, table.getRemoteInfos().getAll().size());
    // Adding a record from another node turns on the Qos flag of its subscription, a flag that
    // does not have to arrive with it.
    EXPECT_TRUE(remote->isQosEnabled());

    // One cancellation removes both equal records. It carries a null dispatcher, and this works
    // because equality of records leaves the dispatcher out.
    cancel(first);
    cancel(fromPeer);
    EXPECT_TRUE(table.getLocalInfos().getAll().empty());
    EXPECT_TRUE(table.getRemoteInfos().getAll().empty());
    table.publish(EventPtr(new EvA()));
    EXPECT_TRUE(receiver->events().empty());
}

TEST_F(SubscriptionTableTest, FailingDispatcherDoesNotKeepTheEventFromTheOthers)
{
    // Collects the checks that fail during the test, so that the errors caught by the table can be
    // counted.
    FailedChecks checks;
    add(record(kOwn, subscription({typeid(EvA)}, zel::events::nullDomain()),
               boost::make_shared<ThrowingDispatcher>()));
    // The working dispatcher stands between two that throw, so it has a failing one before it
    // whichever way the table goes through the list.
    add(record(kOwn, subscription({typeid(EvA)}, zel::events::nullDomain()), receiver));
    add(record(kOwn, subscription({typeid(EvA)}, zel::events::nullDomain()),
               boost::make_shared<ThrowingDispatcher>()));
    table.publish(EventPtr(new EvA()));
    EXPECT_EQ(1u, receiver->events().size());
    EXPECT_EQ(1u, republisher->published.size());
    // Each failing dispatcher is reported on its own, and publish() returns normally.
    EXPECT_EQ(2u, checks.count());
    EXPECT_TRUE(checks.contains("receiver gone"));
}

TEST_F(SubscriptionTableTest, SharedInstanceIsDeliveredUnwritten)
{
    add(record(kPeer, subscription({typeid(eventtest::EvSignal)}, zel::events::nullDomain()), receiver));
    // The prototype is one instance shared by its users. Publishing must not write this node's
    // guid into it, even though it goes to a dispatcher of another node.
    table.publish(eventtest::EvSignal::prototype());
    EXPECT_EQ(1u, receiver->events().size());
    EXPECT_FALSE(eventtest::EvSignal::prototype()->getMetaData().contains<zel::events::NetGuidEntry>(
        zel::events::NetGuidKey));
}

// An address whose kind no comparison knows.
class StrangeAddress : public zel::quornet::service::Address {
public:
    // Calls no method of the visitor, so code that finds out the kind of an address by visiting it
    // learns nothing.
    void accept(zel::quornet::service::IConstAddressVisitor& /*visitor*/) const override {}
    const std::string& toString() const override { return m_text; }

private:
    std::string m_text = "strange";
};

TEST_F(SubscriptionTableTest, NodeThatCannotBePlacedIsAPeerOfTheGlobalDomainOnly)
{
    FailedChecks checks;
    add(record(kOwn, subscription({typeid(EvA)}, zel::events::globalDomain()), receiver));
    add(record(kOwn, subscription({typeid(EvA)}, zel::events::machineDomain()), receiver));
    RecordingDispatcher strange;
    // Gives the node an address that cannot be compared with the machine's own.
    TestNode strangeNode(new StrangeAddress(), guid(50), &strange);
    table.nodeAvailable(strangeNode);
    // The node still counts as a peer of the Global domain, which needs no comparison of
    // addresses, and it is left out of Machine.
    EXPECT_EQ((std::vector<std::string>{"Global"}), received(strange));
    // The failed comparison is reported as a failed check and does not leave nodeAvailable() as an
    // exception, so the node is still registered.
    EXPECT_TRUE(checks.contains("Unsupported types"));
}

} // namespace
