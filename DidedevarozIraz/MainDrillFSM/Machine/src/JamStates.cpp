/*
 * Supervises torque while drilling is active and decides what follows a jam. The feed is stopped
 * first; if the jam clears, the interrupted feeding resumes. If it does not, the drill backs off
 * and tries again when anti-jam is on, or shuts down when it is off. Feed stop and back-off share
 * one timer with the delayed starts, so entering either state sets it anew. The retry count lasts
 * as long as the drill-active state, which clears it on exit.
 */
#include "MainDrillFSM/JamStates.h"

#include "DrillControl/AntiJamHandler.h"
#include "DrillStateSupport.h"
#include "MainDrillFSM/DrillFsmEvents.h"
#include "RBInterface/RigDataPointIds.h"
#include "Tools/WholeMs.h"
#include "ZelGeneral/database/DataBaseAccess.h"

using namespace drillstates;

namespace {

// The feeding interrupted by the jam, or rotation without feed.
DrillingState* jamStatesResumed(ManAutDrillFSM* fsm)
{
    // Mode 2 gives forward feed and mode 3 backward feed; other values fall back to rotation
    // without feed, so an unexpected mode does not start a feed.
    const DrillStates& states = fsm->getStates();
    switch (fsm->getAntiJamHandler()->getResumeMode()) {
    case 2:
        return states.ssDrillForwardFeedAndRota;
    case 3:
        return states.ssDrillBackwardFeedAndRota;
    default:
        return states.ssDrillNoFeed;
    }
}

} // namespace

void DSuperiorStateDrillActive::onEntry()
{
    logEnter("DSuperiorStateDrillActive");
    m_pDrillFSM->getAntiJamHandler()->resetSupervision();
}

void DSuperiorStateDrillActive::onExit()
{
    // Cleared when the whole drill-active state is left, not when feeding resumes, so retries
    // during one stay add up towards the maximum.
    m_pDrillFSM->getAntiJamHandler()->resetRetries();
}

void DSuperiorStateDrillActive::onCycle()
{
    // Supervision runs before the sub-states get the cycle, so they act on its latest result.
    // Without the base call below, no sub-state would get its cycle.
    m_pDrillFSM->getAntiJamHandler()->superviseTorque();
    DrillingState::onCycle();
}

void DSuperiorStateDrillActive::onEmergencyStop()
{
    m_pDrillFSM->changeState(m_pDrillFSM->getStates().stateDrillEmergencyStop);
}

void DSSDrillJamFeedStopped::onEntry()
{
    logEnter("DSSDrillJamFeedStopped");
    rb::drillControl::IAntiJamHandler* antiJam = m_pDrillFSM->getAntiJamHandler();
    m_pDrillFSM->setFeedActive(false);
    m_pDrillFSM->stopFeed();
    // Here the back-off timer limits how long the feed may take to stop; onSubStateCommand() reads
    // it for that.
    m_pDrillFSM->startBackOffTimer(ruDedu::tools::wholeMs(antiJam->getFeedMaxStopTime()));
    antiJam->setGuiAntiJamOn(true);
    publish<rb::drillfsm::EvDrillJamFeedStoppedEnter>(m_pDrillFSM);
}

void DSSDrillJamFeedStopped::onCycle()
{
    m_pDrillFSM->repeatRotationStep();
}

// Runs in a fixed order: first whether the jam is gone, then whether to keep waiting, then which
// way to go on. The anti-jam setting is passed to the check and also picks the final target.
void DSSDrillJamFeedStopped::onSubStateCommand()
{
    const DrillStates& states = m_pDrillFSM->getStates();
    rb::drillControl::IAntiJamHandler* antiJam = m_pDrillFSM->getAntiJamHandler();
    int kind = 0;
    // A false result means there is no jam any more; otherwise kind tells which sort it is.
    if (!antiJam->checkJam(kind, antiJam->isAntiJamOn())) {
        antiJam->setGuiAntiJamOn(false);
        DrillingState* resumed = jamStatesResumed(m_pDrillFSM);
        logLine(resumed == states.ssDrillForwardFeedAndRota    ? "DSSDrillJamFeedStopped m_pDSSDrillForwardFeedAndRota"
                : resumed == states.ssDrillBackwardFeedAndRota ? "DSSDrillJamFeedStopped m_pDSSDrillBackwardFeedAndRota"
                                                               : "DSSDrillJamFeedStopped m_pDSSDrillNoFeed");
        m_pDrillFSM->changeState(resumed);
        return;
    }
    // Only kind 2 waits for the timer. With kind 1, for example, the state is left in this same
    // call even if the timer still runs.
    if (kind == 2 && !m_pDrillFSM->isBackOffTimerExpired()) {
        return;
    }
    if (antiJam->isAntiJamOn()) {
        changeTo("DSSDrillJamFeedStopped m_pDStateDrillAntiJamRetry", states.stateDrillAntiJamRetry);
    } else {
        changeTo("DSSDrillJamFeedStopped m_pDStateDrillJamShutDown", states.stateDrillJamShutDown);
    }
}

