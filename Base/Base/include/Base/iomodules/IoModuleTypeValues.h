// A reader's table of one value for every I/O module type of the list
// (KALDER_IO_MODULE_TYPES), each value the reader's traits of the type
// (a template declared by the reader and never defined, specialised in
// the type's own header of the reader), which the reader includes by name.
// The reader makes the table from the list, so that it holds every type,
// and a type without its specialisation is a build error that names it:
//     #define ENTRY(Name, constant, code, centralPlace) {constant, CreatorOf<constant>::kCreator},
//     const IoModuleTypeValue<Creator> kCreators[] = {KALDER_IO_MODULE_TYPES(ENTRY)};
#ifndef BASE_IOMODULES_IOMODULETYPEVALUES_H
#define BASE_IOMODULES_IOMODULETYPEVALUES_H

#include <cstddef>
#include <cstdint>

#include "Base/iomodules/IoModuleCodes.h"

template <class Value>
struct IoModuleTypeValue {
    IoModuleTypeCode code;
    Value value;
};

// The table's value of the type code; a default value for a code not in it.
template <class Value, std::size_t Count>
Value ioModuleTypeValue(const IoModuleTypeValue<Value> (&table)[Count], std::int32_t code)
{
    for (const IoModuleTypeValue<Value>& entry : table) {
        if (entry.code == code) {
            return entry.value;
        }
    }
    return Value();
}

#endif
