// Where a module's channels stand on the I/O table: the signal parent of
// the module (net and module number) on a unit, the key of every look-up
// of the module's points.
#ifndef IOFSM_VOSIGNALPARENT_H
#define IOFSM_VOSIGNALPARENT_H

#include <cstdint>

#include "Base/iotable/IoTypes.h"

namespace zel::io {
class IIoTable;
} // namespace zel::io

// The program's own unit index.
std::int32_t voOwnIndex();
// A module's element of the per-module items.
std::int32_t voElement(std::int32_t moduleNumber);
std::int32_t voOwnModuleNumber();
// The signal parent of the module's channels on the unit.
IoSignalParent voIoParent(zel::io::IIoTable& table, std::int32_t unit, std::int32_t net, std::int32_t moduleNumber);
// The same on the program's own unit.
IoSignalParent voOwnUnitParent(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber);

#endif
