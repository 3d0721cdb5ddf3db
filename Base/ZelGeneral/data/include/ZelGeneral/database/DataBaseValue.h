// DataBaseValue: one element value of a database item with its value kind
// (DataBaseIdent.h), the element as the item stores it in the first bytes of
// value: a long, float, bool (1 byte), word, dword, double, or the 4 bytes of
// one text element. A default value has kind -1 and all bytes zero.
#ifndef ZELGENERAL_DATABASE_DATABASEVALUE_H
#define ZELGENERAL_DATABASE_DATABASEVALUE_H

#include <cstdint>

struct DataBaseValue {
    static constexpr std::int32_t kValueBytes = 8;

    std::int32_t type = -1;
    unsigned char value[kValueBytes] = {};
};

#endif
