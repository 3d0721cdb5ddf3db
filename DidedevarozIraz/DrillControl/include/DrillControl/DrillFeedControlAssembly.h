// createDrillFeedControl: builds the automatic drill feed control (the ten
// PID regulators in five pilot/ream pairs, the bit-force and the
// penetration-rate control machines, the flow actuation calculation, the
// restart and collaring memories, the drill feed control machine and its
// context), binds every parameter item, and answers the machine, idle.
// Everything built lives for the life of the program.
//
//     IDrillFeedControlFsm* dfc = createDrillFeedControl(server, events, logger, cylinder,
//                                                        &penRate, drillInput, bitForceParam,
//                                                        drillDirection, true, 50.0);
#ifndef DRILLCONTROL_DRILLFEEDCONTROLASSEMBLY_H
#define DRILLCONTROL_DRILLFEEDCONTROLASSEMBLY_H

#include "DrillControl/DrillFeedControlFsm.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"

namespace rb::drillControl::drillFeedControl {

// Datapoint and constructor failures propagate as exceptions. The
// penetration rate calculation may be null only without the length sensor.
// The developer log lines go to the developer log front.
IDrillFeedControlFsm* createDrillFeedControl(zel::datapoint::IDatapointServer& datapointServer,
                                             zel::events::IEventDispatcher& eventService,
                                             ruDedu::tools::IDebugLogger& debugLogger,
                                             IThrustCylinderCalculations& thrustCylinderCalculations,
                                             IPenetrationRateCalculation* penetrationRateCalculation,
                                             IRBDrillInput& drillInput, IBitForceControlParam& bitForceControlParam,
                                             IDrillDirection& drillDirection, bool lengthSensorUsed,
                                             double cycleTimeMs);

} // namespace rb::drillControl::drillFeedControl

#endif
