// The creator IoInit registers for the I/O module type DecT2 of the list
// (KALDER_IO_MODULE_TYPES): the decoder DecT2's class, VoDecT2.
#ifndef IOFSM_CREATORS_DECT2_H
#define IOFSM_CREATORS_DECT2_H

#include "IoFsm/IoInit.h"
#include "IoFsm/VoDecT2.h"

inline constexpr IoModuleCreator kIoModuleCreatorDecT2 = &VoPdoModule::create<VoDecT2>;

#endif
