// The creator IoInit registers for the I/O module type Dccm of the list
// (KALDER_IO_MODULE_TYPES): none, the serial unit has no CAN module object
// (createSerialModule, SerialModule.h, makes it).
#ifndef IOFSM_CREATORS_DCCM_H
#define IOFSM_CREATORS_DCCM_H

#include "IoFsm/IoInit.h"

inline constexpr IoModuleCreator kIoModuleCreatorDccm = nullptr;

#endif
