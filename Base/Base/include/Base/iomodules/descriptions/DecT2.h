// The description of the I/O module type DecT2 of the list
// (KALDER_IO_MODULE_TYPES) in the list of descriptions (IoModuleTypes.h):
// its layout's kType.
#ifndef BASE_IOMODULES_DESCRIPTIONS_DECT2_H
#define BASE_IOMODULES_DESCRIPTIONS_DECT2_H

#include "Base/iomodules/DecT2Layout.h"

constexpr const IoModuleType* kIoModuleDescriptionDecT2 = &dect2::kType;

#endif
