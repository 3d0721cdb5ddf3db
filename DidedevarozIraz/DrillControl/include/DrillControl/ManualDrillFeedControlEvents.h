// The events of the manual drill feed control handler. None carries data;
// each is raised as its one shared instance (prototype()).
//
//     EvEnableDFC, EvDisableDFC     the operator's drill feed control switch
//     EvExecuteManDFC2, EvExecuteManDFC   the cycle (the handler reacts to the second)
//     EvStartDFC                    the start condition holds
//     EvDrillStopError              posted with a low-bit-force stop
#ifndef DRILLCONTROL_MANUALDRILLFEEDCONTROLEVENTS_H
#define DRILLCONTROL_MANUALDRILLFEEDCONTROLEVENTS_H

#include "QuorSystem/EventFamily.h"

namespace rb::drillControl::drillFeedControl {

RB_PLAIN_EVENT(ManualDrillFeedControlHandlerEvents);

RB_SHARED_EVENT(EvEnableDFC, ManualDrillFeedControlHandlerEvents);
RB_SHARED_EVENT(EvDisableDFC, ManualDrillFeedControlHandlerEvents);
RB_SHARED_EVENT(EvExecuteManDFC2, ManualDrillFeedControlHandlerEvents);
RB_SHARED_EVENT(EvExecuteManDFC, ManualDrillFeedControlHandlerEvents);
RB_SHARED_EVENT(EvStartDFC, ManualDrillFeedControlHandlerEvents);
RB_SHARED_EVENT(EvDrillStopError, ManualDrillFeedControlHandlerEvents);

} // namespace rb::drillControl::drillFeedControl

#endif
