/*
 * Looks up the datapoints of the drilling sequence by id and returns their addresses in one plain
 * struct. AutoDrillingFsmManager calls this once while it is being built and passes the result to
 * AutoDrillingFsmData, which follows some of the items, reads others on demand and writes a few.
 * No values are read here.
 */
#include "AutoDrilling/AutoDrillingFsmItems.h"

#include "DrillControl/OwnUnitItems.h"
#include "RBInterface/RigDataPointIds.h"

namespace rb::autoDrilling {

AutoDrillingFsmItems bindAutoDrillingFsmItems(zel::datapoint::IDatapointServer& s)
{
    // This lookup object is gone when the function returns while the pointers stay in use, so the
    // datapoints must not belong to it.
    rb::drillControl::OwnUnitItems items(s);
    // The four helpers differ in the datapoint type they return. The compiler checks that type
    // against the field, but not whether the id really names an item of that type.
    auto b = [&items](std::int32_t id) { return &items.boolPoint(id); };
    auto l = [&items](std::int32_t id) { return &items.longPoint(id); };
    auto f = [&items](std::int32_t id) { return &items.floatPoint(id); };
    auto v = [&items](std::int32_t id) { return &items.floatVector(id); };
    // A field added to the struct needs a line here too, as this function gives it no other value.
    AutoDrillingFsmItems i;
    i.guiAntiJamOn = b(DBI_GUI_ANTI_JAM_ON);
    // A number rather than a bool, because AutoDrillingFsmData uses it as an index: 0 for
    // piloting, 1 for reaming.
    i.reamingOn = l(DBI_DRI_REAMING_ON);
    i.emergencyStopActivated = b(DBI_EMERGENCY_STOP_ACTIVATED);
    i.penRateMPerHour = f(DBI_PEN_RATE_MPERHOUR);
    i.drillingActive = b(DBI_DRILLING_ACTIVE);
    i.penRateControlType = l(DBI_DRI_PRC_CONTROL_TYPE);
    // A vector item carries both modes under one id, element 0 for piloting and element 1 for
    // reaming, where the single items need an id per mode.
    i.collaringPressAct = v(DBI_DRI_DFC_START_DRILL_COLLARING_PRESS_ACT);
    i.collaringFlowAct = v(DBI_DRI_DFC_START_DRILL_COLLARING_FLOW_ACT);
    // In the paired items both fields have the same type, so a swapped id compiles; the suffix of
    // the field and of the id have to agree.
    i.maxNetForceBeforeRockContactReaming = f(DBI_AUTO_DRILL_MAX_NET_FORCE_BEFORE_FIRST_ROCK_CONTACT_REAMING);
    i.maxNetForceBeforeRockContactPiloting = f(DBI_AUTO_DRILL_MAX_NET_FORCE_BEFORE_FIRST_ROCK_CONTACT_PILOTING);
    i.rockContactNetForceLevelReaming = f(DBI_AUTO_DRILL_ROCK_CONTACT_NET_FORCE_LEVEL_REAMING);
    i.rockContactNetForceLevelPiloting = f(DBI_AUTO_DRILL_ROCK_CONTACT_NET_FORCE_LEVEL_PILOTING);
    i.orderedWob = v(DBI_DRI_BFC_ORDERED_WOB);
    i.userMaxWob = v(DBI_DRI_BFC_USER_MAX_WOB);
    i.orderedPenRate = v(DBI_DRI_PRC_ORDERED_PEN_RATE);
    i.rampStartForcePerSecond = v(DBI_BFC_DRILL_RAMP_START_FORCE_SECOND);
    // This is the item that the sequence saves, sets and restores, whereas guiAntiJamOn is only
    // followed.
    i.antiJamOn = b(DBI_DRI_ANTI_JAM_ON);
    i.checkDrillStringOn = b(DBI_CHECK_DRILL_STRING_ON);
    i.netForceResetWaitTime = l(DBI_AUTO_DRILL_TIME_TO_WAIT_BEFORE_NET_FORCE_RESET);
    i.netForceResetMaxTime = l(DBI_AUTO_DRILL_NET_FORCE_RESET_MAX_TIME);
    i.netForceResetMaxDiff = f(DBI_AUTO_DRILL_NET_FORCE_RESET_MAX_DIFF_START);
    i.workRpmPiloting = f(DBI_AUTO_DRILL_WORK_RPM_PILOTING);
    i.workRpmReaming = f(DBI_AUTO_DRILL_WORK_RPM_REAMING);
    i.rampUpTimePiloting = l(DBI_AUTO_DRILL_WORK_RPM_RAMP_UP_TIME_PILOTING);
    i.rampUpTimeReaming = l(DBI_AUTO_DRILL_WORK_RPM_RAMP_UP_TIME_REAMING);
    i.rampDownTimePiloting = l(DBI_AUTO_DRILL_WORK_RPM_RAMP_DOWN_TIME_PILOTING);
    i.rampDownTimeReaming = l(DBI_AUTO_DRILL_WORK_RPM_RAMP_DOWN_TIME_REAMING);
    i.pilotingStartRpm = f(DBI_DRI_PILOTING_START_RPM);
    i.reamingStartRpm = f(DBI_DRI_REAMING_START_RPM);
    // The ids of the reduced forces begin with DBI_AUTO_DRILLING and those of the normal ones with
    // DBI_AUTO_DRILL, so a search for the longer prefix misses the normal forces.
    i.reducedTargetNetForceReaming = l(DBI_AUTO_DRILLING_REDUCED_TARGET_NETFORCE_REAMING);
    i.reducedTargetNetForcePiloting = l(DBI_AUTO_DRILLING_REDUCED_TARGET_NETFORCE_PILOTING);
    i.normalTargetNetForceReaming = l(DBI_AUTO_DRILL_NORMAL_TARGET_NETFORCE_REAMING);
    i.normalTargetNetForcePiloting = l(DBI_AUTO_DRILL_NORMAL_TARGET_NETFORCE_PILOTING);
    i.reducedMaxNetForceReaming = l(DBI_AUTO_DRILLING_REDUCED_MAX_NETFORCE_REAMING);
    i.reducedMaxNetForcePiloting = l(DBI_AUTO_DRILLING_REDUCED_MAX_NETFORCE_PILOTING);
    i.normalMaxNetForceReaming = l(DBI_AUTO_DRILL_NORMAL_MAX_NETFORCE_REAMING);
    i.normalMaxNetForcePiloting = l(DBI_AUTO_DRILL_NORMAL_MAX_NETFORCE_PILOTING);
    i.collaringTargetPenRateReaming = f(DBI_AUTO_DRILL_COLLARING_TARGET_PENRATE_REAMING);
    i.collaringTargetPenRatePiloting = f(DBI_AUTO_DRILL_COLLARING_TARGET_PENRATE_PILOTING);
    i.normalTargetPenRateReaming = f(DBI_AUTO_DRILL_NORMAL_TARGET_PENRATE_REAMING);
    i.normalTargetPenRatePiloting = f(DBI_AUTO_DRILL_NORMAL_TARGET_PENRATE_PILOTING);
    i.collaringMaxPenRateReaming = f(DBI_AUTO_DRILL_COLLARING_MAX_PENRATE_REAMING);
    i.collaringMaxPenRatePiloting = f(DBI_AUTO_DRILL_COLLARING_MAX_PENRATE_PILOTING);
    i.distToHoleBottomReaming = l(DBI_AUTO_DRILL_DRILLFEED_DIST_HOLEBOTTOM_REAMING);
    i.distToHoleBottomPiloting = l(DBI_AUTO_DRILL_DRILLFEED_DIST_HOLEBOTTOM_PILOTING);
    // Written by startFastTraverse and also registered as a traverse position, so both uses must
    // share this one datapoint.
    i.autoTraverseTarget = f(DBI_AUTO_DRILL_AUTOTRAVERSE_TO_START_DRILLFEED_POS);
    i.debugState = f(DBI_TEMPORARY_AUTO_DRILLING_FSM_STATE_DEBUG_PRINTOUT);
    i.autoShutDownActive = b(DBI_AUTOSHUTDOWN_ACTIVE);
    return i;
}

} // namespace rb::autoDrilling
