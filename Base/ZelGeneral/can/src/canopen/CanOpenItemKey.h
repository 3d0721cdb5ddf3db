// The database key of an item the SDO dictionaries name by id: element 0 of
// the own module's instance.
#ifndef ZELGENERAL_SRC_CANOPEN_CANOPENITEMKEY_H
#define ZELGENERAL_SRC_CANOPEN_CANOPENITEMKEY_H

#include <cstdint>

#include "ZelGeneral/database/DataBaseIdent.h"

namespace zel::can_open {

inline DataBaseIdent itemKey(std::int32_t itemId, std::int32_t element = 0)
{
    return DataBaseIdent(itemId, DataBaseIdent::kOwnUnitAtConstruction, element);
}

} // namespace zel::can_open

#endif
