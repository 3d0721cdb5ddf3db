// The FBD input events: their fields survive a clone into a new object, and
// each one has its own place in the event chain and takes its own visitor
// before the base's.
#include <gtest/gtest.h>

#include <typeinfo>

#include "HelvikBase/fbd/HelvikFbdInputEvents.h"
#include "ZelGeneral/activecxt/TimeEvent.h"
#include "ZelGeneral/event/Visitor.h"

using helvikbase::fbd::FbdSignalValues;
using helvikbase::fbd::HelvikFbdMultiInputSignalsEvent;
using helvikbase::fbd::HelvikFbdSetupEvent;
using helvikbase::fbd::HelvikFbdSingleInputSignalEvent;
using zel::events::Event;
using zel::util::TypeInfo;

namespace {

// Each input event class supplies one sample through a specialization of this template, and three
// typed tests put every sample through cloning, the chain distances and the visitors. The template
// has no body, so a class listed without a specialization does not build. The helpers have the
// same names as those for the full set of events, but the unnamed namespace keeps them local to
// this source. What differs between the classes is confined to the samples and the
// expectSameFields overloads.
template <class E>
boost::intrusive_ptr<E> makeFbdInputEvent();

template <>
boost::intrusive_ptr<HelvikFbdSingleInputSignalEvent> makeFbdInputEvent()
{
    // Input 51 with a negative value, so a lost sign would show in the comparison.
    return new HelvikFbdSingleInputSignalEvent(3, 70012, 51, -2);
}

template <>
boost::intrusive_ptr<HelvikFbdMultiInputSignalsEvent> makeFbdInputEvent()
{
    FbdSignalValues values;
    // Three values, with both limits of a signed 16-bit number among them.
    values.push_back(1);
    values.push_back(-32768);
    values.push_back(32767);
    return new HelvikFbdMultiInputSignalsEvent(3, 70012, 49, values);
}

template <>
boost::intrusive_ptr<HelvikFbdSetupEvent> makeFbdInputEvent()
{
    return new HelvikFbdSetupEvent(3, 70012, 7);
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
    // The list must be copied and not shared, which equal values alone would not prove.
    EXPECT_NE(a.getValues().data(), b.getValues().data());
}

void expectSameFields(const HelvikFbdSetupEvent& a, const HelvikFbdSetupEvent& b)
{
    EXPECT_EQ(a.getOutput(), b.getOutput());
}

// The four counters keep own and base visits apart, for const and non-const events.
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

class BaseOnlyVisitor : public zel::behavior::Visitor<Event, void> {
public:
    void visit(Event&) override { ++base; }
    int base = 0;
};

template <class E>
class FbdInputEventTest : public ::testing::Test {
};

// This list decides which classes the tests run for; each entry needs its sample and its field
// comparison above.
typedef ::testing::Types<HelvikFbdSingleInputSignalEvent, HelvikFbdMultiInputSignalsEvent, HelvikFbdSetupEvent>
    FbdInputEventTypes;
TYPED_TEST_SUITE(FbdInputEventTest, FbdInputEventTypes);

TYPED_TEST(FbdInputEventTest, CloneCopiesEveryFieldIntoANewEvent)
{
    const boost::intrusive_ptr<TypeParam> event = makeFbdInputEvent<TypeParam>();
    const boost::intrusive_ptr<Event> copy = event->clone();
    // A clone that returned the event itself would pass all the field checks below, so the
    // identity is checked first.
    ASSERT_NE(copy.get(), event.get());
    const auto* typed = dynamic_cast<const TypeParam*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_TRUE(typed->isExactType());
    EXPECT_EQ(typed->getNet(), 3);
    EXPECT_EQ(typed->getModuleNumber(), 70012);
    EXPECT_EQ(typed->getPriority(), 2);
    EXPECT_EQ(typed->getId(), 0);
    // The typed pointer is needed here, because the overload is chosen at compile time from the
    // class under test.
    expectSameFields(*event, *typed);
}

TYPED_TEST(FbdInputEventTest, ChainPlacesTheClassDirectlyBelowEvent)
{
    const boost::intrusive_ptr<TypeParam> event = makeFbdInputEvent<TypeParam>();
    EXPECT_EQ(event->inheritanceDistance(TypeInfo(typeid(TypeParam))), 0);
    EXPECT_EQ(event->inheritanceDistance(TypeInfo(typeid(Event))), 1);
    // A time event is an event too, but it is not above these classes, so the distance is -1 and
    // not a count through the common base.
    EXPECT_EQ(event->inheritanceDistance(TypeInfo(typeid(zel::time::TimeEvent))), -1);
}

TYPED_TEST(FbdInputEventTest, AcceptPrefersTheOwnVisitorAndFallsBackToTheBase)
{
    const boost::intrusive_ptr<TypeParam> event = makeFbdInputEvent<TypeParam>();
    OwnVisitor<TypeParam> own;
    event->accept(own);
    // Goes through the base type on purpose: the visitor of the concrete class has to be found
    // even when the caller knows only Event.
    static_cast<const Event&>(*event).acceptConst(own);
    EXPECT_EQ(own.own, 1);
    EXPECT_EQ(own.ownConst, 1);
    EXPECT_EQ(own.base + own.baseConst, 0);

    BaseOnlyVisitor base;
    event->accept(base);
    // With no visitor for its own class on offer, the event is visited once as an Event and not
    // passed over.
    EXPECT_EQ(base.base, 1);
}

} // namespace
