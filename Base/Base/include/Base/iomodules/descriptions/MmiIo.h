// The description of the I/O module type MmiIo of the list
// (KALDER_IO_MODULE_TYPES) in the list of descriptions (IoModuleTypes.h):
// its layout's kType.
#ifndef BASE_IOMODULES_DESCRIPTIONS_MMIIO_H
#define BASE_IOMODULES_DESCRIPTIONS_MMIIO_H

#include "Base/iomodules/MmiIoLayout.h"

constexpr const IoModuleType* kIoModuleDescriptionMmiIo = &mmiio::kType;

#endif
