// The creator IoInit registers for the I/O module type IoT2 of the list
// (KALDER_IO_MODULE_TYPES): the I/O module IoT2's class, VoIoT2.
#ifndef IOFSM_CREATORS_IOT2_H
#define IOFSM_CREATORS_IOT2_H

#include "IoFsm/IoInit.h"
#include "IoFsm/VoIoT2.h"

inline constexpr IoModuleCreator kIoModuleCreatorIoT2 = &VoPdoModule::create<VoIoT2>;

#endif
