// The creator IoInit registers for the I/O module type Resolver of the list
// (KALDER_IO_MODULE_TYPES): the resolver's class, VoResolver.
#ifndef IOFSM_CREATORS_RESOLVER_H
#define IOFSM_CREATORS_RESOLVER_H

#include "IoFsm/IoInit.h"
#include "IoFsm/VoResolver.h"

inline constexpr IoModuleCreator kIoModuleCreatorResolver = &VoResolver::create;

#endif
