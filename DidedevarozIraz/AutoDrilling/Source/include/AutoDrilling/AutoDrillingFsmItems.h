// rb::autoDrilling::AutoDrillingFsmItems: the datapoints of the 48 items the
// automatic drilling's data object reads and writes, in the order in which
// the manager binds them (the last, DBI_AUTOSHUTDOWN_ACTIVE, tells who ends
// the sequence at the stop position). Per-mode items come as a reaming and a piloting
// datapoint; the float vectors hold element 0 for piloting and element 1
// for reaming.
#ifndef AUTODRILLING_AUTODRILLINGFSMITEMS_H
#define AUTODRILLING_AUTODRILLINGFSMITEMS_H

#include "ZelGeneral/datapoint/IDatapointServer.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/datapoint/VectorDatapoints.h"

namespace rb::autoDrilling {

struct AutoDrillingFsmItems {
    zel::datapoint::BoolDatapoint* guiAntiJamOn = nullptr;
    zel::datapoint::LongDatapoint* reamingOn = nullptr;
    zel::datapoint::BoolDatapoint* emergencyStopActivated = nullptr;
    zel::datapoint::FloatDatapoint* penRateMPerHour = nullptr;
    zel::datapoint::BoolDatapoint* drillingActive = nullptr;
    zel::datapoint::LongDatapoint* penRateControlType = nullptr;
    zel::datapoint::FloatVectorDatapoint* collaringPressAct = nullptr;
    zel::datapoint::FloatVectorDatapoint* collaringFlowAct = nullptr;
    zel::datapoint::FloatDatapoint* maxNetForceBeforeRockContactReaming = nullptr;
    zel::datapoint::FloatDatapoint* maxNetForceBeforeRockContactPiloting = nullptr;
    zel::datapoint::FloatDatapoint* rockContactNetForceLevelReaming = nullptr;
    zel::datapoint::FloatDatapoint* rockContactNetForceLevelPiloting = nullptr;
    zel::datapoint::FloatVectorDatapoint* orderedWob = nullptr;
    zel::datapoint::FloatVectorDatapoint* userMaxWob = nullptr;
    zel::datapoint::FloatVectorDatapoint* orderedPenRate = nullptr;
    zel::datapoint::FloatVectorDatapoint* rampStartForcePerSecond = nullptr;
    zel::datapoint::BoolDatapoint* antiJamOn = nullptr;
    zel::datapoint::BoolDatapoint* checkDrillStringOn = nullptr;
    zel::datapoint::LongDatapoint* netForceResetWaitTime = nullptr;
    zel::datapoint::LongDatapoint* netForceResetMaxTime = nullptr;
    zel::datapoint::FloatDatapoint* netForceResetMaxDiff = nullptr;
    zel::datapoint::FloatDatapoint* workRpmPiloting = nullptr;
    zel::datapoint::FloatDatapoint* workRpmReaming = nullptr;
    zel::datapoint::LongDatapoint* rampUpTimePiloting = nullptr;
    zel::datapoint::LongDatapoint* rampUpTimeReaming = nullptr;
    zel::datapoint::LongDatapoint* rampDownTimePiloting = nullptr;
    zel::datapoint::LongDatapoint* rampDownTimeReaming = nullptr;
    zel::datapoint::FloatDatapoint* pilotingStartRpm = nullptr;
    zel::datapoint::FloatDatapoint* reamingStartRpm = nullptr;
    zel::datapoint::LongDatapoint* reducedTargetNetForceReaming = nullptr;
    zel::datapoint::LongDatapoint* reducedTargetNetForcePiloting = nullptr;
    zel::datapoint::LongDatapoint* normalTargetNetForceReaming = nullptr;
    zel::datapoint::LongDatapoint* normalTargetNetForcePiloting = nullptr;
    zel::datapoint::LongDatapoint* reducedMaxNetForceReaming = nullptr;
    zel::datapoint::LongDatapoint* reducedMaxNetForcePiloting = nullptr;
    zel::datapoint::LongDatapoint* normalMaxNetForceReaming = nullptr;
    zel::datapoint::LongDatapoint* normalMaxNetForcePiloting = nullptr;
    zel::datapoint::FloatDatapoint* collaringTargetPenRateReaming = nullptr;
    zel::datapoint::FloatDatapoint* collaringTargetPenRatePiloting = nullptr;
    zel::datapoint::FloatDatapoint* normalTargetPenRateReaming = nullptr;
    zel::datapoint::FloatDatapoint* normalTargetPenRatePiloting = nullptr;
    zel::datapoint::FloatDatapoint* collaringMaxPenRateReaming = nullptr;
    zel::datapoint::FloatDatapoint* collaringMaxPenRatePiloting = nullptr;
    zel::datapoint::LongDatapoint* distToHoleBottomReaming = nullptr;
    zel::datapoint::LongDatapoint* distToHoleBottomPiloting = nullptr;
    zel::datapoint::FloatDatapoint* autoTraverseTarget = nullptr;
    zel::datapoint::FloatDatapoint* debugState = nullptr;
    zel::datapoint::BoolDatapoint* autoShutDownActive = nullptr;
};

// The items of the own module from the server: scalars by their item ids,
// the vectors as item vectors.
AutoDrillingFsmItems bindAutoDrillingFsmItems(zel::datapoint::IDatapointServer& server);

} // namespace rb::autoDrilling

#endif
