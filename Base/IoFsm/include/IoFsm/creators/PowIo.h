// The creator IoInit registers for the I/O module type PowIo of the list
// (KALDER_IO_MODULE_TYPES): the power I/O module's class, VoPowIo.
#ifndef IOFSM_CREATORS_POWIO_H
#define IOFSM_CREATORS_POWIO_H

#include "IoFsm/IoInit.h"
#include "IoFsm/VoPowIo.h"

inline constexpr IoModuleCreator kIoModuleCreatorPowIo = &VoPdoModule::create<VoPowIo>;

#endif
