// The event base: construction, copies and clones, reference counting,
// visitors, descriptions and the shared instance of data-less events.
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/BoostMemoryPool.h"
#include "ZelBasic/UnknownVisitorException.h"
#include "ZelGeneral/event/EventMetaData.h"
#include "ZelGeneral/event/Visitable.h"
#include "ZelGeneral/event/detail/NullEvent.h"
#include "event/TestEvents.h"

using namespace eventtest;
using zel::behavior::Visitor;
using zel::events::Domain;
using zel::events::Qos;
using zel::events::QosEntry;
using zel::events::QosKey;

namespace {

// Implements the const Event visitor alone. It records the type name the event reports, so the
// list shows which object arrived although the parameter is the base class.
class EventOnlyVisitor : public Visitor<const Event, void> {
public:
    void visit(const Event& event) override { seen.push_back(event.getTypeName()); }
    std::vector<std::string> seen;
};

// Mixes const and mutable visitors at different depths of the class chain, so the order of the
// search and the effect of constness can both be seen in one list.
class ChainVisitor : public Visitor<const EvB, void>, public Visitor<EvC, void>, public Visitor<Event, void> {
public:
    void visit(const EvB& /*event*/) override { seen.push_back("const B"); }
    void visit(EvC& /*event*/) override { seen.push_back("C"); }
    void visit(Event& /*event*/) override { seen.push_back("Event"); }
    std::vector<std::string> seen;
};

// Implements no Visitor for any class, so no step of the search can find a match.
class Stranger : public zel::behavior::IVisitor {
};

} // namespace

TEST(Event, ConstructionTakesTheDefaults)
{
    // The arguments are priority first, then id.
    boost::intrusive_ptr<EvA> original(new EvA(5, -102));
    EXPECT_EQ(5, original->getPriority());
    EXPECT_EQ(-102, original->getId());
    EXPECT_FALSE(original->isConsumed());
    EXPECT_EQ(zel::events::nullDomain().get(), original->getDomain().get());
    EXPECT_EQ(0u, original->getMetaData().getCount());
    EXPECT_EQ(zel::events::nullDomain().get(), EvOther().getDomain().get()) << "one default domain for all";
    // The pointer adds one reference when it takes the raw event, so a new event starts at 0.
    EXPECT_EQ(1, original->getRefCount());
}

TEST(Event, CloneCopiesTheDynamicClassWithItsOwnMetaData)
{
    // Held as an Event, so clone has to find the dynamic class by itself.
    boost::intrusive_ptr<Event> original(new EvD());
    original->setConsumed(true);
    original->setDomain(new Domain("Global"));
    original->getMetaData().set<QosEntry>(QosKey, Qos(4, 5));

    const boost::intrusive_ptr<Event> copy = original->clone();
    EXPECT_NE(original.get(), copy.get());
    EXPECT_TRUE(copy->isExactType());
    EXPECT_NE(nullptr, dynamic_cast<EvD*>(copy.get()));
    EXPECT_EQ(1, copy->getRefCount());
    EXPECT_TRUE(copy->isConsumed());
    // The domain is shared between original and copy, while the metadata entries are duplicated:
    // the list heads differ.
    EXPECT_EQ(original->getDomain().get(), copy->getDomain().get());
    EXPECT_EQ(Qos(4, 5), copy->getMetaData().get<QosEntry>(QosKey));
    EXPECT_NE(original->getMetaData().getHead(), copy->getMetaData().getHead());

    // Writing to the copy must not reach the original, which a shared entry list would allow.
    copy->getMetaData().set<QosEntry>(QosKey, Qos(9, 9));
    EXPECT_EQ(Qos(4, 5), original->getMetaData().get<QosEntry>(QosKey));
}

TEST(Event, CloneIntoAPoolOfOnesOwn)
{
    // The pool is declared before the event so that it outlives it: locals are destroyed in
    // reverse order.
    zel::memory::BoostMemoryPool<4096> pool{zel::thread::CriticalSection("EventTestPool")};
    boost::intrusive_ptr<Event> copy = EvB().clone(&pool);
    // The pool knows blocks, not objects. The block starts kBlockHeaderSize bytes before the
    // object, so the pointer is moved back before asking.
    EXPECT_TRUE(pool.isFrom(reinterpret_cast<char*>(copy.get()) - zel::memory::kBlockHeaderSize));
    copy.reset();
}

