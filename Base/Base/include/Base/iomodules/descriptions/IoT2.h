// The description of the I/O module type IoT2 of the list
// (KALDER_IO_MODULE_TYPES) in the list of descriptions (IoModuleTypes.h):
// its layout's kType.
#ifndef BASE_IOMODULES_DESCRIPTIONS_IOT2_H
#define BASE_IOMODULES_DESCRIPTIONS_IOT2_H

#include "Base/iomodules/IoT2Layout.h"

constexpr const IoModuleType* kIoModuleDescriptionIoT2 = &iot2::kType;

#endif
