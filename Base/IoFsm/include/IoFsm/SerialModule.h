// The serial I/O module of this application module, made by IoInit after
// the CAN modules. When the own module is of the serial unit's module type
// and SYSCONF.TXT lists its index among the serial unit's applications,
// createSerialModule opens serial port 1 (an IORs232Task whose packets go
// to the state machine) and makes the unit's module object over it the
// state machine's serial module; otherwise it does nothing. The serial
// unit's module class defines it beside itself.
#ifndef IOFSM_SERIALMODULE_H
#define IOFSM_SERIALMODULE_H

#include "IoFsm/IoInit.h"

class IIoModuleOwner;
class IOFSM;

void createSerialModule(IOFSM& fsm, IIoModuleOwner& owner);

// The serial unit has no CAN module object for IoInit to register
// (IoInit.h): createSerialModule makes it.
template <>
struct IoModuleCreatorOf<IO_MODULE_IODCCM> : IoModuleCreatorIs<nullptr> {
};

#endif
