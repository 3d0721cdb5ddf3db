// The description of the I/O module type MuT2 of the list
// (KALDER_IO_MODULE_TYPES) in the list of descriptions (IoModuleTypes.h):
// its layout's kT2Type.
#ifndef BASE_IOMODULES_DESCRIPTIONS_MUT2_H
#define BASE_IOMODULES_DESCRIPTIONS_MUT2_H

#include "Base/iomodules/MuLayout.h"

constexpr const IoModuleType* kIoModuleDescriptionMuT2 = &mu::kT2Type;

#endif
