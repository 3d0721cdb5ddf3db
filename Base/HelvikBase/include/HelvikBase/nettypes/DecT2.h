// How a simulated net keeps the I/O module type DecT2 of the list
// (KALDER_IO_MODULE_TYPES): its modules of class DecoderT2, made at place 6
// of the net's order; the net's NMT and SYNC frames reach them before the operator units.
#ifndef HELVIKBASE_NETTYPES_DECT2_H
#define HELVIKBASE_NETTYPES_DECT2_H

#include "HelvikBase/DecoderT2.h"
#include "HelvikBase/NetModuleType.h"

typedef NetModuleType<DecoderT2, &NetUnits::unitsDecT2, 6, NetFrames::kBeforeOperatorUnits> NetTypeDecT2;

#endif
