// How a simulated net keeps the I/O module type IoT2 of the list
// (KALDER_IO_MODULE_TYPES): its modules of class IoT2, made at place 0
// of the net's order; the net's NMT and SYNC frames reach them before the operator units.
#ifndef HELVIKBASE_NETTYPES_IOT2_H
#define HELVIKBASE_NETTYPES_IOT2_H

#include "HelvikBase/IoT2.h"
#include "HelvikBase/NetModuleType.h"

typedef NetModuleType<IoT2, &NetUnits::unitsIoT2, 0, NetFrames::kBeforeOperatorUnits> NetTypeIoT2;

#endif
