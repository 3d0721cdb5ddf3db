// The module class of each I/O module type of the list
// (KALDER_IO_MODULE_TYPES), the creator IoInit registers for the type:
// kIoModuleCreator<Name>, defined beside the type's class (Vo<Type>.cpp),
// null for a type without a CAN module object (the serial unit has its own
// start-up, createSerialModule). A type without its definition does not
// link.
#ifndef IOFSM_IOMODULECREATORS_H
#define IOFSM_IOMODULECREATORS_H

#include "Base/iomodules/IoModuleCodes.h"
#include "IoFsm/IoInit.h"

#define KALDER_IO_MODULE_CREATOR(Name, constant, code, centralPlace)                                                   \
    extern const IoModuleCreator kIoModuleCreator##Name;
KALDER_IO_MODULE_TYPES(KALDER_IO_MODULE_CREATOR)
#undef KALDER_IO_MODULE_CREATOR

#endif
