// How a simulated net keeps the I/O module type Resolver of the list
// (KALDER_IO_MODULE_TYPES): its modules of class Resolver, made at place 5
// of the net's order; the net's NMT and SYNC frames reach them before the operator units.
#ifndef HELVIKBASE_NETTYPES_RESOLVER_H
#define HELVIKBASE_NETTYPES_RESOLVER_H

#include "HelvikBase/NetModuleType.h"
#include "HelvikBase/Resolver.h"

typedef NetModuleType<Resolver, &NetUnits::unitsResolver, 5, NetFrames::kBeforeOperatorUnits> NetTypeResolver;

#endif
