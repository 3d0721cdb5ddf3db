/*
 * Checks how a state machine starts, queues events raised by its own actions, recovers from
 * exceptions and refuses state trees it cannot enter. The fixture tests hang transitions on a
 * small shared tree, bring the machine up and compare the one log, which hooks and actions write
 * to, with the expected order. Transitions are added before the machine is initialised, since
 * initialize() also checks where they lead. The last test builds its states by hand around a
 * machine with a real lock and drives it from a second thread.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "FsmFixture.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasicTest/ThrownFailure.h"

namespace fsmtest {
namespace {

using failuretest::thrownMessage;
using zel::exception::IllegalStateException;

// Top { S1 { S11 }, S2 }, entered through Top -> S1 -> S11.
struct LifecycleTree : MachineRig {
    // S2 gets no initial transition. That suits a leaf, and the test with the extra Leaf state
    // depends on it.
    LifecycleTree()
    {
        top = state("Top state");
        s1 = state("S1", top);
        s11 = state("S11", s1);
        s2 = state("S2", top);
        initial(top, s1);
        initial(s1, s11);
    }

    LoggingState* top;
    LoggingState* s1;
    LoggingState* s11;
    LoggingState* s2;
};

class FsmLifecycleTest : public ::testing::Test, public LifecycleTree {
};

TEST_F(FsmLifecycleTest, DispatchBeforeInitializeFailsAndQueuesNothing)
{
    // This transition shows whether a refused event was kept: a queued EvA would move the machine
    // on to S2 as soon as it is initialised.
    external("S11 -> S2", s11, s2);
    EXPECT_EQ("FSM is not initialized.", thrownMessage<IllegalStateException>([&] { fsm.dispatch(ev(new EvA)); }));
    // Without a top state initialize() fails too, and setting one is not enough for dispatch(),
    // which still throws until initialize() has succeeded.
    EXPECT_EQ("Invalid application state hierarchy.", thrownMessage<IllegalStateException>([&] { fsm.initialize(); }));
    fsm.setTopState(top);
    EXPECT_EQ("FSM is not initialized.", thrownMessage<IllegalStateException>([&] { fsm.dispatch(ev(new EvA)); }));

    fsm.initialize();
    EXPECT_EQ((Log{"enter Top state", "enter S1", "enter S11"}), log);
    EXPECT_EQ(s11, fsm.getCurrentState());
    EXPECT_EQ(top, fsm.getTopState());
    log.clear();
    fsm.initialize();
    EXPECT_TRUE(log.empty()) << "a second initialize changes nothing";
    EXPECT_EQ(s11, fsm.getCurrentState());
    EXPECT_THROW(fsm.dispatch(nullptr), zel::assert::AssertNotNullFailure);
    fsm.dispatch(ev(new EvA));
    EXPECT_EQ(s2, fsm.getCurrentState());
}

TEST_F(FsmLifecycleTest, NewTopStateExitsEverythingAndDiscardsQueuedEvents)
{
    auto* t = external("S11 -> S2", s11, s2);
    LoggingState* other = state("Other");
    // The hook runs in the middle of S11 -> S2. Both dispatch() calls return normally there, even
    // the one after setTopState(), because the change of top state has not taken effect yet.
    t->actionHook = [&] {
        fsm.dispatch(ev(new EvA));
        fsm.setTopState(other);
        fsm.dispatch(ev(new EvB));
    };
    start(top);

    fsm.dispatch(ev(new EvA));
    // The running transition is completed first, including the entry of S2. Only then are S2 and
    // the old top state exited. Other is not entered here; that takes another initialize().
    EXPECT_EQ((Log{"exit S11", "exit S1", "action S11 -> S2", "enter S2", "exit S2", "exit Top state"}), log);
    EXPECT_EQ(other, fsm.getTopState());
    EXPECT_EQ("FSM is not initialized.", thrownMessage<IllegalStateException>([&] { fsm.dispatch(ev(new EvA)); }));
    EXPECT_FALSE(top->isActive());

    log.clear();
    fsm.initialize();
    EXPECT_EQ((Log{"enter Other"}), log);
    EXPECT_EQ(other, fsm.getCurrentState());
    EXPECT_THROW(fsm.setTopState(nullptr), zel::assert::AssertNotNullFailure);
}

TEST_F(FsmLifecycleTest, EventsFromAnActionRunAfterItInPriorityThenArrivalOrder)
{
    auto* t = external("S11 -> S2", s11, s2);
    auto* first = fsm.addElement(new LoggingInternalTransition<EvB>("EvB", log));
    auto* second = fsm.addElement(new LoggingInternalTransition<EvOther>("EvOther", log));
    s2->addTransition(first);
    s2->addTransition(second);
    // EvOther is dispatched between the two EvB events, yet its action runs last, so arrival order
    // alone does not decide.
    t->actionHook = [&] {
        fsm.dispatch(ev(new EvB(2, 1)));
        fsm.dispatch(ev(new EvOther));
        fsm.dispatch(ev(new EvB(5, 2)));
        log.push_back("action returns");
    };
    start(top);

    fsm.dispatch(ev(new EvA));
    // "action returns" stands before "enter S2": dispatch() inside an action only queues, and the
    // queue is worked off once the current transition has entered its target.
    EXPECT_EQ((Log{"exit S11", "exit S1", "action S11 -> S2", "action returns", "enter S2", "action EvB", "action EvB",
                   "action EvOther"}),
              log);
}

TEST_F(FsmLifecycleTest, IsInStateCoversTheActiveChainOnly)
{
    start(top);
    EXPECT_TRUE(fsm.isInState(s11));
    EXPECT_TRUE(fsm.isInState(s1));
    EXPECT_TRUE(fsm.isInState(top));
    // The machine puts states of its own above the top state: "Initialized" and that state's super
    // state. They count as active as well, and they are why the top state has depth 2 and not 0.
    EXPECT_TRUE(fsm.isInState(top->getSuperState()));
    EXPECT_EQ(std::string("Initialized"), top->getSuperState()->getName().c_str());
    EXPECT_TRUE(fsm.isInState(top->getSuperState()->getSuperState()));
    EXPECT_FALSE(fsm.isInState(s2));
    EXPECT_EQ(2U, top->getDepth());
}

TEST_F(FsmLifecycleTest, ExceptionFromAnActionReachesTheCallerAndTheMachineGoesOn)
{
    auto* t = external("S11 -> S2", s11, s2);
    external<EvB>("Top -> S2", top, s2);
    // The action throws after S11 and S1 have been exited and before S2 is entered, so the top
    // state is the innermost one left. The event queued just before the throw matches no
    // transition and must not disturb what follows.
    t->actionHook = [&] {
        fsm.dispatch(ev(new EvOther));
        throw std::runtime_error("action failed");
    };
    start(top);

    EXPECT_THROW(fsm.dispatch(ev(new EvA)), std::runtime_error);
    EXPECT_EQ(top, fsm.getCurrentState()) << "the innermost state still active";

    log.clear();
    // If the machine still took itself to be busy after the exception, this event would only be
    // queued and the log would stay empty. The top state is not exited, because S2 lies inside it.
    fsm.dispatch(ev(new EvB));
    EXPECT_EQ((Log{"action Top -> S2", "enter S2"}), log);
    EXPECT_EQ(s2, fsm.getCurrentState());
}

TEST_F(FsmLifecycleTest, ExceptionFromAnExitHookIsReportedAndProcessingGoesOn)
{
    external("S11 -> S2", s11, s2);
    external<EvB>("S1 -> S2", s1, s2);
    // Only the exit hook throws, so start() is not affected.
    s11->throwOnExit = true;
    start(top);

    EXPECT_THROW(fsm.dispatch(ev(new EvA)), std::runtime_error);
    // S11 counts as left although its hook threw, while S1 was not exited and the action did not
    // run. The transition is abandoned halfway, and S1 can react to the next event.
    EXPECT_EQ(s1, fsm.getCurrentState());
    EXPECT_FALSE(s11->isActive());

    log.clear();
    fsm.dispatch(ev(new EvB));
    EXPECT_EQ((Log{"exit S1", "action S1 -> S2", "enter S2"}), log);
    EXPECT_EQ(s2, fsm.getCurrentState());
}

TEST_F(FsmLifecycleTest, TransitionToASuperStateWithoutInitialTransitionIsRefused)
{
    LoggingState* leaf = state("Leaf", s2);
    // A transition to the direct super state does not exit and re-enter that state but follows its
    // initial transition. S2 has none, so there would be no state to enter after the action.
    external("Leaf -> S2", leaf, s2);
    fsm.setTopState(top);
    EXPECT_EQ("Invalid state 'Leaf': a transition leads to its super state, which has no initial transition.",
              thrownMessage<IllegalStateException>([&] { fsm.initialize(); }));
}

// One way to spoil a valid LifecycleTree, with the message initialize() must then give.
struct BadTree {
    const char* problem;
    std::function<void(LifecycleTree&)> spoil;
    const char* text;
};

TEST_F(FsmLifecycleTest, TreesThatCannotBeEnteredAreRefusedAtInitialization)
{
    // The first case replaces the initial transition S1 -> S11 set by the constructor. In the
    // second, the shallow history of S2 has no other state to lead to, so S2 would lead to itself.
    // In the last, Nowhere is added to the machine but has no super state, which leaves it outside
    // the tree under the top state.
    const BadTree cases[] = {
        {"initial transition outside its state", [](LifecycleTree& f) { f.initial(f.s1, f.s2); },
         "Invalid state 'S1': its initial transition does not lead into the state."},
        {"initial transition to its own shallow history that leads to itself",
         [](LifecycleTree& f) { f.initial(f.s2, f.s2->getShallowHistory()); },
         "Invalid state 'S2': its initial transition does not lead into the state."},
        {"history outside its state", [](LifecycleTree& f) { f.s1->setDeepHistory(f.s2); },
         "Invalid state 'S1': its history leads outside the state."},
        {"target outside the tree",
         [](LifecycleTree& f) { f.external("S11 -> nowhere", f.s11, f.state("Nowhere")); },
         "Invalid state 'S11': a transition leads outside the state tree."},
    };
    for (const BadTree& c : cases) {
        SCOPED_TRACE(c.problem);
        // Each case needs a tree of its own, because spoil() changes it for good.
        LifecycleTree f;
        c.spoil(f);
        f.fsm.setTopState(f.top);
        EXPECT_EQ(c.text, thrownMessage<IllegalStateException>([&] { f.fsm.initialize(); }));
        // The tree is checked before the first entry hook runs, so a refused machine has no active
        // state.
        EXPECT_FALSE(f.top->isActive());
    }
}

TEST(FsmLockingTest, HooksDispatchIntoTheirOwnLockedMachine)
{
    using LockedFsm = zel::fsm::Fsm<zel::fsm::IFsm, zel::thread::CriticalSection>;
    Log log;
    LockedFsm fsm("Locked");
    auto* top = fsm.addElement(new LoggingState("Top state", log));
    auto* a = fsm.addElement(new LoggingState("A", log));
    auto* b = fsm.addElement(new LoggingState("B", log));
    top->addSubState(a);
    top->addSubState(b);
    top->setInitialTransition(fsm.addElement(new zel::fsm::InitialTransition<>(a, nullptr)));
    auto* toB = fsm.addElement(new LoggingTransition<EvA>("A -> B", b, log));
    auto* toA = fsm.addElement(new LoggingTransition<EvB>("B -> A", a, log));
    a->addTransition(toB);
    b->addTransition(toA);
    // The hook runs while the machine is handling EvA. Its dispatch() must neither block on the
    // machine's own lock nor start B -> A before B has been entered.
    b->onEntryHook = [&] { fsm.dispatch(ev(new EvB)); };
    fsm.setTopState(top);
    fsm.initialize();

    std::thread other([&] { fsm.dispatch(ev(new EvA)); });
    // The join comes before the checks because the log has no lock of its own. By then dispatch()
    // has returned in the other thread, with both EvA and the EvB from the hook handled.
    other.join();
    EXPECT_EQ(a, fsm.getCurrentState());
    // The log is not cleared after initialize(), so it begins with the two initial entries.
    EXPECT_EQ((Log{"enter Top state", "enter A", "exit A", "action A -> B", "enter B", "exit B", "action B -> A",
                   "enter A"}),
              log);
}

} // namespace
} // namespace fsmtest
