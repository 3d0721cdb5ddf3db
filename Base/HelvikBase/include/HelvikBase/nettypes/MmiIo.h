// How a simulated net keeps the I/O module type MmiIo of the list
// (KALDER_IO_MODULE_TYPES): its modules of class MmiIo, made at place 3
// of the net's order; the net's NMT and SYNC frames reach them after the operator units.
#ifndef HELVIKBASE_NETTYPES_MMIIO_H
#define HELVIKBASE_NETTYPES_MMIIO_H

#include "HelvikBase/MmiIo.h"
#include "HelvikBase/NetModuleType.h"

typedef NetModuleType<MmiIo, &NetUnits::unitsMmiIo, 3, NetFrames::kAfterOperatorUnits> NetTypeMmiIo;

#endif
