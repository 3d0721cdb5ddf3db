// How a simulated net keeps the I/O module type PwmIo of the list
// (KALDER_IO_MODULE_TYPES): its modules of class PwmIo, made at place 2
// of the net's order; the net's NMT and SYNC frames reach them after the operator units.
#ifndef HELVIKBASE_NETTYPES_PWMIO_H
#define HELVIKBASE_NETTYPES_PWMIO_H

#include "HelvikBase/NetModuleType.h"
#include "HelvikBase/PwmIo.h"

typedef NetModuleType<PwmIo, &NetUnits::unitsPwmIo, 2, NetFrames::kAfterOperatorUnits> NetTypePwmIo;

#endif
