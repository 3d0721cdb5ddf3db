// zel::database::ValueKind<T>: the value kinds (DataBaseIdent.h) as one
// table over their element types. Each entry holds the kind's number and its
// typed operations on an item instance (IDbItem) and on a database
// (ZelDataBase), so that code for every kind is one template and a kind is
// added here once.
//
//     withValueType(kind, [&](auto type) {
//         using T = decltype(type);
//         T value{};
//         if (ValueKind<T>::read(db, value, key, error)) { ValueKind<T>::write(db, value, key); }
//     });
//
// The numeric kinds (long, float, bool, word, dword, double) have element
// and vector operations; get reads the element at the index. The text kinds
// (ZelString, ZelStringUC) have one text on element 0: get resumes at the
// position of an earlier attempt (IDbItem.h) and ignores the index, and their
// item vectors are the ones IDbItem refuses. The operations "in" a database
// class (readIn, writeIn, readVectorIn, writeVectorIn) call that class's own
// implementation without virtual dispatch, for a database that wraps the one
// it derives from (TypedDataBase.h).
#ifndef ZELGENERAL_DATABASE_VALUEKIND_H
#define ZELGENERAL_DATABASE_VALUEKIND_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/database/IDbItem.h"
#include "ZelGeneral/database/ZelDataBase.h"

namespace zel::database {

template <class T>
struct ValueKind;

#define ZEL_VALUE_KIND_COMMON(Type, Name, Kind, Text)                                                             \
    static constexpr std::int32_t kind = Kind;                                                                    \
    static constexpr bool isText = Text;                                                                          \
    static void set(IDbItem& item, const Type& value, std::int32_t index, bool propagate, bool broadcast)         \
    {                                                                                                             \
        item.set##Name(value, index, propagate, broadcast);                                                       \
    }                                                                                                             \
    static bool getVector(IDbItem& item, ZelVector<Type>& out) { return item.get##Name##Vector(out); }            \
    static bool read(ZelDataBase& db, Type& out, const DataBaseIdent& key, int& error)                            \
    {                                                                                                             \
        return db.get##Name(out, key, error);                                                                     \
    }                                                                                                             \
    static void write(ZelDataBase& db, const Type& value, const DataBaseIdent& key) { db.set##Name(value, key); } \
    template <class Db>                                                                                           \
    static bool readIn(Db& db, Type& out, const DataBaseIdent& key, int& error)                                   \
    {                                                                                                             \
        return db.Db::get##Name(out, key, error);                                                                 \
    }                                                                                                             \
    template <class Db>                                                                                           \
    static void writeIn(Db& db, const Type& value, const DataBaseIdent& key)                                      \
    {                                                                                                             \
        db.Db::set##Name(value, key);                                                                             \
    }

#define ZEL_NUMERIC_VALUE_KIND(Type, Name, Kind, VectorWriteArguments)                                  \
    template <>                                                                                         \
    struct ValueKind<Type> {                                                                            \
        ZEL_VALUE_KIND_COMMON(Type, Name, Kind, false)                                                  \
        template <class Db>                                                                             \
        static bool readVectorIn(Db& db, ZelVector<Type>& out, const DataBaseIdent& key, int& error)    \
        {                                                                                               \
            return db.Db::get##Name##Vector(out, key, error);                                           \
        }                                                                                               \
        template <class Db>                                                                             \
        static void writeVectorIn(Db& db, const ZelVector<Type>& values, const DataBaseIdent& key,      \
                                  [[maybe_unused]] bool checkLimits, bool propagate)                    \
        {                                                                                               \
            db.Db::set##Name##Vector VectorWriteArguments;                                              \
        }                                                                                               \
        static bool get(IDbItem& item, Type& out, std::int32_t index, std::int32_t&)                    \
        {                                                                                               \
            return item.get##Name(out, index);                                                          \
        }                                                                                               \
        static void setVector(IDbItem& item, ZelVector<Type>& values, bool checkLimits, bool propagate) \
        {                                                                                               \
            item.set##Name##Vector(values, checkLimits, propagate);                                     \
        }                                                                                               \
    }

#define ZEL_TEXT_VALUE_KIND(Type, Name, Kind)                                                                         \
    template <>                                                                                                       \
    struct ValueKind<Type> {                                                                                          \
        ZEL_VALUE_KIND_COMMON(Type, Name, Kind, true)                                                                 \
        static bool get(IDbItem& item, Type& out, std::int32_t, std::int32_t& position)                               \
        {                                                                                                             \
            return item.get##Name(out, position);                                                                     \
        }                                                                                                             \
        static void setVector(IDbItem& item, ZelVector<Type>& values, bool, bool) { item.set##Name##Vector(values); } \
    }

// The vector write of the database takes the limits check; bools have none.
#define ZEL_WITH_LIMITS (values, key, checkLimits, propagate)
#define ZEL_WITHOUT_LIMITS (values, key, propagate)

ZEL_NUMERIC_VALUE_KIND(std::int32_t, Long, DB_KIND_LONG, ZEL_WITH_LIMITS);
ZEL_NUMERIC_VALUE_KIND(float, Float, DB_KIND_FLOAT, ZEL_WITH_LIMITS);
ZEL_NUMERIC_VALUE_KIND(bool, Bool, DB_KIND_BOOL, ZEL_WITHOUT_LIMITS);
ZEL_TEXT_VALUE_KIND(ZelString, String, DB_KIND_STRING);
ZEL_TEXT_VALUE_KIND(ZelStringUC, StringUC, DB_KIND_STRING_UC);
ZEL_NUMERIC_VALUE_KIND(std::uint16_t, Word, DB_KIND_WORD, ZEL_WITH_LIMITS);
ZEL_NUMERIC_VALUE_KIND(std::uint32_t, DWord, DB_KIND_DWORD, ZEL_WITH_LIMITS);
ZEL_NUMERIC_VALUE_KIND(double, Double, DB_KIND_DOUBLE, ZEL_WITH_LIMITS);

#undef ZEL_WITHOUT_LIMITS
#undef ZEL_WITH_LIMITS

#undef ZEL_TEXT_VALUE_KIND
#undef ZEL_NUMERIC_VALUE_KIND
#undef ZEL_VALUE_KIND_COMMON

// Runs the action with a value of the element type of a numeric kind; false
// (and no run) for any other kind.
template <class Action>
bool withNumericType(std::int32_t kind, Action&& action)
{
    switch (kind) {
    case DB_KIND_LONG:
        action(std::int32_t{});
        return true;
    case DB_KIND_FLOAT:
        action(float{});
        return true;
    case DB_KIND_BOOL:
        action(bool{});
        return true;
    case DB_KIND_WORD:
        action(std::uint16_t{});
        return true;
    case DB_KIND_DWORD:
        action(std::uint32_t{});
        return true;
    case DB_KIND_DOUBLE:
        action(double{});
        return true;
    default:
        return false;
    }
}

// The same for the two text kinds.
template <class Action>
bool withTextType(std::int32_t kind, Action&& action)
{
    switch (kind) {
    case DB_KIND_STRING:
        action(ZelString{});
        return true;
    case DB_KIND_STRING_UC:
        action(ZelStringUC{});
        return true;
    default:
        return false;
    }
}

inline bool isNumericKind(std::int32_t kind)
{
    return withNumericType(kind, [](auto) {});
}

// The same for every kind.
template <class Action>
bool withValueType(std::int32_t kind, Action&& action)
{
    return withNumericType(kind, action) || withTextType(kind, action);
}

} // namespace zel::database

#endif
