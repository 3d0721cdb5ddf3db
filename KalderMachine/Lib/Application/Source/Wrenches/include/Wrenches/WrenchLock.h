// kalder::wrenches::WrenchLock: the hydraulic lock of the upper worktable
// wrench, shared by its two parts (users 0 and 1). lock and unlock drive
// their valve and note the user's request; stop clears the user's requests
// and switches the valves off only once neither user requests anything.
// Locked is the locked sensor on and the unlocked sensor off.
#ifndef WRENCHES_WRENCHLOCK_H
#define WRENCHES_WRENCHLOCK_H

#include <array>

#include "Misc/IMovingMechanicsCommonDataSupplier.h"
#include "Wrenches/WrenchActuator.h"
#include "Wrenches/WrenchInterfaces.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder::wrenches {

class WrenchLock : public IWrenchLock {
public:
    static constexpr int kUsers = 2;

    // Writes false to both outputs, then subscribes to the sensors. A null
    // supplier throws AssertNotNullFailure ("WrenchLock::m_pCommonData"). A
    // user other than 0 or 1 is a failed check and changes nothing.
    WrenchLock(zel::datapoint::BoolDatapoint* lockOutput, zel::datapoint::BoolDatapoint* unlockOutput,
               zel::datapoint::BoolDatapoint* lockedInput, zel::datapoint::BoolDatapoint* unlockedInput,
               IMovingMechanicsCommonDataSupplier* commonData);
    WrenchLock(const WrenchLock&) = delete;
    WrenchLock& operator=(const WrenchLock&) = delete;

    bool lock(int user) override;
    bool unlock(int user) override;
    void stop(int user) override;
    bool isLocked() override { return m_valves.atFirst(); }
    bool isUnlocked() override { return m_valves.atSecond(); }

private:
    bool drive(int user, bool lock);
    bool isValidUser(int user, int line) const;

    // First lock, second unlock.
    WrenchActuator m_valves;
    std::array<bool, kUsers> m_lockRequested{};
    std::array<bool, kUsers> m_unlockRequested{};
};

} // namespace kalder::wrenches

#endif
