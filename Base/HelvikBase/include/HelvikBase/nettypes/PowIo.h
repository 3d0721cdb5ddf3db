// How a simulated net keeps the I/O module type PowIo of the list
// (KALDER_IO_MODULE_TYPES): its modules of class PowIo, made at place 1
// of the net's order; the net's NMT and SYNC frames reach them after the operator units.
#ifndef HELVIKBASE_NETTYPES_POWIO_H
#define HELVIKBASE_NETTYPES_POWIO_H

#include "HelvikBase/NetModuleType.h"
#include "HelvikBase/PowIo.h"

typedef NetModuleType<PowIo, &NetUnits::unitsPowIo, 1, NetFrames::kAfterOperatorUnits> NetTypePowIo;

#endif
