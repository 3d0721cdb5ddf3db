// The description of the I/O module type PwmIo of the list
// (KALDER_IO_MODULE_TYPES) in the list of descriptions (IoModuleTypes.h):
// its layout's kType.
#ifndef BASE_IOMODULES_DESCRIPTIONS_PWMIO_H
#define BASE_IOMODULES_DESCRIPTIONS_PWMIO_H

#include "Base/iomodules/PwmIoLayout.h"

constexpr const IoModuleType* kIoModuleDescriptionPwmIo = &pwmio::kType;

#endif
