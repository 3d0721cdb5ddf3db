// The creator IoInit registers for the I/O module type DecT3 of the list
// (KALDER_IO_MODULE_TYPES): the decoder DecT3's class, VoDecT3.
#ifndef IOFSM_CREATORS_DECT3_H
#define IOFSM_CREATORS_DECT3_H

#include "IoFsm/IoInit.h"
#include "IoFsm/VoDecT3.h"

inline constexpr IoModuleCreator kIoModuleCreatorDecT3 = &VoPdoModule::create<VoDecT3>;

#endif
