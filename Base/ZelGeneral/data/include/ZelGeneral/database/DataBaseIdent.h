// DataBaseIdent: the key of one element of one database item on one
// hardware unit, copied by value.
//
//     DataBaseIdent key(itemId, -3, 0);   // element 0 of the own unit's copy
//     DataBaseIdent::own(itemId)          // the same key
//
// unit -1 stands for the own module's index and is resolved by the database
// at each call; unit -3 is resolved once, at construction, to the own
// module's database index (0 on module types 1 and 6, else the index within
// the type). On a module of type 1 or 6 a key of a module-local item (one
// the table marked so, DataBaseTable) stands for unit 0 and every unit:
// unit 0, allUnits set. The table asked is the key's own, or the program's
// DataBaseTable, which the key then keeps.
//
// Equality takes id and index, and the units unless the left key stands for
// every unit (allUnits), so it is not symmetric then. Ordering is by id,
// unit and index, and the hash covers the same three; the pointers take no
// part in any of them.
//
// The value kinds of items: 0 long, 1 float, 2 bool, 3 8-bit text, 4 16-bit
// text, 5 word, 6 dword, 7 double; -1 marks an unset row or an unknown id.
#ifndef ZELGENERAL_DATABASE_DATABASEIDENT_H
#define ZELGENERAL_DATABASE_DATABASEIDENT_H

#include <cstddef>
#include <cstdint>

namespace zel {
class IModuleInfo;
}
class IDataBaseTable;

enum DataBaseValueKind : std::int32_t {
    DB_KIND_NONE = -1,
    DB_KIND_LONG = 0,
    DB_KIND_FLOAT = 1,
    DB_KIND_BOOL = 2,
    DB_KIND_STRING = 3,
    DB_KIND_STRING_UC = 4,
    DB_KIND_WORD = 5,
    DB_KIND_DWORD = 6,
    DB_KIND_DOUBLE = 7
};

struct DataBaseIdent {
    static constexpr std::int32_t kNoId = -1;
    static constexpr std::int32_t kOwnUnit = -1;
    static constexpr std::int32_t kOwnUnitAtConstruction = -3;

    // A null module information takes the installed one (or the default); a
    // null table is filled with the program's table when the module type
    // needs one. Neither pointer is owned.
    DataBaseIdent(std::int32_t id, std::int32_t unit, std::int32_t index,
                  const zel::IModuleInfo* moduleInfo = nullptr, IDataBaseTable* table = nullptr);

    // Element 0 of the item on the own unit, resolved now: the key most
    // callers want.
    static DataBaseIdent own(std::int32_t id) { return DataBaseIdent(id, kOwnUnitAtConstruction, 0); }

    bool operator==(const DataBaseIdent& other) const
    {
        return id == other.id && index == other.index && (allUnits || unit == other.unit);
    }
    bool operator<(const DataBaseIdent& other) const;

    // The framework's byte hash chained over the little-endian bytes of id
    // (seed 0), unit and index.
    std::uint32_t getHash() const;

    std::int32_t id;
    std::int32_t unit;
    std::int32_t index;
    bool allUnits;
    const zel::IModuleInfo* moduleInfo;
    IDataBaseTable* table;
};

// The hash hook of the Boost hash containers.
inline std::size_t hash_value(const DataBaseIdent& key) { return key.getHash(); }

#endif
