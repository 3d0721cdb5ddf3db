// RigEventCatalog: the builder of the rig events (ids 4 to 601) in the
// event map, generated at build time from data/RigEventCatalog.csv. Its
// constructor adds the rows of every selected section in table order; the
// flags switch whole sections:
//
//     useDriveTextsForThrust  events 80, 81, 83 with the drive texts
//     useHydraulicDrive       the hydraulic-drive sections
//     useVfDrive              the variable-frequency drive section
//     usePipeLoader           the pipe-loader automation section
//     useAutoThreading        the automatic threading section
//     useRodRack              the rod-rack section
//     useTwoChargePumps       events 117 and 118 in place of 117 alone (with
//                             the hydraulic drive only)
//
// hydDriveMotorTextId is the text of event 100 (the application passes
// 100866). Running it again replaces every row by an equal copy. The event
// ids are in RBInterface/RigEventIds.h.
#ifndef RBINTERFACE_RIGEVENTCATALOG_H
#define RBINTERFACE_RIGEVENTCATALOG_H

#include <cstdint>

namespace zel::eventreport {
class IEventMap;
} // namespace zel::eventreport

class RigEventCatalog {
public:
    // Into the program's event map.
    RigEventCatalog(bool useDriveTextsForThrust, bool useHydraulicDrive, bool useVfDrive, bool usePipeLoader,
                    bool useAutoThreading, bool useRodRack, bool useTwoChargePumps, std::int32_t hydDriveMotorTextId);
    // Into the given map.
    RigEventCatalog(zel::eventreport::IEventMap& map, bool useDriveTextsForThrust, bool useHydraulicDrive,
                    bool useVfDrive, bool usePipeLoader, bool useAutoThreading, bool useRodRack,
                    bool useTwoChargePumps, std::int32_t hydDriveMotorTextId);
};

#endif
