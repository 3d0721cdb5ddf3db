// The events of the drill feed control machine. None carries data; each is
// raised as its one shared instance (prototype()).
//
//     EvExecute_Level3, EvExecute_Level2, EvExecute   the three levels of a cycle
//     EvStop                                          regulation ends
//     EvPressureValveBitforce, EvPressureValvePenRate,
//     EvFlowValveBitforce, EvFlowValvePenRate, EvAboveDecFlow   valve and quantity
//     EvDFCBitforceActive, EvDFCPenetrationRateActive,
//     EvDrillLengthSensorError                        published to the drill context
#ifndef DRILLCONTROL_DRILLFEEDCONTROLEVENTS_H
#define DRILLCONTROL_DRILLFEEDCONTROLEVENTS_H

#include "QuorSystem/EventFamily.h"

namespace rb::drillControl::drillFeedControl {

RB_PLAIN_EVENT(DrillFeedControlEvents);

RB_SHARED_EVENT(EvExecute_Level3, DrillFeedControlEvents);
RB_SHARED_EVENT(EvExecute_Level2, DrillFeedControlEvents);
RB_SHARED_EVENT(EvExecute, DrillFeedControlEvents);
RB_SHARED_EVENT(EvStop, DrillFeedControlEvents);
RB_SHARED_EVENT(EvPressureValveBitforce, DrillFeedControlEvents);
RB_SHARED_EVENT(EvPressureValvePenRate, DrillFeedControlEvents);
RB_SHARED_EVENT(EvFlowValveBitforce, DrillFeedControlEvents);
RB_SHARED_EVENT(EvFlowValvePenRate, DrillFeedControlEvents);
RB_SHARED_EVENT(EvAboveDecFlow, DrillFeedControlEvents);
RB_SHARED_EVENT(EvDFCBitforceActive, DrillFeedControlEvents);
RB_SHARED_EVENT(EvDFCPenetrationRateActive, DrillFeedControlEvents);
RB_SHARED_EVENT(EvDrillLengthSensorError, DrillFeedControlEvents);

} // namespace rb::drillControl::drillFeedControl

#endif
