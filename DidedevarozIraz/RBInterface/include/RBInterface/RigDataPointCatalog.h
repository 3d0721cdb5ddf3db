// RigDataPointCatalog: the builder of the rig's data points (1661 rows,
// ids 41 to 2202, with every flag set) in the database table, generated at
// build time from data/RigDataPointCatalog.csv. Its constructor appends the
// rows of every selected section in the order of addition; ten flags switch
// whole sections (useThirdTorqueCalibrationSet only with
// useTorqueSensorCalibration). The 75 operator-lever rows get 8 elements
// when a second display is configured, else 4. The item ids are in
// RBInterface/RigDataPointIds.h.
#ifndef RBINTERFACE_RIGDATAPOINTCATALOG_H
#define RBINTERFACE_RIGDATAPOINTCATALOG_H

#include <cstdint>

class IDataBaseTable;

class RigDataPointCatalog {
public:
    // Into the program's DataBaseTable; the second display as the system
    // configuration has it (display 2 among the main modules).
    RigDataPointCatalog(bool useAutoThreading, bool useAutoDrilling, bool usePipeLoader, bool useVfDrive,
                        bool useRemoteControl, bool useRodRack, bool useCrane, bool useOilLeakDetection,
                        bool useThirdTorqueCalibrationSet, bool useTorqueSensorCalibration);
    // Into the given table, with the second display given.
    RigDataPointCatalog(IDataBaseTable& table, bool secondDisplayConfigured, bool useAutoThreading,
                        bool useAutoDrilling, bool usePipeLoader, bool useVfDrive, bool useRemoteControl,
                        bool useRodRack, bool useCrane, bool useOilLeakDetection, bool useThirdTorqueCalibrationSet,
                        bool useTorqueSensorCalibration);

private:
    static void build(IDataBaseTable& table, std::int32_t lever, bool useAutoThreading, bool useAutoDrilling,
                      bool usePipeLoader, bool useVfDrive, bool useRemoteControl, bool useRodRack, bool useCrane,
                      bool useOilLeakDetection, bool useThirdTorqueCalibrationSet, bool useTorqueSensorCalibration);
};

#endif
