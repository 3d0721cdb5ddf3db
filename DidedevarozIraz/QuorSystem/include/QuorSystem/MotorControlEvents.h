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

#include "ZelGeneral/event/Event.h"

namespace rb::motorcontrol {

class ExternalMotorResourcesEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(ExternalMotorResourcesEvent, zel::events::Event)
    ExternalMotorResourcesEvent() : Event(2, 0) {}
    ExternalMotorResourcesEvent(const ExternalMotorResourcesEvent& other) = default;
};

class ExternalMotorControlEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(ExternalMotorControlEvent, zel::events::Event)
    ExternalMotorControlEvent() : Event(2, 0) {}
    ExternalMotorControlEvent(const ExternalMotorControlEvent& other) = default;
};

#define RB_MOTORCONTROL_SHARED_EVENT(Name, Parent)                                                        \
    class Name : public Parent {                                                                          \
        IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(Name, Parent)                                           \
        Name() = default;                                                                                 \
    }

RB_MOTORCONTROL_SHARED_EVENT(EvRotationSystemStarted, ExternalMotorResourcesEvent);
RB_MOTORCONTROL_SHARED_EVENT(EvRotationSystemStopped, ExternalMotorResourcesEvent);
RB_MOTORCONTROL_SHARED_EVENT(EvFeedSystemStarted, ExternalMotorResourcesEvent);
RB_MOTORCONTROL_SHARED_EVENT(EvFeedSystemStopped, ExternalMotorResourcesEvent);
RB_MOTORCONTROL_SHARED_EVENT(EvAuxilarySystemStarted, ExternalMotorResourcesEvent);
RB_MOTORCONTROL_SHARED_EVENT(EvAuxilarySystemStopped, ExternalMotorResourcesEvent);
RB_MOTORCONTROL_SHARED_EVENT(EvLubeSystemStarted, ExternalMotorResourcesEvent);
RB_MOTORCONTROL_SHARED_EVENT(EvLubeSystemStopped, ExternalMotorResourcesEvent);
RB_MOTORCONTROL_SHARED_EVENT(EvTurnOffRotationMotor, ExternalMotorControlEvent);
RB_MOTORCONTROL_SHARED_EVENT(EvTurnOffThrustMotor, ExternalMotorControlEvent);
RB_MOTORCONTROL_SHARED_EVENT(EvTurnOffLubeMotor, ExternalMotorControlEvent);

#undef RB_MOTORCONTROL_SHARED_EVENT

} // namespace rb::motorcontrol

#endif
