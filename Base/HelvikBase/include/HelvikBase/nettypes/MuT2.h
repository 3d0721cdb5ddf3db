// How a simulated net keeps the I/O module type MuT2 of the list
// (KALDER_IO_MODULE_TYPES): as the net's operator units of type 22
// (OperatorUnits.h), not as bus modules.
#ifndef HELVIKBASE_NETTYPES_MUT2_H
#define HELVIKBASE_NETTYPES_MUT2_H

typedef void NetTypeMuT2;

#endif
