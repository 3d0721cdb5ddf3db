/*
 * Fills a database table with the rig's data point rows, chosen by the machine's option flags. The
 * short constructor takes the global table and looks up in the system configuration whether a
 * second display is present; the long one gets both from its caller, which lets tests work on a
 * table of their own. All the work is done during construction.
 */
#include "RBInterface/RigDataPointCatalog.h"

#include "Base/database/SystemConfigurationProvider.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelBasic/ZelList.h"
#include "ZelGeneral/database/DataBaseTable.h"

namespace {

// The second display counts as present when the module number right after the first display's is
// among the active main modules.
bool secondDisplayOfTheSystem()
{
    ZelList<std::int32_t> modules;
    SystemConfigurationProvider::instance()->getConfiguration().getActiveMainModuleNumbers(modules);
    for (std::int32_t module : modules) {
        if (module == controlunit::kFirstDisplayModule + 1) {
            return true;
        }
    }
    return false;
}

} // namespace

// Reads the system configuration at once, so that has to be loaded before the catalog is
// constructed.
RigDataPointCatalog::RigDataPointCatalog(bool useAutoThreading, bool useAutoDrilling, bool usePipeLoader,
                                         bool useVfDrive, bool useRemoteControl, bool useRodRack, bool useCrane,
                                         bool useOilLeakDetection, bool useThirdTorqueCalibrationSet,
                                         bool useTorqueSensorCalibration)
    : RigDataPointCatalog(*DataBaseTable::instance(), secondDisplayOfTheSystem(), useAutoThreading, useAutoDrilling,
                          usePipeLoader, useVfDrive, useRemoteControl, useRodRack, useCrane, useOilLeakDetection,
                          useThirdTorqueCalibrationSet, useTorqueSensorCalibration)
{
}

RigDataPointCatalog::RigDataPointCatalog(IDataBaseTable& table, bool secondDisplayConfigured, bool useAutoThreading,
                                         bool useAutoDrilling, bool usePipeLoader, bool useVfDrive,
                                         bool useRemoteControl, bool useRodRack, bool useCrane,
                                         bool useOilLeakDetection, bool useThirdTorqueCalibrationSet,
                                         bool useTorqueSensorCalibration)
{
    // The second display doubles the number of items in the lever rows from 4 to 8.
    build(table, secondDisplayConfigured ? 8 : 4, useAutoThreading, useAutoDrilling, usePipeLoader, useVfDrive,
          useRemoteControl, useRodRack, useCrane, useOilLeakDetection, useThirdTorqueCalibrationSet,
          useTorqueSensorCalibration);
}
