// The automatic gear change events that the jog input follows: the start
// of an automatic gear change and its end, done or failed. Plain events
// (priority 2, id 0) without fields; each exists once (Class::prototype()).
#ifndef MAINDRILLFSM_GEARCHANGEEVENTS_H
#define MAINDRILLFSM_GEARCHANGEEVENTS_H

#include "QuorSystem/EventFamily.h"

namespace rb {

RB_PLAIN_EVENT(AutoGearChangeEvents);
RB_SHARED_EVENT(EvStartAutoGearChange, AutoGearChangeEvents);
RB_SHARED_EVENT(EvAutoGearChangeDone, AutoGearChangeEvents);
RB_SHARED_EVENT(EvAutoGearChangeFailed, AutoGearChangeEvents);

} // namespace rb

#endif