void DStateDrillAntiJamRetry::onEntry()
{
    logEnter("DStateDrillAntiJamRetry");
    DataBaseAccess().setBool(DataBaseIdent::own(DBI_MWD_AUTO_STOP), true);
    m_pDrillFSM->stopFeed();
    m_pDrillFSM->setFeedActive(false);
    rb::drillControl::IAntiJamHandler* antiJam = m_pDrillFSM->getAntiJamHandler();
    if (!antiJam->isAntiJamOn()) {
        return;
    }
    // Backing off needs an interrupted feed, so modes 2 and 3 alone lead to the back-off
    // sub-state.
    const int resume = antiJam->getResumeMode();
    if (resume == 2 || resume == 3) {
        chooseSubState(m_pDrillFSM->getStates().ssAntiJamRetryBackOff);
        return;
    }
    // Nothing to resume: straight to idle, leaving the drill-active state.
    releaseWait(m_pDrillFSM);
    m_pDrillFSM->changeState(m_pDrillFSM->getStates().stateDrillIdlePumpOn);
}

void DStateDrillAntiJamRetry::onExit()
{
    logExit("DStateDrillAntiJamRetry");
}

void DSSAntiJamRetryBackOff::onEntry()
{
    logEnter("DSSAntiJamRetryBackOff");
    rb::drillControl::IAntiJamHandler* antiJam = m_pDrillFSM->getAntiJamHandler();
    antiJam->setGuiAntiJamOn(true);
    // Started before the feed, so the time limit covers the whole back-off movement.
    m_pDrillFSM->startBackOffTimer(ruDedu::tools::wholeMs(antiJam->getBackOffTime()));
    m_pDrillFSM->setFeedActive(true);
    m_pDrillFSM->startBackOffFeed();
}

// The feed is stopped here and not at each decision, so a command, a timeout and a successful
// retry all end the back-off the same way.
void DSSAntiJamRetryBackOff::onExit()
{
    m_pDrillFSM->stopFeed();
    m_pDrillFSM->setFeedActive(false);
    m_pDrillFSM->releaseFeedHistory();
    m_pDrillFSM->getAntiJamHandler()->setGuiAntiJamOn(false);
}

void DSSAntiJamRetryBackOff::onCycle()
{
    m_pDrillFSM->repeatRotationStep();
}

// A command comes before the timer, and the timer before the torque. If the time is over and the
// torque has just fallen, the result is still the shutdown and no retry is counted.
void DSSAntiJamRetryBackOff::onSubStateCommand()
{
    const DrillStates& states = m_pDrillFSM->getStates();
    rb::drillControl::IAntiJamHandler* antiJam = m_pDrillFSM->getAntiJamHandler();
    // Both readings must be low before the back-off counts as successful.
    const bool torqueHigh = antiJam->isTorqueLimitHigh() || antiJam->isAntiJamTorqueHigh();
    const int cmd = command(m_pDrillFSM);
    if (cmd == 0) {
        take(m_pDrillFSM);
        m_pDrillFSM->changeState(states.stateQuickStopRotationAndFeed);
    } else if (cmd == 1) {
        // The wait for release belongs to the idle state, so it is set only when the torque lets
        // this command lead there.
        if (!torqueHigh) {
            releaseWait(m_pDrillFSM);
        }
        take(m_pDrillFSM);
        m_pDrillFSM->changeState(torqueHigh ? states.stateDrillJamShutDown : states.stateDrillIdlePumpOn);
    } else if (m_pDrillFSM->isBackOffTimerExpired()) {
        m_pDrillFSM->changeState(states.stateDrillJamShutDown);
    } else if (!torqueHigh) {
        // Counted before the maximum is tested, so the retry just made is included. Once the
        // maximum is reached, the shutdown follows although the torque is low.
        antiJam->countRetry();
        m_pDrillFSM->changeState(antiJam->isMaxRetriesReached() ? states.stateDrillJamShutDown
                                                                : jamStatesResumed(m_pDrillFSM));
    }
}
