// kalder::wrenches::WrenchLock: the hydraulic lock of the upper worktable
// wrench, shared by its two parts (users 0 and 1). lock and unlock drive
// their valve and note the user's request; stop clears the user's requests
// and switches the valves off only once neither user requests anything.
// Locked is the locked sensor on and the unlocked sensor off.
#ifndef WRENCHES_WRENCHLOCK_H
#define WRENCHES_WRENCHLOCK_H

#include <array>

#include "Misc/IMovingMechanicsCommonDataSupplier.h"
#include "Wrenches/WrenchInterfaces.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder {
namespace wrenches {

class WrenchLock : public IWrenchLock, public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr int kUsers = 2;

    // Writes false to both outputs, then subscribes to the sensors. A null
    // supplier throws AssertNotNullFailure ("WrenchLock::m_pCommonData"). A
    // user other than 0 or 1 is a failed check and changes nothing.
    WrenchLock(zel::datapoint::BoolDatapoint* lockOutput, zel::datapoint::BoolDatapoint* unlockOutput,
               zel::datapoint::BoolDatapoint* lockedInput, zel::datapoint::BoolDatapoint* unlockedInput,
               IMovingMechanicsCommonDataSupplier* commonData);
    ~WrenchLock() override;
    WrenchLock(const WrenchLock&) = delete;
    WrenchLock& operator=(const WrenchLock&) = delete;

    bool lock(int user) override;
    bool unlock(int user) override;
    void stop(int user) override;
    bool isLocked() override { return m_locked && !m_unlocked; }
    bool isUnlocked() override { return m_unlocked && !m_locked; }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    bool drive(int user, bool lock);
    bool isValidUser(int user, int line) const;

    zel::datapoint::BoolDatapoint* m_pLockOutput;
    zel::datapoint::BoolDatapoint* m_pUnlockOutput;
    zel::datapoint::BoolDatapoint* m_pLockedInput;
    zel::datapoint::BoolDatapoint* m_pUnlockedInput;
    bool m_locked = false;
    bool m_unlocked = false;
    std::array<bool, kUsers> m_lockRequested{};
    std::array<bool, kUsers> m_unlockRequested{};
    IMovingMechanicsCommonDataSupplier* m_pCommonData;
};

} // namespace wrenches
} // namespace kalder

#endif
