// The description of the I/O module type Resolver of the list
// (KALDER_IO_MODULE_TYPES) in the list of descriptions (IoModuleTypes.h):
// its layout's kType.
#ifndef BASE_IOMODULES_DESCRIPTIONS_RESOLVER_H
#define BASE_IOMODULES_DESCRIPTIONS_RESOLVER_H

#include "Base/iomodules/ResolverLayout.h"

constexpr const IoModuleType* kIoModuleDescriptionResolver = &resolver::kType;

#endif
