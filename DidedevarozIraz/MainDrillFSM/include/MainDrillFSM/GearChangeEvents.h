// The automatic gear change events that the jog input follows: the start
// of an automatic gear change and its end, done or failed. Plain events
// (priority 2, id 0) without fields; each exists once (Class::prototype()).
#ifndef MAINDRILLFSM_GEARCHANGEEVENTS_H
#define MAINDRILLFSM_GEARCHANGEEVENTS_H

#include "ZelGeneral/event/Event.h"

namespace rb {

class AutoGearChangeEvents : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(AutoGearChangeEvents, zel::events::Event)
    AutoGearChangeEvents() : Event(2, 0) {}
    AutoGearChangeEvents(const AutoGearChangeEvents& other) = default;
};

class EvStartAutoGearChange : public AutoGearChangeEvents {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(EvStartAutoGearChange, AutoGearChangeEvents)
    EvStartAutoGearChange() = default;
};

class EvAutoGearChangeDone : public AutoGearChangeEvents {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(EvAutoGearChangeDone, AutoGearChangeEvents)
    EvAutoGearChangeDone() = default;
};

class EvAutoGearChangeFailed : public AutoGearChangeEvents {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(EvAutoGearChangeFailed, AutoGearChangeEvents)
    EvAutoGearChangeFailed() = default;
};

} // namespace rb

#endif
