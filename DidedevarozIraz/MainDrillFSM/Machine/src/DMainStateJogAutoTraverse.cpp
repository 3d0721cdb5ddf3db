/*
 * Feeds at a set jog current and turns the drive while the crosshead length keeps changing.
 * onEntry() copies the parameters and takes a starting length, onCycle() waits for a jog command
 * that fixes the direction, and traverseStep() then runs every cycle. Leaving the state, by key or
 * because the crosshead reading is lost, goes to the pump-on state, and onExit() sets feed, speed
 * and torque to zero.
 */
#include "MainDrillFSM/DMainStateJogAutoTraverse.h"

#include <cmath>

#include "DrillControl/IRotationDirection.h"
#include "DrillControl/RBDrillParam.h"
#include "HydDrive/IGeneralDrive.h"
#include "MainDrillFSM/FeedDirection.h"
#include "MainDrillFSM/JogInputManager.h"
#include "MainDrillFSM/ManAutDrillFSM.h"
#include "PeripheralDevices/CrossheadPos.h"
#include "ZelBasic/AssertionFailure.h"

DMainStateJogAutoTraverse::DMainStateJogAutoTraverse(ManAutDrillFSM* drillFsm, IGeneralDrive* drive,
                                                     const ICrossheadPos* crosshead,
                                                     const rb::drillControl::IFeedDirection* feedDirection,
                                                     const Options& options)
    : DrillingState(drillFsm),
      m_pDrive(drive),
      m_pCrosshead(crosshead),
      m_pFeedDirection(feedDirection),
      m_options(options)
{
    zel::assert::assertNotNull(m_pDrive, "DMainStateJogAutoTraverse::pDrive is NULL", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pCrosshead, "DMainStateJogAutoTraverse::m_pCrosshead", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pFeedDirection, "DMainStateJogAutoTraverse::m_pFeedDirection", __FILE__, __LINE__);
}

// Drops digits finer than the accuracy so that small jitter is less likely to count as movement:
// with an accuracy of 10, 12.37 becomes 12.3. Equal steps give exactly equal doubles, which the
// comparison in traverseStep() depends on.
double DMainStateJogAutoTraverse::cutLength(double position) const
{
    return std::trunc(position * m_lengthAccuracy) / m_lengthAccuracy;
}

void DMainStateJogAutoTraverse::onEntry()
{
    logEnter("DMainStateJogAutoTraverse");
    RBDrillParam* param = m_pDrillFSM->getDrillParam();
    param->setJogAutoTraverseActive(true);
    // cutLength() divides by this, so a zero or negative setting becomes 1. It must be set before
    // m_lastLength is worked out below.
    m_lengthAccuracy = param->getJogAutoTraverseLengthAccuracy() > 0 ? param->getJogAutoTraverseLengthAccuracy() : 1;
    m_maxStillTime = param->getJogAutoTraverseLengthChangeMaxTime();
    m_activateOnce = param->isJogAutoTraverseActivateOnce();
    m_jogCurrent = param->getJogAutoTraverseFeedCurrent();
    m_rotationSpeed = param->getJogAutoTraverseRpm();
    m_traverseTorque = param->getThreadingTorque();
    m_direction = 0;
    m_stillCounter = 0;
    m_lastLength = m_pCrosshead->isOk() ? cutLength(m_pCrosshead->getPosition()) : 0.0;
}

void DMainStateJogAutoTraverse::onExit()
{
    logExit("DMainStateJogAutoTraverse");
    m_pDrillFSM->getDrillParam()->setJogAutoTraverseActive(false);
    m_pDrillFSM->jogFeed(0);
    m_pDrive->setRpm(0.0);
    m_pDrive->setTorque(0.0);
}

void DMainStateJogAutoTraverse::onCycle()
{
    const int jogCommand = m_pDrillFSM->getJogInputManager()->getJogInputPanel().getJogCommand();
    m_pDrillFSM->updateInputs();
    // The first matching command fixes the direction until the state is entered again; releasing
    // the lever does not end the move.
    if (m_direction == 0) {
        if (jogCommand == 2 || jogCommand == 18 || jogCommand == 19) {
            m_direction = 1;
        } else if (jogCommand == 5 || jogCommand == 21) {
            m_direction = 2;
        }
    }
    if (m_direction != 0) {
        traverseStep();
    }
}

void DMainStateJogAutoTraverse::traverseStep()
{
    // Direction 2 negates both values, and each inversion below then acts on its own: -300 and -20
    // become -300 and 20 when only the rotation is inverted.
    int current = m_direction == 2 ? -m_jogCurrent : m_jogCurrent;
    double speed = m_direction == 2 ? -m_rotationSpeed : m_rotationSpeed;
    if (m_options.rotationInverted && m_pDrillFSM->getRotationDirection()->getRotationDirection() == 1) {
        speed = -speed;
    }
    if (m_options.feedInverted && m_pFeedDirection->isDirectionSwitchOn()) {
        current = -current;
    }
    m_pDrillFSM->jogFeed(current);
    const bool ok = m_pCrosshead->isOk();
    const double length = ok ? cutLength(m_pCrosshead->getPosition()) : 0.0;
    // With m_activateOnce set, standing still never switches the rotation off. Otherwise the
    // counter must exceed the maximum first: counting from 0 with a maximum of 3, four still
    // cycles bring it to 4 and the fifth stops the drive.
    if (length == m_lastLength) {
        if (m_activateOnce) {
            ++m_stillCounter;
        } else if (m_stillCounter > m_maxStillTime) {
            m_pDrive->setRpm(0.0);
            m_pDrive->setTorque(0.0);
            m_stillCounter = 0;
        } else {
            ++m_stillCounter;
        }
    } else {
        // Rotation starts here, on the first change of length, and not with the jog command.
        m_pDrive->setRpm(speed);
        m_pDrive->setTorque(m_traverseTorque);
        m_lastLength = length;
    }
    if (!ok) {
        m_pDrillFSM->reportEvent(m_options.lostLengthEvent);
        m_pDrillFSM->changeState(m_pDrillFSM->getStates().mainStatePumpOn);
    }
}

void DMainStateJogAutoTraverse::onKey(int keyCode, int keyState)
{
    // Reacts to key state 1, while the idle state enters on key state 0, so one key event cannot
    // both enter and leave.
    if (keyCode == m_pDrillFSM->getJogAutoTraverseKey() && keyState == 1) {
        m_pDrillFSM->changeState(m_pDrillFSM->getStates().mainStatePumpOn);
    }
}
