// The motor control events (namespace rb::motorcontrol).
//
// System events of the motor resources, derived from
// ExternalMotorResourcesEvent: EvRotationSystemStarted / Stopped,
// EvFeedSystemStarted / Stopped, EvAuxilarySystemStarted / Stopped,
// EvLubeSystemStarted / Stopped.
//
// Turn-off requests of the automatic shutdown to the motor control state
// machines, derived from ExternalMotorControlEvent: EvTurnOffRotationMotor,
// EvTurnOffThrustMotor, EvTurnOffLubeMotor.
//
// None carries data: each exists once (Class::prototype()), and cloning one
// gives that instance back. The bases are plain events (priority 2, id 0).
#ifndef QUORSYSTEM_MOTORCONTROLEVENTS_H
#define QUORSYSTEM_MOTORCONTROLEVENTS_H

#include "QuorSystem/EventFamily.h"

namespace rb::motorcontrol {

RB_PLAIN_EVENT(ExternalMotorResourcesEvent);
RB_PLAIN_EVENT(ExternalMotorControlEvent);

RB_SHARED_EVENT(EvRotationSystemStarted, ExternalMotorResourcesEvent);
RB_SHARED_EVENT(EvRotationSystemStopped, ExternalMotorResourcesEvent);
RB_SHARED_EVENT(EvFeedSystemStarted, ExternalMotorResourcesEvent);
RB_SHARED_EVENT(EvFeedSystemStopped, ExternalMotorResourcesEvent);
RB_SHARED_EVENT(EvAuxilarySystemStarted, ExternalMotorResourcesEvent);
RB_SHARED_EVENT(EvAuxilarySystemStopped, ExternalMotorResourcesEvent);
RB_SHARED_EVENT(EvLubeSystemStarted, ExternalMotorResourcesEvent);
RB_SHARED_EVENT(EvLubeSystemStopped, ExternalMotorResourcesEvent);
RB_SHARED_EVENT(EvTurnOffRotationMotor, ExternalMotorControlEvent);
RB_SHARED_EVENT(EvTurnOffThrustMotor, ExternalMotorControlEvent);
RB_SHARED_EVENT(EvTurnOffLubeMotor, ExternalMotorControlEvent);

} // namespace rb::motorcontrol

#endif
