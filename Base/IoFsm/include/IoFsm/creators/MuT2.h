// The creator IoInit registers for the I/O module type MuT2 of the list
// (KALDER_IO_MODULE_TYPES): the class of the MU unit's kind (type 22, createMuModuleOfType).
#ifndef IOFSM_CREATORS_MUT2_H
#define IOFSM_CREATORS_MUT2_H

#include "IoFsm/IoInit.h"
#include "IoFsm/VoMuModule.h"

inline constexpr IoModuleCreator kIoModuleCreatorMuT2 = &createMuT2Module;

#endif
