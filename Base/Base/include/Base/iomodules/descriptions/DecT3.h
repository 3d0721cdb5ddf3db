// The description of the I/O module type DecT3 of the list
// (KALDER_IO_MODULE_TYPES) in the list of descriptions (IoModuleTypes.h):
// its layout's kType.
#ifndef BASE_IOMODULES_DESCRIPTIONS_DECT3_H
#define BASE_IOMODULES_DESCRIPTIONS_DECT3_H

#include "Base/iomodules/DecT3Layout.h"

constexpr const IoModuleType* kIoModuleDescriptionDecT3 = &dect3::kType;

#endif
