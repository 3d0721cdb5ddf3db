/*
 * Checks the trace buffer of the state machine on its own, without a running machine: the tests
 * call the recording methods directly and read the events back through a snapshot iterator. A
 * manual clock gives each recorded event the next tick, so ticks show both the order of events and
 * how often the clock was asked. The tests cover the texts, the mask, the overwriting of old
 * events and how long a held event keeps its triggering event alive.
 */
#include "ZelGeneral/fsm/detail/MutableTrace.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FsmTestSupport.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/CriticalSection.h"
#include "ZelGeneral/fsm/ExternalTransition.h"
#include "ZelGeneral/fsm/State.h"
#include "ZelGeneral/util/NoLock.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace fsmtest {
namespace {

using SingleTrace = zel::fsm::detail::MutableTrace<zel::util::SingleThread>;
using MultiTrace = zel::fsm::detail::MutableTrace<zel::util::MultiThread>;
using zel::fsm::IFsm;

// Only its name matters here. The trace reports the result it is handed, so "evaluated: false" can
// be recorded although evaluate() returns true.
class GuardStub : public zel::fsm::IGuard {
public:
    const ZelString& getName() const override { return m_name; }
    bool evaluate(const Event& /*event*/) override { return true; }

private:
    ZelString m_name{"pressure guard"};
};

// Returns the texts from the oldest event to the newest. The builder is created anew in each
// round, as its text would otherwise pile up from event to event.
template <class Trace>
std::vector<std::string> traceTexts(const Trace& trace)
{
    std::vector<std::string> result;
    auto it = trace.getBuffer()->snapshotIterator();
    typename Trace::EventPtr event;
    while (it.hasNext()) {
        it.next(event);
        StringBuilder text;
        result.push_back(event->toString(text).toString());
    }
    return result;
}

// The target is declared before the transition that takes its address, so it is already
// constructed at that point and is destroyed after the transition.
struct TraceElements {
    zel::fsm::State<IFsm> source{"Idle", nullptr};
    zel::fsm::State<IFsm> target{"Drilling", nullptr};
    zel::fsm::ExternalTransition<EvA> transition{"Idle -> Drilling", &target, nullptr};
    GuardStub guard;
};

TEST(MutableTraceTest, EveryKindHasItsText)
{
    ManualTimeStamps clock{1000, 0, 1}; // 0, 1, 2, ...
    // Room for 20 events is enough for the 13 recorded below, so none is overwritten.
    SingleTrace trace(20, &clock, zel::thread::NoLock());
    TraceElements e;
    const boost::intrusive_ptr<Event> plain(new EvA);
    const boost::intrusive_ptr<Event> described(new EvDescribed);

    trace.stateEnter(&e.target);
    trace.stateEntered(&e.target);
    trace.stateExit(&e.source);
    trace.stateExited(&e.source);
    trace.transitionTriggered(&e.transition, plain, &e.source, &e.target);
    // The same call as before but with an event that has a description, which adds the "with
    // description" part to the text.
    trace.transitionTriggered(&e.transition, described, &e.source, &e.target);
    trace.transitionFiring(&e.transition, plain, &e.source, &e.target);
    trace.transitionCompleted(&e.transition, plain, &e.source, &e.target);
    trace.executingTransitionAction(&e.transition, plain, &e.source, &e.target);
    trace.transitionActionCompleted(&e.transition, plain, &e.source, &e.target);
    trace.evaluatingGuard(&e.guard, &e.transition);
    trace.guardEvaluated(&e.guard, &e.transition, true);
    trace.guardEvaluated(&e.guard, &e.transition, false);

    const std::vector<std::string> expected = {
        "Entering state 'Drilling'.",
        "Entered state 'Drilling'.",
        "Exiting state 'Idle'.",
        "Exited state 'Idle'.",
        "Transition 'Idle -> Drilling' triggered by 'eventtest::EvA'.",
        "Transition 'Idle -> Drilling' triggered by 'fsmtest::EvDescribed' with description 'depth 12'.",
        "Firing 'Idle -> Drilling' from 'Idle' to 'Drilling'.",
        "Transition 'Idle -> Drilling' from 'Idle' to 'Drilling' completed.",
        "Executing action of transition 'Idle -> Drilling' from 'Idle' to 'Drilling'.",
        "Action of transition 'Idle -> Drilling' from 'Idle' to 'Drilling' completed.",
        "Evaluating guard 'pressure guard' of 'Idle -> Drilling'.",
        "Guard 'pressure guard' of 'Idle -> Drilling' evaluated: true.",
        "Guard 'pressure guard' of 'Idle -> Drilling' evaluated: false.",
    };
    EXPECT_EQ(expected, traceTexts(trace));

    // Each kind is a single bit, so that kinds can be combined in a mask. 16 and 1024 stand twice
    // because the triggered and the guard records were each made twice.
    const int kinds[] = {1, 2, 4, 8, 16, 16, 32, 64, 128, 256, 512, 1024, 1024};
    auto it = trace.getBuffer()->snapshotIterator();
    SingleTrace::EventPtr event;
    for (int kind : kinds) {
        it.next(event);
        EXPECT_EQ(kind, event->getType());
    }
    // The variable still holds the last event, the refused guard. Its tick is 12, since 13 events
    // took the ticks 0 to 12.
    EXPECT_EQ(&e.guard, event->getElement());
    EXPECT_EQ(12U, event->getTimeStamp().getTicks());
}

TEST(MutableTraceTest, MaskSelectsTheKindsRecorded)
{
    ManualTimeStamps clock{1000, 0, 1}; // 0, 1, 2, ...
    SingleTrace trace(20, &clock, zel::thread::NoLock());
    TraceElements e;
    trace.setMask(0);
    trace.stateEnter(&e.target);
    trace.guardEvaluated(&e.guard, &e.transition, true);
    EXPECT_EQ(0, trace.getBuffer()->getSize());
    // This call is itself the first reading and so returns 0. Had one of the two calls above read
    // the clock, it would return at least 1.
    EXPECT_EQ(0U, clock.now().getTicks()) << "the provider is not asked for a kind switched off";

    // With one bit set, stateExit() is dropped and only stateExited() is recorded, although both
    // concern the same state.
    trace.setMask(zel::fsm::kTraceStateExited);
    trace.stateExit(&e.source);
    trace.stateExited(&e.source);
    EXPECT_EQ((std::vector<std::string>{"Exited state 'Idle'."}), traceTexts(trace));
}

TEST(MutableTraceTest, KeepsTheMostRecentEvents)
{
    ManualTimeStamps clock{1000, 0, 1}; // 0, 1, 2, ...
    MultiTrace trace(200, &clock, zel::thread::CriticalSection("MutableTrace"));
    TraceElements e;
    // One event more than the buffer holds: the ticks run from 0 to 200, and the event with tick 0
    // has to go.
    for (int i = 0; i < 201; ++i) {
        trace.stateEnter(&e.target);
    }
    auto it = trace.getBuffer()->snapshotIterator();
    MultiTrace::EventPtr event;
    it.next(event);
    EXPECT_EQ(1U, event->getTimeStamp().getTicks()) << "the first event was overwritten";
    // Starts at 1 because the oldest event has already been taken from the iterator.
    int count = 1;
    while (it.hasNext()) {
        it.next(event);
        ++count;
    }
    EXPECT_EQ(200, count);
    EXPECT_EQ(200U, event->getTimeStamp().getTicks());
}

TEST(MutableTraceTest, HeldEventOutlivesItsOverwrite)
{
    ManualTimeStamps clock{1000, 0, 1}; // 0, 1, 2, ...
    // With room for one event, the next record is sure to push out the one before it.
    SingleTrace trace(1, &clock, zel::thread::NoLock());
    TraceElements e;
    boost::intrusive_ptr<Event> triggering(new EvA);
    trace.transitionFiring(&e.transition, triggering, &e.source, &e.target);
    SingleTrace::EventPtr held;
    // The iterator is a temporary and is gone after this statement, so it cannot keep the trace
    // event alive in the counts below.
    trace.getBuffer()->snapshotIterator().next(held);
    // One reference is the local pointer, the other belongs to the trace event. The buffer and the
    // held pointer share that trace event, so they do not add to this count.
    EXPECT_EQ(2, triggering->getRefCount());

    trace.stateEnter(&e.target);
    EXPECT_EQ(2, triggering->getRefCount()) << "the held trace event keeps its triggering event";
    StringBuilder text;
    EXPECT_EQ("Firing 'Idle -> Drilling' from 'Idle' to 'Drilling'.", held->toString(text).toString());
    // The buffer has already dropped the trace event, so this releases its last reference and with
    // it the one on the triggering event.
    held.reset();
    EXPECT_EQ(1, triggering->getRefCount());
}

TEST(MutableTraceTest, RefusesANullProvider)
{
    // The provider is checked on construction, not at the first record.
    EXPECT_THROW(SingleTrace(10, nullptr, zel::thread::NoLock()), zel::assert::AssertNotNullFailure);
}

} // namespace
} // namespace fsmtest
