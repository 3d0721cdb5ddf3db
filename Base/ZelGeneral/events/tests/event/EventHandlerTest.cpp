// The handler, filter and subscription templates over lists of event
// classes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <boost/mpl/vector.hpp>

#include "ZelGeneral/event/EventFilter.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/event/MultiEventSubscription.h"
#include "ZelGeneral/event/NullEventSubscriptionFilter.h"
#include "ZelGeneral/event/SingleEventHandler.h"
#include "ZelGeneral/event/SingleInheritanceException.h"
#include "event/TestEvents.h"

using namespace eventtest;

namespace {

// The two overloads append to one list, so a test can check which of them ran and in what order.
class AbHandler : public zel::events::EventHandler<boost::mpl::vector<EvA, EvB>> {
public:
    void handle(const EvA& /*event*/) override { calls.push_back("A"); }
    // typeid on a reference to a polymorphic object gives its dynamic class, so an EvD that
    // arrives here as an EvB is recorded as "B:" plus the name of EvD. The record thus shows both
    // the overload chosen and the event passed.
    void handle(const EvB& event) override { calls.push_back(std::string("B:") + typeid(event).name()); }

    std::vector<std::string> calls;
};

class BHandler : public zel::events::SingleEventHandler<EvB> {
public:
    void handle(const EvB& /*event*/) override { ++count; }
    int count = 0;
};

// Thirty classes in one list, the numbered form.
template <int N>
class EvNumbered : public Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvNumbered, Event)
    EvNumbered() : Event(2, N) {}
};

// NumberedHandler<30> derives from NumberedHandler<29> and so on down to 0, each level overriding
// the handle of one class. The using declaration is needed because a handle declared at one level
// would otherwise hide those of the levels below it.
template <int N>
class NumberedHandler : public NumberedHandler<N - 1> {
public:
    using NumberedHandler<N - 1>::handle;
    // The base depends on N, so lastId is found only through this->. EvNumbered<N> passes N as its
    // id, which lets lastId tell which class was handled.
    void handle(const EvNumbered<N>& event) override { this->lastId = event.getId(); }
};

using Thirty = boost::mpl::vector30<EvNumbered<1>, EvNumbered<2>, EvNumbered<3>, EvNumbered<4>, EvNumbered<5>,
                                    EvNumbered<6>, EvNumbered<7>, EvNumbered<8>, EvNumbered<9>, EvNumbered<10>,
                                    EvNumbered<11>, EvNumbered<12>, EvNumbered<13>, EvNumbered<14>, EvNumbered<15>,
                                    EvNumbered<16>, EvNumbered<17>, EvNumbered<18>, EvNumbered<19>, EvNumbered<20>,
                                    EvNumbered<21>, EvNumbered<22>, EvNumbered<23>, EvNumbered<24>, EvNumbered<25>,
                                    EvNumbered<26>, EvNumbered<27>, EvNumbered<28>, EvNumbered<29>, EvNumbered<30>>;

// Ends the recursion. The chain meets the real handler template here, and all levels above write
// to this one lastId.
template <>
class NumberedHandler<0> : public zel::events::EventHandler<Thirty> {
public:
    using zel::events::EventHandler<Thirty>::handle;
    std::int32_t lastId = 0;
};

} // namespace

