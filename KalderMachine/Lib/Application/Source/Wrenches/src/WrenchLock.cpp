#include "Wrenches/WrenchLock.h"

#include "Wrenches/WrenchMotion.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"

namespace kalder {
namespace wrenches {

WrenchLock::WrenchLock(zel::datapoint::BoolDatapoint* lockOutput, zel::datapoint::BoolDatapoint* unlockOutput,
                       zel::datapoint::BoolDatapoint* lockedInput, zel::datapoint::BoolDatapoint* unlockedInput,
                       IMovingMechanicsCommonDataSupplier* commonData)
    : m_pLockOutput(lockOutput),
      m_pUnlockOutput(unlockOutput),
      m_pLockedInput(lockedInput),
      m_pUnlockedInput(unlockedInput),
      m_pCommonData(commonData)
{
    zel::assert::assertNotNull(m_pCommonData, "WrenchLock::m_pCommonData", __FILE__, __LINE__);
    m_pLockOutput->set(false);
    m_pUnlockOutput->set(false);
    m_pLockedInput->subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    m_pUnlockedInput->subscribe(zel::datapoint::DatapointSubscription(false, true, this));
}

WrenchLock::~WrenchLock()
{
    m_pLockedInput->unsubscribe(this);
    m_pUnlockedInput->unsubscribe(this);
}

bool WrenchLock::isValidUser(int user, int line) const
{
    if (user < 0 || user >= kUsers) {
        DebugInfo::reportAssertValue(__FILE__, line, user);
        return false;
    }
    return true;
}

bool WrenchLock::drive(int user, bool lock)
{
    if (isForced(*m_pCommonData)) {
        return false;
    }
    if (!mayMove(*m_pCommonData)) {
        m_pLockOutput->set(false);
        m_pUnlockOutput->set(false);
        return false;
    }
    m_pLockOutput->set(lock);
    m_pUnlockOutput->set(!lock);
    m_lockRequested[static_cast<std::size_t>(user)] = lock;
    m_unlockRequested[static_cast<std::size_t>(user)] = !lock;
    return true;
}

bool WrenchLock::lock(int user)
{
    return isValidUser(user, __LINE__) && drive(user, true);
}

bool WrenchLock::unlock(int user)
{
    return isValidUser(user, __LINE__) && drive(user, false);
}

void WrenchLock::stop(int user)
{
    if (!isValidUser(user, __LINE__) || isForced(*m_pCommonData)) {
        return;
    }
    m_lockRequested[static_cast<std::size_t>(user)] = false;
    m_unlockRequested[static_cast<std::size_t>(user)] = false;
    for (int u = 0; u < kUsers; ++u) {
        if (m_lockRequested[static_cast<std::size_t>(u)] || m_unlockRequested[static_cast<std::size_t>(u)]) {
            return;
        }
    }
    m_pLockOutput->set(false);
    m_pUnlockOutput->set(false);
}

void WrenchLock::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == m_pLockedInput) {
        m_locked = m_pLockedInput->get();
    } else if (&datapoint == m_pUnlockedInput) {
        m_unlocked = m_pUnlockedInput->get();
    }
}

} // namespace wrenches
} // namespace kalder
