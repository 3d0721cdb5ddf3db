// The creator IoInit registers for the I/O module type PwmIo of the list
// (KALDER_IO_MODULE_TYPES): the PWM I/O module's class, VoPwmIo.
#ifndef IOFSM_CREATORS_PWMIO_H
#define IOFSM_CREATORS_PWMIO_H

#include "IoFsm/IoInit.h"
#include "IoFsm/VoPwmIo.h"

inline constexpr IoModuleCreator kIoModuleCreatorPwmIo = &VoPdoModule::create<VoPwmIo>;

#endif
