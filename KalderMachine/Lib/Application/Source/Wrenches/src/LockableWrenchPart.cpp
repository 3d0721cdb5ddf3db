/*
 * Moves one half of a wrench whose two halves share a lock, taking one step per call from the
 * sensor copies. close() drives the jaw until its closed input comes, then asks for the lock once
 * the other half is closed too; open() unlocks first and then drives the jaw. Both return true
 * while they drive something, so the caller repeats them every cycle.
 */
#include "Wrenches/LockableWrenchPart.h"

#include "Wrenches/WrenchMotion.h"
#include "ZelBasic/AssertionFailure.h"

namespace kalder::wrenches {

LockableWrenchPart::LockableWrenchPart(const Points& points, IWrenchLock* lock, int lockUser,
                                       IMovingMechanicsCommonDataSupplier* commonData)
    : m_points(points), m_pLock(lock), m_lockUser(lockUser), m_pCommonData(commonData)
{
    zel::assert::assertNotNull(m_pLock, "LockableWrenchPart::m_pLock", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pCommonData, "LockableWrenchPart::m_pCommonData", __FILE__, __LINE__);
    outputs(false, false);
    m_watch.copy(*m_points.closedInput, m_closed);
    m_watch.copy(*m_points.openedInput, m_opened);
    m_watch.copy(*m_points.otherClosedInput, m_otherClosed);
    m_watch.copy(*m_points.ignoreOpenSensor, m_ignoreOpenSensor);
    m_watch.copy(*m_points.requireLocked, m_requireLocked);
}

LockableWrenchPart::~LockableWrenchPart() = default;

void LockableWrenchPart::outputs(bool close, bool open)
{
    m_points.closeOutput->set(close);
    m_points.openOutput->set(open);
}

bool LockableWrenchPart::mayAct()
{
    // Forced mechanics keep their outputs and lock as they are, whereas a missing permission to
    // move switches both off.
    if (isForced(*m_pCommonData)) {
        return false;
    }
    if (!mayMove(*m_pCommonData)) {
        outputs(false, false);
        m_pLock->stop(m_lockUser);
        return false;
    }
    return true;
}

bool LockableWrenchPart::close()
{
    if (!mayAct()) {
        return false;
    }
    if (!m_closed) {
        outputs(true, false);
        // Withdraws the lock request of this half alone; one made by the other half stays in
        // force.
        m_pLock->stop(m_lockUser);
        return true;
    }
    outputs(false, false);
    if (m_pLock->isLocked() || !m_otherClosed) {
        m_pLock->stop(m_lockUser);
        return false;
    }
    return m_pLock->lock(m_lockUser);
}

bool LockableWrenchPart::open()
{
    if (!mayAct()) {
        return false;
    }
    if (!m_pLock->isUnlocked()) {
        outputs(false, false);
        return m_pLock->unlock(m_lockUser);
    }
    // With the sensor ignored the open output stays on at the end position and the answer stays
    // true.
    if (m_opened && !m_ignoreOpenSensor) {
        outputs(false, false);
        m_pLock->stop(m_lockUser);
        return false;
    }
    outputs(false, true);
    m_pLock->stop(m_lockUser);
    return true;
}

void LockableWrenchPart::stop()
{
    if (!isForced(*m_pCommonData)) {
        outputs(false, false);
        m_pLock->stop(m_lockUser);
    }
}

bool LockableWrenchPart::isClosed()
{
    // If both end inputs are on at once, the half counts neither as closed nor as opened.
    return m_closed && !m_opened && (!m_requireLocked || m_pLock->isLocked());
}

bool LockableWrenchPart::isOpened()
{
    return m_opened && !m_closed && m_pLock->isUnlocked();
}

void LockableWrenchPart::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

} // namespace kalder::wrenches
