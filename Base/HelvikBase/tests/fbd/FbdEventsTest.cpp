// The FBD events: their fields survive a clone into a new object, and each
// one has its own place in the event chain and takes its own visitor before
// the base's; the upload listener posts one event per message.
#include <gtest/gtest.h>

#include "FbdTestSupport.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "HelvikBase/fbd/FbdUploadListener.h"
#include "HelvikBase/fbd/HelvikFbdInputEvents.h"
#include "HelvikBase/fbd/HelvikFbdMessageEvents.h"
#include "ZelGeneral/activecxt/TimeEvent.h"
#include "ZelGeneral/event/Visitor.h"

using helvikbase::fbd::FbdSignalValues;
using helvikbase::fbd::FbdUploadListener;
using helvikbase::fbd::HelvikFbdCommandEvent;
using helvikbase::fbd::HelvikFbdUploadMsgEvent;
using helvikbase::fbd::HelvikFbdMultiInputSignalsEvent;
using helvikbase::fbd::HelvikFbdSetupEvent;
using helvikbase::fbd::HelvikFbdSingleInputSignalEvent;
using zel::events::Event;
using zel::util::TypeInfo;

namespace {

// The typed tests run the same three checks on five event classes and get their sample from the
// specialization of this template for the class. The template itself has no body, so a class
// without a specialization does not build. Fields common to the events are checked in the tests,
// and those of one class in the expectSameFields overload chosen by its static type. The samples
// use module 70012, which does not fit in 16 bits and would come back as 4476 if it were cut. The
// listener test at the end stands apart and reads what a keeping dispatcher received.
template <class E>
boost::intrusive_ptr<E> makeFbdEvent();

template <>
boost::intrusive_ptr<HelvikFbdSingleInputSignalEvent> makeFbdEvent()
{
    return new HelvikFbdSingleInputSignalEvent(3, 70012, 51, -2);
}

template <>
boost::intrusive_ptr<HelvikFbdMultiInputSignalsEvent> makeFbdEvent()
{
    // The values include both ends of the 16-bit signed range, so a narrower or unsigned copy
    // would show.
    FbdSignalValues values;
    values.push_back(1);
    values.push_back(-32768);
    values.push_back(32767);
    return new HelvikFbdMultiInputSignalsEvent(3, 70012, 49, values);
}

template <>
boost::intrusive_ptr<HelvikFbdSetupEvent> makeFbdEvent()
{
    return new HelvikFbdSetupEvent(3, 70012, 7);
}

template <>
boost::intrusive_ptr<HelvikFbdCommandEvent> makeFbdEvent()
{
    // The array ends with this function while the tests read the event later, so the event has to
    // hold its own copy of the bytes.
    const std::uint8_t bytes[] = {3, 1, 0, 0, 0};
    return new HelvikFbdCommandEvent(3, 70012, bytes, sizeof bytes);
}

template <>
boost::intrusive_ptr<HelvikFbdUploadMsgEvent> makeFbdEvent()
{
    // The bytes not listed are zero. The mark in the last one, index 18, shows that all 19 are
    // carried over.
    std::uint8_t message[19] = {8, 1, 2, 3, 4};
    message[18] = 0x55;
    return new HelvikFbdUploadMsgEvent(3, 70012, message);
}

void expectSameFields(const HelvikFbdCommandEvent& a, const HelvikFbdCommandEvent& b)
{
    EXPECT_EQ(a.getBytes(), b.getBytes());
    EXPECT_EQ(b.getBytes().size(), 5u);
    // Equal contents would also come from a shared buffer; different addresses prove that the
    // clone has its own.
    EXPECT_NE(a.getBytes().data(), b.getBytes().data());
}

void expectSameFields(const HelvikFbdUploadMsgEvent& a, const HelvikFbdUploadMsgEvent& b)
{
    EXPECT_EQ(a.getData(), b.getData());
    // The size is asserted first because the next line reads index 18. A failed assertion leaves
    // only this helper, not the test that called it.
    ASSERT_EQ(b.getData().size(), 19u);
    EXPECT_EQ(b.getData()[18], 0x55);
    EXPECT_NE(a.getData().data(), b.getData().data());
}

void expectSameFields(const HelvikFbdSingleInputSignalEvent& a, const HelvikFbdSingleInputSignalEvent& b)
{
    EXPECT_EQ(a.getInput(), b.getInput());
    EXPECT_EQ(a.getValue(), b.getValue());
}

void expectSameFields(const HelvikFbdMultiInputSignalsEvent& a, const HelvikFbdMultiInputSignalsEvent& b)
{
    EXPECT_EQ(a.getFirstInput(), b.getFirstInput());
    EXPECT_EQ(a.getValues(), b.getValues());
    EXPECT_NE(a.getValues().data(), b.getValues().data());
}

void expectSameFields(const HelvikFbdSetupEvent& a, const HelvikFbdSetupEvent& b)
{
    EXPECT_EQ(a.getOutput(), b.getOutput());
}

// Offers a visitor for the event class and for its base, each const and non-const, so that every
// route is open and the counters tell which one accept took.
template <class E>
class OwnVisitor : public zel::behavior::Visitor<E, void>,
                   public zel::behavior::Visitor<const E, void>,
                   public zel::behavior::Visitor<Event, void>,
                   public zel::behavior::Visitor<const Event, void> {
public:
    void visit(E&) override { ++own; }
    void visit(const E&) override { ++ownConst; }
    void visit(Event&) override { ++base; }
    void visit(const Event&) override { ++baseConst; }
    int own = 0, ownConst = 0, base = 0, baseConst = 0;
};

// Knows nothing of the concrete class, so an event can reach it only by falling back to its base.
class BaseOnlyVisitor : public zel::behavior::Visitor<Event, void> {
public:
    void visit(Event&) override { ++base; }
    int base = 0;
};

template <class E>
class FbdEventTest : public ::testing::Test {
};

// A class added here also needs a makeFbdEvent specialization and, for its own fields, an
// expectSameFields overload.
typedef ::testing::Types<HelvikFbdSingleInputSignalEvent, HelvikFbdMultiInputSignalsEvent, HelvikFbdSetupEvent,
                         HelvikFbdCommandEvent, HelvikFbdUploadMsgEvent>
    FbdEventTypes;
TYPED_TEST_SUITE(FbdEventTest, FbdEventTypes);

TYPED_TEST(FbdEventTest, CloneCopiesEveryFieldIntoANewEvent)
{
    const boost::intrusive_ptr<TypeParam> event = makeFbdEvent<TypeParam>();
    const boost::intrusive_ptr<Event> copy = event->clone();
    ASSERT_NE(copy.get(), event.get());
    // The clone is returned as a plain Event, so the cast shows that the concrete class was kept;
    // the assertion guards the reads that follow.
    const auto* typed = dynamic_cast<const TypeParam*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_TRUE(typed->isExactType());
    EXPECT_EQ(typed->getNet(), 3);
    EXPECT_EQ(typed->getModuleNumber(), 70012);
    // Priority 2 and id 0 are not passed to the constructors; they are what these events have by
    // default, and the clone keeps them.
    EXPECT_EQ(typed->getPriority(), 2);
    EXPECT_EQ(typed->getId(), 0);
    expectSameFields(*event, *typed);
}

TYPED_TEST(FbdEventTest, ChainPlacesTheClassDirectlyBelowEvent)
{
    const boost::intrusive_ptr<TypeParam> event = makeFbdEvent<TypeParam>();
    // The distance counts steps up the chain: 0 for the class itself, 1 for its direct base and -1
    // for a class that is not in the chain.
    EXPECT_EQ(event->inheritanceDistance(TypeInfo(typeid(TypeParam))), 0);
    EXPECT_EQ(event->inheritanceDistance(TypeInfo(typeid(Event))), 1);
    EXPECT_EQ(event->inheritanceDistance(TypeInfo(typeid(zel::time::TimeEvent))), -1);
}

TYPED_TEST(FbdEventTest, AcceptPrefersTheOwnVisitorAndFallsBackToTheBase)
{
    const boost::intrusive_ptr<TypeParam> event = makeFbdEvent<TypeParam>();
    OwnVisitor<TypeParam> own;
    event->accept(own);
    // Called through a const reference to the base, the event still finds the const visitor of its
    // own class, so its real type decides and not that of the reference.
    static_cast<const Event&>(*event).acceptConst(own);
    EXPECT_EQ(own.own, 1);
    EXPECT_EQ(own.ownConst, 1);
    // A sum of 0 shows that the base visitors are not called in addition to the own one.
    EXPECT_EQ(own.base + own.baseConst, 0);

    BaseOnlyVisitor base;
    event->accept(base);
    EXPECT_EQ(base.base, 1);
}

TEST(FbdUploadListenerTest, EachMessageIsPostedAsItsOwnEvent)
{
    fbdtest::KeepingDispatcher receiver;
    FbdUploadListener listener(4, 70013, receiver);
    // Both messages start zeroed and differ in their first byte and in one more, at the front or
    // at the very end, so a swapped or shortened message would be noticed.
    helvikfbd::FbdUploadMessage first{};
    first[0] = 8;
    first[1] = 0x20;
    helvikfbd::FbdUploadMessage second{};
    second[0] = 7;
    second[18] = 9;
    listener.uploadMessage(first);
    listener.uploadMessage(second);
    ASSERT_EQ(receiver.events.size(), 2u);
    // Pairing event i with message i also checks that the events arrive in the order the messages
    // were given.
    const helvikfbd::FbdUploadMessage* sent[] = {&first, &second};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto* event = dynamic_cast<const HelvikFbdUploadMsgEvent*>(receiver.events[i].get());
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->getNet(), 4);
        EXPECT_EQ(event->getModuleNumber(), 70013);
        EXPECT_TRUE(std::equal(event->getData().begin(), event->getData().end(), sent[i]->begin(), sent[i]->end()));
        EXPECT_EQ(event->getRefCount(), 1);  // the listener keeps no reference
    }
    EXPECT_EQ(listener.getLastMessage(), second);
}

} // namespace
