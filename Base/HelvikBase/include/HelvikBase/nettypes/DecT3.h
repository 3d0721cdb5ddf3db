// How a simulated net keeps the I/O module type DecT3 of the list
// (KALDER_IO_MODULE_TYPES): its modules of class DecoderT3, made at place 7
// of the net's order; the net's NMT and SYNC frames reach them before the operator units.
#ifndef HELVIKBASE_NETTYPES_DECT3_H
#define HELVIKBASE_NETTYPES_DECT3_H

#include "HelvikBase/DecoderT3.h"
#include "HelvikBase/NetModuleType.h"

typedef NetModuleType<DecoderT3, &NetUnits::unitsDecT3, 7, NetFrames::kBeforeOperatorUnits> NetTypeDecT3;

#endif
