/*
 * Drives one lock on behalf of several users and remembers what each of them asks for. lock() and
 * unlock() set the outputs at once, so the latest call decides the direction, while stop()
 * switches them off only when no user has a request left. Forced mechanics leave outputs and
 * requests untouched.
 */
#include "Wrenches/WrenchLock.h"

#include "Misc/UserRange.h"
#include "Wrenches/WrenchMotion.h"

namespace kalder::wrenches {

WrenchLock::WrenchLock(zel::datapoint::BoolDatapoint* lockOutput, zel::datapoint::BoolDatapoint* unlockOutput,
                       zel::datapoint::BoolDatapoint* lockedInput, zel::datapoint::BoolDatapoint* unlockedInput,
                       IMovingMechanicsCommonDataSupplier* commonData)
    : m_valves({lockOutput, unlockOutput, lockedInput, unlockedInput}, commonData, "WrenchLock::m_pCommonData")
{
}

bool WrenchLock::isValidUser(int user, int line) const
{
    // Checked before the number is used as an array index; the line handed in is that of the
    // calling method.
    return misc::isUserInRange(user, kUsers, __FILE__, line);
}

bool WrenchLock::drive(int user, bool lock)
{
    if (isForced(m_valves.common())) {
        return false;
    }
    if (!mayMove(m_valves.common())) {
        m_valves.outputs(false, false);
        return false;
    }
    m_valves.outputs(lock, !lock);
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
    if (!isValidUser(user, __LINE__) || isForced(m_valves.common())) {
        return;
    }
    m_lockRequested[static_cast<std::size_t>(user)] = false;
    m_unlockRequested[static_cast<std::size_t>(user)] = false;
    // Example: both halves asked for the lock, then user 0 stops. User 1 still has its request, so
    // the lock stays driven until it stops too.
    for (int u = 0; u < kUsers; ++u) {
        if (m_lockRequested[static_cast<std::size_t>(u)] || m_unlockRequested[static_cast<std::size_t>(u)]) {
            return;
        }
    }
    m_valves.outputs(false, false);
}

} // namespace kalder::wrenches
