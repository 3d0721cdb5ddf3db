/*
 * Builds the state machine that runs the shutdown as a chain of steps, from stopping the feed to
 * stopping the motors, with an end state that leads back to idle. build creates the states, links
 * them by transitions and initializes the machine last. Plain moves from one state to another on
 * an event are made by addShutDownTransition, and the remaining ones are classes of their own,
 * such as SIdleOnExecute. The states never name their successor: they dispatch events, and the
 * links made here decide where each event leads.
 */
#include "AutoShutDown/AutoShutDownFsm.h"

#include <string>

#include "AutoShutDownActions.h"
#include "AutoShutDownStates.h"
#include "Tools/StateNamed.h"
#include "ZelGeneral/fsm/ExternalTransition.h"
#include "ZelGeneral/fsm/InitialTransition.h"

namespace rb::autoShutDown {

namespace {

// "Idle -> StopFeed (EvDone)": the state names without their leading S.
template <class Ev>
void addShutDownTransition(AutoShutDownFsm& fsm, AutoShutDownStateBase* source, zel::fsm::IState* target,
                           const char* eventName)
{
    // The +1 needs a name of at least one character. SStopFeed becomes "StopFeed" in the text, and
    // the tests look for these texts in the trace.
    const std::string name = std::string(source->getName().c_str() + 1) + " -> " + (target->getName().c_str() + 1) +
                             " (" + eventName + ")";
    source->addTransition(
        fsm.addElement(new zel::fsm::ExternalTransition<Ev>(ZelString(name.c_str()), target, &fsm)));
}

} // namespace

AutoShutDownFsm::AutoShutDownFsm() : Fsm(ZelString("AutoShutDownFsm"), 200) {}

// The states are listed by build, so a name can be found only after it has run.
zel::fsm::IState* AutoShutDownFsm::stateNamed(const char* name) const
{
    return ruDedu::tools::stateNamed(m_states, name);
}

// Call it once, after the data object exists. The data object's constructor takes the machine, so
// the machine must be created first and gets its data here instead of in its own constructor.
// Every state keeps using this pointer, so the data object must live as long as the machine runs.
void AutoShutDownFsm::build(AutoShutDownDataObj* dataObj)
{
    m_pDataObj = dataObj;
    AutoShutDownDataObj* d = m_pDataObj;
    auto* pTop = addElement(new STop(d));
    auto* pIdle = addElement(new SIdle(d));
    auto* pStopFeed = addElement(new SStopFeed(d));
    auto* pExcavateRock = addElement(new SExcavateRock(d));
    auto* pStartBackOff = addElement(new SStartBackOffFromRock(d));
    auto* pBackOff = addElement(new SBackOffFromRock(d));
    auto* pStopBackOff = addElement(new SStopBackOff(d));
    auto* pAfterFlush = addElement(new SAfterFlush(d));
    auto* pStopBailing = addElement(new SStopBailingPump(d));
    auto* pStopDrill = addElement(new SStopDrill(d));
    auto* pWait = addElement(new SWait(d));
    auto* pStopMotors = addElement(new SStopMotors(d));
    auto* pEnd = addElement(new SEnd(d));
    // pTop must stay at index 0, because the loop below starts at 1 to make all the others its
    // substates. A new state has to be entered here too, or it gets no parent and stateNamed
    // cannot find it.
    m_states = {pTop,        pIdle,        pStopFeed,  pExcavateRock, pStartBackOff, pBackOff,   pStopBackOff,
                pAfterFlush, pStopBailing, pStopDrill, pWait,         pStopMotors,   pEnd};
    for (std::size_t i = 1; i < m_states.size(); ++i) {
        pTop->addSubState(m_states[i]);
    }
    pTop->setInitialTransition(addElement(new zel::fsm::InitialTransition<>(pIdle, this)));

    AutoShutDownFsm& f = *this;
    // A quit ends every step of the shutdown, before the step's own transitions.
    AutoShutDownStateBase* const steps[] = {pStopFeed,   pExcavateRock, pStartBackOff, pBackOff, pStopBackOff,
                                            pAfterFlush, pStopBailing,  pStopDrill,    pWait,    pStopMotors};
    // pIdle and pEnd are left out: in idle there is no sequence to quit, and pEnd is itself the
    // target.
    for (AutoShutDownStateBase* step : steps) {
        addShutDownTransition<EvQuit>(f, step, pEnd, "EvQuit");
    }

    addShutDownTransition<EvDone>(f, pIdle, pStopFeed, "EvDone");
    pIdle->addTransition(addElement(new SIdleOnExecute(d)));
    pIdle->addTransition(addElement(new SIdleOnDrillStopPosReached(d)));

    // A feed that was already off (EvSkip) and one that has stopped (EvDone) both lead on to the
    // excavation. A feed that does not stop in time ends the sequence instead.
    addShutDownTransition<EvSkip>(f, pStopFeed, pExcavateRock, "EvSkip");
    addShutDownTransition<EvTimeoutTimerExpired>(f, pStopFeed, pEnd, "EvTimeoutTimerExpired");
    addShutDownTransition<EvDone>(f, pStopFeed, pExcavateRock, "EvDone");
    pStopFeed->addTransition(addElement(new SStopFeedOnExecute(d)));

    addShutDownTransition<EvSkip>(f, pExcavateRock, pStartBackOff, "EvSkip");
    addShutDownTransition<EvTimerExpired>(f, pExcavateRock, pStartBackOff, "EvTimerExpired");
    pExcavateRock->addTransition(addElement(new SExcavateRockOnExecute(d)));

    // A skip here passes over both pBackOff and pStopBackOff, since no movement was started that
    // would have to be stopped.
    addShutDownTransition<EvSkip>(f, pStartBackOff, pAfterFlush, "EvSkip");
    addShutDownTransition<EvDone>(f, pStartBackOff, pBackOff, "EvDone");
    pStartBackOff->addTransition(addElement(new SStartBackOffFromRockOnExecute(d)));
    pStartBackOff->addTransition(addElement(new SStartBackOffFromRockOnTimerExpired(d)));

    addShutDownTransition<EvDone>(f, pBackOff, pStopBackOff, "EvDone");
    pBackOff->addTransition(addElement(new SBackOffFromRockOnExecute(d)));
    pBackOff->addTransition(addElement(new SBackOffFromRockOnTimeoutTimerExpired(d)));

    addShutDownTransition<EvDone>(f, pStopBackOff, pAfterFlush, "EvDone");
    pStopBackOff->addTransition(addElement(new SStopBackOffOnExecute(d)));
    pStopBackOff->addTransition(addElement(new SStopBackOffOnTimerExpired(d)));

    addShutDownTransition<EvSkip>(f, pAfterFlush, pStopBailing, "EvSkip");
    addShutDownTransition<EvTimerExpired>(f, pAfterFlush, pStopBailing, "EvTimerExpired");
    pAfterFlush->addTransition(addElement(new SAfterFlushOnExecute(d)));

    // This state needs no timer or execute transition: each path through its onEntry dispatches
    // EvQuit, EvSkip or EvDone at once.
    addShutDownTransition<EvSkip>(f, pStopBailing, pStopDrill, "EvSkip");
    addShutDownTransition<EvDone>(f, pStopBailing, pStopDrill, "EvDone");

    addShutDownTransition<EvSkip>(f, pStopDrill, pWait, "EvSkip");
    addShutDownTransition<EvDone>(f, pStopDrill, pWait, "EvDone");
    // SEnd recognizes this event on entry and sends the stop command once more.
    addShutDownTransition<EvTimeoutTimerExpired>(f, pStopDrill, pEnd, "EvTimeoutTimerExpired");
    pStopDrill->addTransition(addElement(new SStopDrillOnExecute(d)));

    addShutDownTransition<EvSkip>(f, pWait, pStopMotors, "EvSkip");
    addShutDownTransition<EvTimerExpired>(f, pWait, pStopMotors, "EvTimerExpired");
    pWait->addTransition(addElement(new SWaitOnExecute(d)));

    addShutDownTransition<EvDone>(f, pStopMotors, pEnd, "EvDone");

    // Returning to idle lets the same machine run the next sequence without being built again.
    addShutDownTransition<EvDone>(f, pEnd, pIdle, "EvDone");
    pEnd->addTransition(addElement(new SEndOnExecute(d)));
    pEnd->addTransition(addElement(new SEndOnTimerExpired(d)));

    // Both calls come last, when every state, substate and transition is in place.
    setTopState(pTop);
    initialize();
}

} // namespace rb::autoShutDown
