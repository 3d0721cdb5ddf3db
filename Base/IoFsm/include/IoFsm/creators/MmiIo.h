// The creator IoInit registers for the I/O module type MmiIo of the list
// (KALDER_IO_MODULE_TYPES): the MMI I/O module's class, VoMmiIo.
#ifndef IOFSM_CREATORS_MMIIO_H
#define IOFSM_CREATORS_MMIIO_H

#include "IoFsm/IoInit.h"
#include "IoFsm/VoMmiIo.h"

inline constexpr IoModuleCreator kIoModuleCreatorMmiIo = &VoPdoModule::create<VoMmiIo>;

#endif
