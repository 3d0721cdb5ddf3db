/*
 * Runs the horn and the beacon light from the requests of other components. A request switches
 * both on; after the horn time the horn goes silent while the light stays, and a fresh horn
 * request sounds it again. When no request is left, the machine returns to Off from either state.
 * Requests are polled in the cycle calls, and outputs are written only in entry actions.
 */
#include "MotorControlFSM/WarningBeaconMachine.h"

#include "ZelBasic/AssertionFailure.h"

void WarningBeaconState::onCycle()
{
    // Hands the cycle down to the active child. The leaf states override this with their own
    // tests, and without a child nothing happens.
    if (auto* child = static_cast<WarningBeaconState*>(getActiveChild())) {
        child->onCycle();
    }
}

void WarningBeaconRootState::setup()
{
    setActiveChild(m_pOwner->off());
}

void WarningBeaconOffState::setup()
{
    setParent(m_pOwner->root());
}

void WarningBeaconOffState::entry()
{
    m_pActions->setHorn(false);
    m_pActions->setBeacon(false);
}

void WarningBeaconOffState::onCycle()
{
    if (m_pOwner->requests().isOnRequested()) {
        m_pOwner->changeState(m_pOwner->on());
    }
}

WarningBeaconOnState::WarningBeaconOnState(IWarningBeaconActions* actions, WarningBeaconMachine* owner,
                                           ZelStopWatch::TickSource ticks)
    : WarningBeaconState(actions, owner), m_hornWatch(ticks)
{
}

void WarningBeaconOnState::setup()
{
    setParent(m_pOwner->root());
}

void WarningBeaconOnState::entry()
{
    m_pActions->setHorn(true);
    m_pActions->setBeacon(true);
    m_hornWatch.startWithTimeout(m_pActions->getHornTimeMs(true), true);
}

void WarningBeaconOnState::exit()
{
    // Also needed when the request ends before the horn time is over.
    m_hornWatch.stop();
}

void WarningBeaconOnState::onCycle()
{
    if (!m_pOwner->requests().isOnRequested()) {
        m_pOwner->changeState(m_pOwner->off());
    } else if (m_hornWatch.isExpired()) {
        m_pOwner->changeState(m_pOwner->hornOff());
    }
}

void WarningBeaconHornOffState::setup()
{
    setParent(m_pOwner->root());
}

void WarningBeaconHornOffState::entry()
{
    // Discards a horn request that came in while the horn was already sounding. Otherwise the next
    // cycle would take it as new and go back to On. The light is left as On set it.
    m_pOwner->requests().takeHornRequest();
    m_pActions->setHorn(false);
}

void WarningBeaconHornOffState::onCycle()
{
    // The end of the request comes first, so a horn request still pending cannot hold the machine
    // out of Off.
    if (!m_pOwner->requests().isOnRequested()) {
        m_pOwner->changeState(m_pOwner->off());
    } else if (m_pOwner->requests().takeHornRequest()) {
        m_pOwner->changeState(m_pOwner->on());
    }
}

WarningBeaconMachine::WarningBeaconMachine(IWarningBeaconRequests* requests, IWarningBeaconActions* actions,
                                           ZelStopWatch::TickSource ticks)
    : m_pRequests(requests), m_root(nullptr, this), m_off(actions, this), m_on(actions, this, ticks),
      m_hornOff(actions, this)
{
    zel::assert::assertNotNull(m_pRequests, "WarningBeaconMachine::m_pRequests", __FILE__, __LINE__);
    zel::assert::assertNotNull(actions, "WarningBeaconMachine::m_pActions", __FILE__, __LINE__);
    m_root.setup();
    m_off.setup();
    m_on.setup();
    m_hornOff.setup();
    // Comes last: entering Off writes the outputs, so the actions must be checked and the parents
    // set.
    m_fsm.changeState(&m_off);
}
