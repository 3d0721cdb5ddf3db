// The module information of the simulator for tests that need module
// numbers, types and names from the hardware module table.
#ifndef HELVIKBASE_TESTS_HELVIKMODULEINFOFIXTURE_H
#define HELVIKBASE_TESTS_HELVIKMODULEINFOFIXTURE_H

#include "Base/BaseModuleInfo.h"
#include "Base/IModuleIdentitySource.h"
#include "ZelBasic/ModuleInfoProvider.h"

namespace helviktest {

class SimulatorIdentity : public IModuleIdentitySource {
public:
    std::uint32_t getSwitchSetting() const override { return 0; }
    std::uint16_t getIdentityNumber() const override { return 0; }
};

// The I/O simulator (module 120), installed while it lives: uninstalled
// before it goes, so that no task asks it while it is destroyed.
struct SimulatorModuleInfo {
    ~SimulatorModuleInfo() { ModuleInfoProvider::instance()->setModuleInfo(nullptr); }

    SimulatorIdentity identity;
    BaseModuleInfo info{7, &identity, ""};
};

} // namespace helviktest

#endif