TEST(Event, ReferencesMayBeTakenAndDroppedOnSeveralThreads)
{
    boost::intrusive_ptr<Event> event(new EvA());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The capture by value gives each thread a reference of its own, on top of the 10000 it
        // takes and drops in the loop. With 4 threads that is 40000 pairs on one counter, where a
        // lost update would leave the final count off.
        threads.emplace_back([event] {
            for (int i = 0; i < 10000; ++i) {
                boost::intrusive_ptr<Event> copy(event);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Read only after the joins, when the copies of the threads are gone and one owner is left.
    EXPECT_EQ(1, event->getRefCount());
}

TEST(Event, SetDomainRefusesNull)
{
    EvA event;
    EXPECT_THROW(event.setDomain(nullptr), zel::assert::AssertNotNullFailure);
    // The refused call leaves the earlier domain in place.
    EXPECT_EQ(zel::events::nullDomain().get(), event.getDomain().get());
}

TEST(Event, VisitorOfTheMostDerivedMatchingClassWins)
{
    ChainVisitor chain;
    // A const event looks for const visitors only, so the mutable EvC visitor is passed over,
    // though nearer, and "const B" is recorded.
    const EvD d;
    d.acceptConst(chain);
    // The mutable EvD finds EvC first. EvA has neither EvB nor EvC above it, so it falls through
    // to Event.
    EvD mutableD;
    mutableD.accept(chain);
    EvA a;
    a.accept(chain);
    EXPECT_EQ((std::vector<std::string>{"const B", "C", "Event"}), chain.seen);
}

TEST(Event, VisitorOfEventAloneSeesEveryEventAndStrangersAreIgnored)
{
    EventOnlyVisitor visitor;
    EvD().acceptConst(visitor);
    Event(2, 0).acceptConst(visitor);
    // Not recorded: a mutable accept does not fall back to a const visitor, hence only two names
    // below.
    EvD().accept(visitor);
    EXPECT_EQ((std::vector<std::string>{"eventtest::EvD", "zel::events::Event"}), visitor.seen);

    Stranger stranger;
    EXPECT_NO_THROW(EvD().accept(stranger));
    EXPECT_NO_THROW(EvD().acceptConst(stranger));
}

TEST(Event, DescriptionKeepsTheTextWrittenBeforeAThrow)
{
    EXPECT_EQ("depth 12", EvMeasured(12).getDescription());
    EXPECT_EQ("", EvA().getDescription());
}

TEST(Event, DataLessEventsShareOneInstance)
{
    const boost::intrusive_ptr<EvSignal>& shared = EvSignal::prototype();
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared.get(), EvSignal::prototype().get());
    // The shared instance may have other holders, so the test measures the change and assumes no
    // absolute count.
    const std::int32_t before = shared->getRefCount();
    // For these events clone returns the shared instance itself and only adds a reference, hence
    // before + 2.
    const boost::intrusive_ptr<Event> first = shared->clone();
    const boost::intrusive_ptr<Event> second = shared->clone();
    EXPECT_EQ(shared.get(), first.get());
    EXPECT_EQ(shared.get(), second.get());
    EXPECT_EQ(before + 2, shared->getRefCount());

    const auto& nullEvent = zel::events::detail::NullEvent::prototype();
    ASSERT_TRUE(nullEvent);
    EXPECT_EQ(2, nullEvent->getPriority());
    EXPECT_EQ(0, nullEvent->getId());
}

namespace {

// Unlike the events, which ignore an unknown visitor, this class takes the policy that throws,
// since an int result must come from somewhere.
class Datum : public zel::behavior::Visitable<int, zel::behavior::ExceptionalUnknownPolicy> {
public:
    // Passing *this hands on the constness of the method, which decides whether a const or a
    // mutable visitor is looked for.
    int acceptConst(zel::behavior::IVisitor& visitor) const override { return acceptImpl(*this, visitor); }
    int accept(zel::behavior::IVisitor& visitor) override { return acceptImpl(*this, visitor); }
};

class DatumReader : public Visitor<const Datum, int> {
public:
    int visit(const Datum& /*datum*/) override { return 7; }
};

} // namespace

TEST(ExceptionalUnknownPolicy, UnknownVisitorThrowsWithBothNames)
{
    Datum datum;
    DatumReader reader;
    EXPECT_EQ(7, static_cast<const Datum&>(datum).acceptConst(reader));
    Stranger stranger;
    // The exception is caught by hand so that its text can be compared; FAIL covers the case that
    // nothing is thrown.
    try {
        datum.accept(stranger);
        FAIL() << "no exception";
    } catch (const zel::behavior::UnknownVisitorException& e) {
        EXPECT_STREQ("UnknownVisitorPolicies(75): Visitable '(anonymous namespace)::Datum' does not know about "
                     "visitor '(anonymous namespace)::Stranger'.",
                     e.what());
    }
    // The reader that returned 7 for the const call is unknown to the mutable one.
    EXPECT_THROW(datum.accept(reader), zel::behavior::UnknownVisitorException) << "a const visitor only";
}
