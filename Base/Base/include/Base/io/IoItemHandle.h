// IoItemHandle: a bound element of a database item as the output items read
// it: its value, whether it has been written and how long ago (every write
// stamps it, an unchanged value too). Bound through the database's
// getVariable for one value kind; an unbound handle reads 0 and "never
// written".
#ifndef BASE_IO_IOITEMHANDLE_H
#define BASE_IO_IOITEMHANDLE_H

#include <cstdint>

#include "ZelGeneral/database/DataBaseIdent.h"

class IDbItem;
class ZelDataBase;
class ZelMutexBase;

class IoItemHandle {
public:
    IoItemHandle() = default;

    // False (handle unbound) when the item does not exist with that kind.
    bool bind(ZelDataBase& database, const DataBaseIdent& ident, std::int32_t kind);
    void reset();
    bool isBound() const { return m_item != nullptr; }
    std::int32_t getKind() const { return m_kind; }
    const DataBaseIdent& getIdent() const { return m_ident; }

    // The value as f64 (bools 0 or 1).
    double read() const;
    bool isWritten() const;
    std::uint32_t getAge() const;

private:
    IDbItem* m_item = nullptr;
    ZelMutexBase* m_mutex = nullptr;
    std::int32_t m_kind = DB_KIND_NONE;
    DataBaseIdent m_ident{DataBaseIdent::kNoId, DataBaseIdent::kOwnUnit, 0};
};

#endif
