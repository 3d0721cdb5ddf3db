// RigCommonDbItems: the builder of the 286 rig-common items (ids -32737 to
// -32286: drilling set-up, inputs and outputs of the drilling pressures,
// positioning, lubrication, compressor, hydraulic oil, signal logging,
// performance and the operator levers), generated at build time from
// data/RigCommonDbItems.csv. Its constructor appends the items to the table
// in the order of the data file:
//
//     flag   memory type of the four missed-event counters: 1 when set,
//            else 2 (the program passes false)
//     count  drill-bit parameter sets: the element count of the per-bit
//            items and the maximum of DBI_DRI_DRILL_BIT (the program passes 5)
//
// DBI_SIGNAL_LOGGER_MAX starts at 20, 20, 20; DBI_REGISTERED_SIGNAL_LOGGERS
// at one blank. The item ids are in RigCommon/RigCommonDbItemIds.h.
#ifndef RIGCOMMON_RIGCOMMONDBITEMS_H
#define RIGCOMMON_RIGCOMMONDBITEMS_H

#include <cstdint>

class IDataBaseTable;

class RigCommonDbItems {
public:
    // Into the program's DataBaseTable.
    RigCommonDbItems(bool flag, std::int32_t count);
    RigCommonDbItems(IDataBaseTable& table, bool flag, std::int32_t count);

private:
    bool m_flag;
    std::int32_t m_count;
};

#endif
