/*
 * Defines the global I/O module type of the resolver from the constant resolver::kType.
 */
#include "Base/iomodules/ResolverLayout.h"

#include "Base/iomodules/IoModuleTypes.h"

const IoModuleType ioModuleResolver = resolver::kType;
