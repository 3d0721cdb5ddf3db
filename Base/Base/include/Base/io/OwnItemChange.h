// isOwnItemChange: whether a database change mail is about the item element
// that an I/O item keeps under an own-unit key.
//
//     if (isOwnItemChange(m_scaleIdent, order.getDataBaseIdent())) ...
//
// The I/O items subscribe their own module's items only, under the own-unit
// marker, which the database resolves at each call; the change mails name
// the unit by its index. So the two are compared by item and element. A key
// without an item (kNoId) matches nothing.
#ifndef BASE_IO_OWNITEMCHANGE_H
#define BASE_IO_OWNITEMCHANGE_H

#include "ZelGeneral/database/DataBaseIdent.h"

inline bool isOwnItemChange(const DataBaseIdent& key, const DataBaseIdent& changed)
{
    return key.id != DataBaseIdent::kNoId && key.id == changed.id && key.index == changed.index;
}

#endif
