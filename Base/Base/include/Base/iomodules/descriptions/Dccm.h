// The description of the I/O module type Dccm of the list
// (KALDER_IO_MODULE_TYPES) in the list of descriptions (IoModuleTypes.h):
// its layout's kType.
#ifndef BASE_IOMODULES_DESCRIPTIONS_DCCM_H
#define BASE_IOMODULES_DESCRIPTIONS_DCCM_H

#include "Base/iomodules/DccmLayout.h"

constexpr const IoModuleType* kIoModuleDescriptionDccm = &dccm::kType;

#endif
