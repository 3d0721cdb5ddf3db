// The items of the manual drill feed control over a test datapoint server:
// the vectors with their pilot drilling and reaming elements and the single
// items from the server, the three flag vectors of their own.
#ifndef DRILLCONTROLTEST_MANUALFEEDCONTROLTESTITEMS_H
#define DRILLCONTROLTEST_MANUALFEEDCONTROLTESTITEMS_H

#include <cstdint>

#include "Base/items/BaseDbTable.h"
#include "DrillControl/ManualDrillFeedControlData.h"
#include "GearboxTest/InMemoryDatapointServer.h"
#include "RBInterface/RigDataPointIds.h"

namespace drilltest {

struct ManualFeedControlTestItems {
    explicit ManualFeedControlTestItems(rb::test::InMemoryDatapointServer& server)
        : ramp(DBI_BFC_USE_RAMP_SETPOINT, 2),
          rampAtRestart(DBI_BFC_USE_RAMP_SETPOINT_AT_RESTART, 2),
          fastDecrease(DBI_DRI_PEN_RATE_REG_USE_FLOW_DEC_AT_REG_START, 2),
          items{server.floatVector(DBI_DRI_PRC_ORDERED_PEN_RATE, 2),
                server.floatVector(DBI_DRI_PRC_USER_MAX_PEN_RATE_MHOUR, 2),
                server.floatVector(DBI_DRI_DFC_FLOW_FOLLOW_FORCE_OFFSET_PERCENT, 2),
                server.floatVector(DBI_DRI_DFC_START_DRILL_COLLARING_SPEED, 2),
                server.floatVector(DBI_DRI_DFC_START_DRILL_COLLARING_PRESS_ACT, 2),
                server.floatVector(DBI_DRI_DFC_START_DRILL_COLLARING_FLOW_ACT, 2),
                server.floatVector(DBI_DRI_DFC_ANTIJAM_RESTART_PERC_OF_NORMAL_DRILL, 2),
                server.longPoint(DBI_DRI_PRC_CONTROL_TYPE),
                ramp,
                rampAtRestart,
                fastDecrease,
                server.longPoint(DBI_DRI_DFC_SYMBOL_STATUS),
                server.longPoint(DBI_DRI_REAMING_ON),
                server.boolPoint(DBI_DRI_DRILL_FEED_CONTROL_ON),
                server.boolPoint(BaseDbTable::DBI_DB_LOADING_PARAMETERS),
                server.boolPoint(DBI_DRI_BFC_DEV_LOG_ON)}
    {
    }

    rb::test::InMemoryBoolVector ramp;
    rb::test::InMemoryBoolVector rampAtRestart;
    rb::test::InMemoryBoolVector fastDecrease;
    rb::drillControl::drillFeedControl::ManualDrillFeedControlItems items;
};

} // namespace drilltest

#endif