TEST(EventHandler, RunsTheHandlerOfTheExactClassOrTheNearestListedAncestor)
{
    AbHandler handler;
    // Calls go through the interface because handle on an AbHandler would resolve to the void
    // overloads above at compile time, leaving no result to test.
    zel::events::IEventHandler& asHandler = handler;
    EXPECT_TRUE(asHandler.handle(EvA()));
    // EvD is not in the list. It descends from both EvA and EvB, and the nearer one, EvB, must
    // win.
    EXPECT_TRUE(asHandler.handle(EvD()));
    EXPECT_TRUE(asHandler.handle(EvD())) << "the remembered resolution";
    EXPECT_FALSE(asHandler.handle(EvOther()));
    // Matching goes from a class up to its ancestors: the base of the listed classes is not itself
    // handled.
    EXPECT_FALSE(asHandler.handle(Event(2, 0)));
    // This is an error, not an unhandled event, and no overload may run for it: the list checked
    // below gains no entry.
    EXPECT_THROW(asHandler.handle(EvForgetful()), zel::events::SingleInheritanceException);
    // The text of name() depends on the implementation, so the expected value is built the same
    // way as the recorded one.
    const std::string d = std::string("B:") + typeid(EvD).name();
    EXPECT_EQ((std::vector<std::string>{"A", d, d}), handler.calls);
}

TEST(EventHandler, ListsOfThirtyClasses)
{
    NumberedHandler<30> handler;
    zel::events::IEventHandler& asHandler = handler;
    // The first and the last class of the list are tried. Since lastId goes from 1 to 30, two
    // different overrides must have run.
    EXPECT_TRUE(asHandler.handle(EvNumbered<1>()));
    EXPECT_EQ(1, handler.lastId);
    EXPECT_TRUE(asHandler.handle(EvNumbered<30>()));
    EXPECT_EQ(30, handler.lastId);
    EXPECT_FALSE(asHandler.handle(EvA()));
}

TEST(SingleEventHandler, HandlesTheClassAndItsDescendantsOnly)
{
    BHandler handler;
    zel::events::IEventHandler& asHandler = handler;
    EXPECT_TRUE(asHandler.handle(EvB()));
    EXPECT_TRUE(asHandler.handle(EvD()));
    EXPECT_FALSE(asHandler.handle(EvA()));
    EXPECT_FALSE(asHandler.handle(EvOther()));
    // EvB and EvD were counted; the two refused events left the count alone.
    EXPECT_EQ(2, handler.count);
}

TEST(EventFilter, AcceptsListedClassesAndTheirDescendants)
{
    zel::events::EventFilter<boost::mpl::vector<EvA>> filter;
    EXPECT_TRUE(filter.accepts(EvA()));
    EXPECT_TRUE(filter.accepts(EvD()));
    EXPECT_FALSE(filter.accepts(Event(2, 0)));
    EXPECT_FALSE(filter.accepts(EvOther()));
    EXPECT_FALSE(filter.accepts(EvOther())) << "remembered as refused";
}

TEST(MultiEventSubscription, MatchesItsListAndKeepsTheSharedDefaults)
{
    zel::events::MultiEventSubscription<boost::mpl::vector<EvB, EvOther>> subscription;
    // Its list differs, so this is another instantiation of the template. The comparisons below
    // show that the defaults are shared across instantiations too.
    zel::events::MultiEventSubscription<boost::mpl::vector<EvA>> another;
    EXPECT_TRUE(subscription.matches(EvC()));
    EXPECT_TRUE(subscription.matches(EvOther()));
    EXPECT_FALSE(subscription.matches(EvA()));

    EXPECT_FALSE(subscription.isQosEnabled());
    // The flag belongs to one subscription: setting it here must not show in the other.
    subscription.setQosEnabled(true);
    EXPECT_TRUE(subscription.isQosEnabled());
    EXPECT_FALSE(another.isQosEnabled());

    EXPECT_EQ(zel::events::nullFilter().get(), subscription.getFilter().get());
    // Addresses of the returned references are compared, not the pointers they hold: both
    // subscriptions hand out the very same pointer object.
    EXPECT_EQ(&subscription.getFilter(), &another.getFilter());
    EXPECT_EQ(zel::events::nullDomain().get(), subscription.getDomain().get());
    EXPECT_EQ("Null", subscription.getDomain()->getName());
    EXPECT_EQ(&subscription.getQos(), &another.getQos());
    EXPECT_EQ(zel::events::Qos(1, 1), subscription.getQos());
}
