/*
 * Brings the drill to rest after a jam and holds it there until the torque has fallen far enough
 * to go idle. Entry selects the ramp-down sub-state, which stops feed and rotation. Once the ramp
 * is over, that sub-state goes to idle if the torque is low, else to a second sub-state that waits
 * for it. Both ways out set the idle state's wait for release before the change, so idle is
 * entered with it set.
 */
#include "MainDrillFSM/JamShutDownStates.h"

#include "DrillControl/AntiJamHandler.h"
#include "DrillStateSupport.h"
#include "MainDrillFSM/DrillFsmEvents.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelGeneral/database/DataBaseAccess.h"

using namespace drillstates;

namespace {

// Released: back to idle with the wait for release; the command is dropped
// either way.
bool jamShutDownRelease(ManAutDrillFSM* fsm)
{
    // Read once, so the wait, the state change and the result agree even if the torque moves
    // meanwhile.
    const bool released = fsm->getAntiJamHandler()->isTorqueBelowRampDownReady();
    if (released) {
        releaseWait(fsm);
    }
    take(fsm);
    if (released) {
        fsm->changeState(fsm->getStates().stateDrillIdlePumpOn);
    }
    return released;
}

} // namespace

void DStateDrillJamShutDown::onEntry()
{
    logEnter("DStateDrillJamShutDown");
    DataBaseAccess().setBool(DataBaseIdent::own(DBI_MWD_AUTO_STOP), true);
    publish<rb::drillfsm::EvJamShutDownEnter>(m_pDrillFSM);
    m_pDrillFSM->reportEvent(kJamShutDownEvent);
    chooseSubState(m_pDrillFSM->getStates().ssJamShutDownTorqueRampDown);
}

void DSSJamShutDownTorqueRampDown::onEntry()
{
    logEnter("DSSJamShutDownTorqueRampDown");
    m_pDrillFSM->stopFeed();
    m_pDrillFSM->setFeedActive(false);
    m_pDrillFSM->setAutoRotationOn(false);
    m_pDrillFSM->stopRotation(1);
    publish<rb::drillfsm::EvJamShutDownEnter>(m_pDrillFSM);
}

void DSSJamShutDownTorqueRampDown::onSubStateCommand()
{
    // The command is left untouched while the ramp runs; it is dropped at the first call after
    // that.
    if (m_pDrillFSM->isTorqueRampDownActive()) {
        return;
    }
    if (!jamShutDownRelease(m_pDrillFSM)) {
        // Torque is still too high. The command is already gone, so the waiting state starts
        // without it.
        m_pDrillFSM->changeState(m_pDrillFSM->getStates().ssJamShutDownWaitForTorque);
    }
}

void DSSJamShutDownWaitForTorque::onEntry()
{
    logEnter("DSSJamShutDownWaitForTorque");
    // The ramp-down has already cleared this flag, so the stop is repeated only if the feed was
    // marked active again.
    if (m_pDrillFSM->isFeedActive()) {
        m_pDrillFSM->stopFeed();
        m_pDrillFSM->setFeedActive(false);
    }
    publish<rb::drillfsm::EvJamShutDownEnter>(m_pDrillFSM);
}

void DSSJamShutDownWaitForTorque::onSubStateCommand()
{
    // Unlike the ramp-down, this leaves the command pending until the torque is low.
    if (m_pDrillFSM->getAntiJamHandler()->isTorqueBelowRampDownReady()) {
        releaseWait(m_pDrillFSM);
        take(m_pDrillFSM);
        m_pDrillFSM->changeState(m_pDrillFSM->getStates().stateDrillIdlePumpOn);
    }
}
