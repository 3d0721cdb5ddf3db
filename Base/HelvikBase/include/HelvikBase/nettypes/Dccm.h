// How a simulated net keeps the I/O module type Dccm of the list
// (KALDER_IO_MODULE_TYPES): its modules of class IoDccm, made at place 4
// of the net's order; the net's NMT and SYNC frames reach them not at all.
#ifndef HELVIKBASE_NETTYPES_DCCM_H
#define HELVIKBASE_NETTYPES_DCCM_H

#include "HelvikBase/IoDccm.h"
#include "HelvikBase/NetModuleType.h"

typedef NetModuleType<IoDccm, &NetUnits::unitsDccm, 4, NetFrames::kNone> NetTypeDccm;

#endif
