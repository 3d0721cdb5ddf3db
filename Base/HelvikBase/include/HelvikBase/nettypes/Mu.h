// How a simulated net keeps the I/O module type Mu of the list
// (KALDER_IO_MODULE_TYPES): as the net's operator units of type 13
// (OperatorUnits.h), not as bus modules.
#ifndef HELVIKBASE_NETTYPES_MU_H
#define HELVIKBASE_NETTYPES_MU_H

typedef void NetTypeMu;

#endif
