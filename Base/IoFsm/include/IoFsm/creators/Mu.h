// The creator IoInit registers for the I/O module type Mu of the list
// (KALDER_IO_MODULE_TYPES): the class of the MU unit's kind (type 13, createMuModuleOfType).
#ifndef IOFSM_CREATORS_MU_H
#define IOFSM_CREATORS_MU_H

#include "IoFsm/IoInit.h"
#include "IoFsm/VoMuModule.h"

inline constexpr IoModuleCreator kIoModuleCreatorMu = &createMuModule;

#endif
