// The description of the I/O module type Mu of the list
// (KALDER_IO_MODULE_TYPES) in the list of descriptions (IoModuleTypes.h):
// its layout's kType.
#ifndef BASE_IOMODULES_DESCRIPTIONS_MU_H
#define BASE_IOMODULES_DESCRIPTIONS_MU_H

#include "Base/iomodules/MuLayout.h"

constexpr const IoModuleType* kIoModuleDescriptionMu = &mu::kType;

#endif
