/*
 * Checks which transition reacts to an event and in which order guards, exits, actions, entries
 * and trace records follow. The tests build a tree, add transitions, start the machine, dispatch
 * events and compare the log and the current state. Where trace records matter, the mask is set
 * after the start and traced() puts their texts at the places where the clock was read. The later
 * tests cover shallow and deep histories and the descent through initial transitions.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "FsmFixture.h"
#include "ZelGeneral/fsm/TraceEvent.h"

namespace fsmtest {
namespace {

using zel::fsm::IState;

TEST_F(FsmFixture, ExternalTransitionRunsExitsActionEntriesInOrderAndRecordsHistories)
{
    LoggingState* sa = state("SA");
    LoggingState* sb = state("SB", sa);
    LoggingState* sc = state("SC", sa);
    LoggingState* sd = state("SD", sc);
    initial(sa, sb);
    initial(sc, sd);
    auto* t = external("t", sb, sc);
    LoggingGuard g("g", log);
    t->addGuard(&g);
    start(sa);
    // The mask must be set after start(). Records made during the start would use up the first
    // ticks while start() clears their "#" lines, and traced() would then pair the wrong texts
    // with the lines left.
    fsm.setTraceMask(zel::fsm::kTraceAll);

    fsm.dispatch(ev(new EvA));

    // Trace records enclose the guard, each hook and the action. SA does not appear, since it
    // contains both source and target and stays active. SD follows SC through the initial
    // transition of SC.
    const Log expected = {
        "Transition 't' triggered by 'eventtest::EvA'.",
        "Evaluating guard 'g' of 't'.",
        "guard g",
        "Guard 'g' of 't' evaluated: true.",
        "Firing 't' from 'SB' to 'SC'.",
        "Exiting state 'SB'.",
        "exit SB",
        "Exited state 'SB'.",
        "Executing action of transition 't' from 'SB' to 'SC'.",
        "action t",
        "Action of transition 't' from 'SB' to 'SC' completed.",
        "Entering state 'SC'.",
        "enter SC",
        "Entered state 'SC'.",
        "Entering state 'SD'.",
        "enter SD",
        "Entered state 'SD'.",
        "Transition 't' from 'SB' to 'SC' completed.",
    };
    EXPECT_EQ(expected, traced());
    EXPECT_EQ(sd, fsm.getCurrentState());
    // The shallow history names the direct sub-state that was entered, SC, and the deep history
    // the innermost one, SD. Neither has been exited yet, so histories are already up to date
    // while the states are active.
    EXPECT_EQ(sc, remembered(sa->getShallowHistory()));
    // The loop goes on past SA to the machine's own states above it, whose deep histories must
    // name SD as well.
    for (IState* s = sa; s != nullptr; s = s->getSuperState()) {
        EXPECT_EQ(sd, remembered(s->getDeepHistory())) << s->getName().c_str();
    }
    EXPECT_EQ(sd, remembered(sc->getShallowHistory()));
    EXPECT_EQ(sd, remembered(sc->getDeepHistory()));
    // A leaf has no sub-state to remember, so its history leads to the leaf itself.
    EXPECT_EQ(sd, remembered(sd->getShallowHistory()));
    EXPECT_FALSE(sb->isActive());
}

// The tree of the transition cases: T { A { A1 { A11 }, A2 }, B { B1 } },
// entered through T -> A -> A1 -> A11 and B -> B1.
struct KindTree : MachineRig {
    // A2, A11 and B1 are the leaves without an initial transition. Super states are created before
    // their sub-states, because state() attaches a new state to its parent at once.
    KindTree()
    {
        t = state("T");
        a = state("A", t);
        a1 = state("A1", a);
        a11 = state("A11", a1);
        a2 = state("A2", a);
        b = state("B", t);
        b1 = state("B1", b);
        initial(t, a);
        initial(a, a1);
        initial(a1, a11);
        initial(b, b1);
    }

    // Lets the case table name states by text, as each case has its own tree. An unknown name
    // gives nullptr, so the table may use only the names set in the constructor.
    LoggingState* byName(const std::string& name)
    {
        for (LoggingState* s : {t, a, a1, a11, a2, b, b1}) {
            if (name == s->getName().c_str()) {
                return s;
            }
        }
        return nullptr;
    }

    LoggingState* t;
    LoggingState* a;
    LoggingState* a1;
    LoggingState* a11;
    LoggingState* a2;
    LoggingState* b;
    LoggingState* b1;
};

class TransitionKindTest : public ::testing::Test, public KindTree {
};

// A single transition "x" from source to target, fired by EvA from A11, with the log it must leave
// and the state it must end in.
struct KindCase {
    const char* kind;
    const char* source;
    const char* target;
    Log expected;
    const char* current;
};

TEST_F(TransitionKindTest, ExitsAndEntriesFollowTheTransitionKind)
{
    // States that contain both ends stay active: A11 -> B1 exits up to A, leaves T alone and
    // enters B and B1. A self transition exits and re-enters its state. A transition to the direct
    // super state keeps that state active, so A11 -> A1 only leaves and re-enters A11, whereas A11
    // -> A exits A and enters it again.
    const KindCase cases[] = {
        {"self with active sub-states", "A1", "A1",
         {"exit A11", "exit A1", "action x", "enter A1", "enter A11"}, "A11"},
        {"sibling", "A1", "A2", {"exit A11", "exit A1", "action x", "enter A2"}, "A2"},
        {"direct super state", "A11", "A1", {"exit A11", "action x", "enter A11"}, "A11"},
        {"grand-super state", "A11", "A",
         {"exit A11", "exit A1", "exit A", "action x", "enter A", "enter A1", "enter A11"}, "A11"},
        {"inside the source", "A", "A11", {"exit A11", "exit A1", "action x", "enter A1", "enter A11"}, "A11"},
        {"elsewhere", "A11", "B1", {"exit A11", "exit A1", "exit A", "action x", "enter B", "enter B1"}, "B1"},
        {"up and down again", "A11", "A2", {"exit A11", "exit A1", "action x", "enter A2"}, "A2"},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        KindTree fixture;
        fixture.external("x", fixture.byName(c.source), fixture.byName(c.target));
        fixture.start(fixture.t);
        fixture.fsm.dispatch(ev(new EvA));
        EXPECT_EQ(c.expected, fixture.log);
        EXPECT_EQ(fixture.byName(c.current), fixture.fsm.getCurrentState());
        for (LoggingState* s : {fixture.t, fixture.a, fixture.a1, fixture.a11, fixture.a2, fixture.b, fixture.b1}) {
            // Both ways of asking must agree for active and inactive states alike.
            EXPECT_EQ(fixture.fsm.isInState(s), s->isActive()) << s->getName().c_str();
        }
    }
}

TEST_F(TransitionKindTest, InnerStatesAndInternalTransitionsComeFirst)
{
    external("outer", a, b);
    auto* internal = fsm.addElement(new LoggingInternalTransition<EvA>("internal", log));
    a11->addTransition(internal);
    external("second", a1, a2);
    auto* first = external("first", a1, b1);
    LoggingGuard refuse("refuse", log, false);
    // The guard would log "guard refuse" if it were asked. Its absence below shows that
    // transitions of outer states are not even tried once the innermost state has reacted.
    first->addGuard(&refuse);
    start(t);

    fsm.dispatch(ev(new EvA));
    EXPECT_EQ((Log{"action internal"}), log);
    EXPECT_EQ(a11, fsm.getCurrentState());

    log.clear();
    fsm.dispatch(ev(new EvOther));
    EXPECT_TRUE(log.empty());

}

TEST_F(TransitionKindTest, FirstTransitionWinsAndARefusingGuardPassesToTheNext)
{
    // Both transitions leave A11 on the same event, so the order in which they were added decides
    // which is tried first.
    auto* first = external("first", a11, b1);
    external("second", a11, a2);
    LoggingGuard refuse("refuse", log, false);
    first->addGuard(&refuse);
    start(t);
    fsm.setTraceMask(zel::fsm::kTraceTransitionTriggered | zel::fsm::kTraceEvaluatingGuard |
                     zel::fsm::kTraceGuardEvaluated);

    // This event does not read the clock either, so the first record of the next event still has
    // tick 0, as traced() needs.
    fsm.dispatch(ev(new EvOther));
    EXPECT_TRUE(log.empty()) << "an event no transition reacts to leaves nothing";

    fsm.dispatch(ev(new EvA));
    const Log expected = {
        "Transition 'first' triggered by 'eventtest::EvA'.",
        "Evaluating guard 'refuse' of 'first'.",
        "guard refuse",
        "Guard 'refuse' of 'first' evaluated: false.",
        "Transition 'second' triggered by 'eventtest::EvA'.",
        "exit A11",
        "exit A1",
        "action second",
        "enter A2",
    };
    EXPECT_EQ(expected, traced());
    EXPECT_EQ(a2, fsm.getCurrentState());
}

TEST_F(TransitionKindTest, RefusedEventChangesNothing)
{
    auto* guarded = external("guarded", a11, b1);
    LoggingGuard refuse("refuse", log, false);
    // This guard would accept, but the refusal before it ends the evaluation, so "guard never"
    // must not show up in the log.
    LoggingGuard never("never", log);
    guarded->addGuard(&refuse);
    guarded->addGuard(&never);
    start(t);
    fsm.setTraceMask(zel::fsm::kTraceAll);

    fsm.dispatch(ev(new EvA));
    const Log expected = {
        "Transition 'guarded' triggered by 'eventtest::EvA'.",
        "Evaluating guard 'refuse' of 'guarded'.",
        "guard refuse",
        "Guard 'refuse' of 'guarded' evaluated: false.",
    };
    EXPECT_EQ(expected, traced());
    EXPECT_EQ(a11, fsm.getCurrentState());
}

TEST_F(TransitionKindTest, DeepAndShallowHistoryReturnIntoTheLeftState)
{
    LoggingState* a12 = state("A12", a1);
    external("A11 -> A12", a11, a12);
    external<EvB>("A -> B", a, b);
    external<EvC>("B -> A deep", b, a->getDeepHistory());
    external<EvOther>("B -> A shallow", b, a->getShallowHistory());
    start(t);
    // EvA moves from A11 to A12 and EvB then leaves A. From here the deep history of A names A12
    // and its shallow history names A1.
    fsm.dispatch(ev(new EvA));
    fsm.dispatch(ev(new EvB));
    ASSERT_EQ(b1, fsm.getCurrentState());

    log.clear();
    fsm.dispatch(ev(new EvC));
    EXPECT_EQ((Log{"exit B1", "exit B", "action B -> A deep", "enter A", "enter A1", "enter A12"}), log);
    EXPECT_EQ(a12, fsm.getCurrentState());

    fsm.dispatch(ev(new EvB));
    log.clear();
    fsm.dispatch(ev(new EvOther));
    // The shallow history restores only A1. Below it the initial transition of A1 applies, which
    // leads to A11 and not to the A12 that was left.
    EXPECT_EQ((Log{"exit B1", "exit B", "action B -> A shallow", "enter A", "enter A1", "enter A11"}), log);
    EXPECT_EQ(a11, fsm.getCurrentState());
}

TEST_F(TransitionKindTest, HistoryOfAStateNeverEnteredEntersItsInitialChain)
{
    // With nothing remembered, the history leads to B itself, and the initial transition of B goes
    // on to B1.
    external("to B history", a11, b->getDeepHistory());
    start(t);
    fsm.dispatch(ev(new EvA));
    EXPECT_EQ((Log{"exit A11", "exit A1", "exit A", "action to B history", "enter B", "enter B1"}), log);
    EXPECT_EQ(b1, fsm.getCurrentState());
}

TEST_F(TransitionKindTest, StateResumesThroughItsOwnShallowHistory)
{
    LoggingState* c = state("C", t);
    LoggingState* c1 = state("C1", c);
    LoggingState* c2 = state("C2", c);
    // Presets where the history leads before C is first entered. Without it the history would lead
    // back to C, and initialize() refuses such an initial transition.
    c->setShallowHistory(c1);
    initial(c, c->getShallowHistory());
    external("A -> C", a, c);
    external<EvB>("C1 -> C2", c1, c2);
    external<EvC>("C -> A", c, a);
    start(t);

    fsm.dispatch(ev(new EvA));
    EXPECT_EQ(c1, fsm.getCurrentState());
    fsm.dispatch(ev(new EvB));
    fsm.dispatch(ev(new EvC));
    // The first visit to C ended in C2, so the history now overrides the preset C1 and the same
    // event leads to C2.
    fsm.dispatch(ev(new EvA));
    EXPECT_EQ(c2, fsm.getCurrentState());
}

TEST_F(TransitionKindTest, ActionSeesExitsDoneAndNoEntryYet)
{
    auto* x = external("x", a11, b1);
    // The action runs between the last exit and the first entry: A is already left, B is not yet
    // entered, and T stays active because it contains both.
    x->actionHook = [this] {
        EXPECT_FALSE(a->isActive());
        EXPECT_FALSE(b->isActive());
        EXPECT_TRUE(t->isActive());
    };
    start(t);
    fsm.dispatch(ev(new EvA));
    EXPECT_EQ(b1, fsm.getCurrentState());
}

TEST_F(TransitionKindTest, InitialTransitionToItsOwnStateEndsTheDescent)
{
    // Entering B leads to B1, whose initial transition points back at B1. The descent must stop
    // there and not follow it for ever.
    initial(b1, b1);
    external("x", a11, b);
    start(t);
    fsm.dispatch(ev(new EvA));
    EXPECT_EQ(b1, fsm.getCurrentState());
}

} // namespace
} // namespace fsmtest
