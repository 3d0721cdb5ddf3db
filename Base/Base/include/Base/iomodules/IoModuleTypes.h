// Every I/O module type's description (IoModuleType.h), in the order of
// the list of types (KALDER_IO_MODULE_TYPES, IoModuleCodes.h), each the
// IoModuleDescriptionOf of the type's layout header (its kType): the
// order in which App creates their module objects and the system
// configuration lists a boom's module numbers (the serial I/O unit, which
// SYSCONF.TXT does not list, last).
#ifndef BASE_IOMODULES_IOMODULETYPES_H
#define BASE_IOMODULES_IOMODULETYPES_H

#include <cstddef>
#include <cstdint>

#include "Base/iomodules/IoModuleType.h"

// The descriptions in that order: for (const IoModuleType* type : allIoModuleTypes()).
struct IoModuleTypeList {
    const IoModuleType* const* first;
    std::size_t count;

    const IoModuleType* const* begin() const { return first; }
    const IoModuleType* const* end() const { return first + count; }
};
IoModuleTypeList allIoModuleTypes();

// The description of a module type code, or null for a code without.
const IoModuleType* ioModuleTypeOf(std::int32_t typeCode);
// The type whose channel types hold the channel type; null for custom I/O
// and values outside 0..64.
const IoModuleType* ioModuleTypeOfChannel(std::int32_t ioType);
// The first type in the list whose module numbers (firstModuleNumber and
// its units) hold the module number; null for none. The serial I/O unit's
// numbers 0..3 are those of the booms as well.
const IoModuleType* ioModuleTypeOfModule(std::int32_t moduleNumber);

#endif
