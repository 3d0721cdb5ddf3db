// The description of the I/O module type PowIo of the list
// (KALDER_IO_MODULE_TYPES) in the list of descriptions (IoModuleTypes.h):
// its layout's kType.
#ifndef BASE_IOMODULES_DESCRIPTIONS_POWIO_H
#define BASE_IOMODULES_DESCRIPTIONS_POWIO_H

#include "Base/iomodules/PowIoLayout.h"

constexpr const IoModuleType* kIoModuleDescriptionPowIo = &powio::kType;

#endif
