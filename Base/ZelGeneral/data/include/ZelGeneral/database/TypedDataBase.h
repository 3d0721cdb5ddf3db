// zel::database::TypedDataBase<Derived, Base>: the typed reads and writes of
// the database interface, written once for every database over four
// operations of the database that are templates over the element type
// (ValueKind.h):
//
//     template <class T> bool readElement(T& out, const DataBaseIdent& key, int& error);
//     template <class T> void writeElement(const T& value, const DataBaseIdent& key);
//     template <class T> bool readVector(ZelVector<T>& out, const DataBaseIdent& key, int& error);
//     template <class T> void writeVector(const ZelVector<T>& values, const DataBaseIdent& key, bool checkLimits,
//                                         bool propagate);
//
// ZEL_TYPED_DATABASE_OPERATIONS declares them in the database's class.
// The texts come through the element operations (ValueKind<T>::isText; they
// address element 0). The bool vector write has no limits: checkLimits is
// false. Base is the interface (ZelDataBase) or a database whose typed
// operations Derived wraps; Derived reaches them through ValueKind<T>'s
// operations "in" Base. The operations are defined here out of line; a
// database instantiates its TypedDataBase in the source that defines its
// four templates (declared extern in its header).
#ifndef ZELGENERAL_DATABASE_TYPEDDATABASE_H
#define ZELGENERAL_DATABASE_TYPEDDATABASE_H

#include <cstdint>
#include <type_traits>

#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/database/ZelDataBase.h"

namespace zel::database {

// What a typed access addresses: one element (its index is checked), the
// text (element 0, no index) or the whole vector (its size is checked).
enum class Extent { element, text, vector };

// Member templates cannot be virtual, so a database declares these four as plain members and the
// virtual functions of TypedDataBase call them. The last declaration has no semicolon; the one
// written after the macro's name in the class completes it. The members take the access level in
// force where the macro stands: StandAloneDataBase has it under private and therefore must name
// its TypedDataBase as a friend.
#define ZEL_TYPED_DATABASE_OPERATIONS                                                                     \
    template <class T>                                                                                    \
    bool readElement(T& out, const DataBaseIdent& key, int& error);                                       \
    template <class T>                                                                                    \
    void writeElement(const T& value, const DataBaseIdent& key);                                          \
    template <class T>                                                                                    \
    bool readVector(ZelVector<T>& out, const DataBaseIdent& key, int& error);                             \
    template <class T>                                                                                    \
    void writeVector(const ZelVector<T>& values, const DataBaseIdent& key, bool checkLimits, bool propagate)

// Turns each virtual call on the interface into a compile-time call on Derived. getLong on a
// ZelDataBase pointer lands in the override here, which calls Derived's readElement with T deduced
// as std::int32_t from the out parameter. Nothing is checked, locked or converted on the way, so
// those duties lie with Derived's four templates. Base's constructors are inherited, so Derived
// can hand arguments through to a wrapped database.
template <class Derived, class Base = ZelDataBase>
class TypedDataBase : public Base {
public:
    using Base::Base;

    // The two flags reach Derived unchanged, and a database may ignore one, as StandAloneDataBase
    // does with propagate. The override keyword ties the signature to the one in Base: a parameter
    // changed on one side alone stops the build instead of quietly adding a second function.
    void setDWordVector(const ZelVector<std::uint32_t>& values, const DataBaseIdent& key, bool checkLimits,
                        bool propagate) override;
    void setDoubleVector(const ZelVector<double>& values, const DataBaseIdent& key, bool checkLimits,
                         bool propagate) override;
    // The setters return nothing, so a caller cannot tell a refused write from a done one by the
    // call itself; any report has to come from Derived.
    void setFloat(float value, const DataBaseIdent& key) override;
    void setDWord(std::uint32_t value, const DataBaseIdent& key) override;
    void setString(const ZelString& text, const DataBaseIdent& key) override;
    void setStringUC(const ZelStringUC& text, const DataBaseIdent& key) override;
    void setLongVector(const ZelVector<std::int32_t>& values, const DataBaseIdent& key, bool checkLimits,
                       bool propagate) override;
    void setFloatVector(const ZelVector<float>& values, const DataBaseIdent& key, bool checkLimits,
                        bool propagate) override;
    // Lacks the checkLimits parameter of the other vector setters, which is why its definition is
    // written by hand below and not produced by the vector macro.
    void setBoolVector(const ZelVector<bool>& values, const DataBaseIdent& key, bool propagate) override;
    void setWordVector(const ZelVector<std::uint16_t>& values, const DataBaseIdent& key, bool checkLimits,
                       bool propagate) override;
    void setWord(std::uint16_t value, const DataBaseIdent& key) override;
    // The one number setter that takes its value by reference. Its row in the list below therefore
    // names the type as const double&, and T is still deduced as double.
    void setDouble(const double& value, const DataBaseIdent& key) override;
    void setLong(std::int32_t value, const DataBaseIdent& key) override;
    void setBool(bool value, const DataBaseIdent& key) override;

    // In the getters the return value and error both come straight from Derived. The element type
    // of out selects T, and so the value kind that is asked for. There is no conversion between
    // kinds: in StandAloneDataBase, getLong on a float item answers false with error 2.
    bool getDoubleVector(ZelVector<double>& out, const DataBaseIdent& key, int& error) override;
    bool getDWordVector(ZelVector<std::uint32_t>& out, const DataBaseIdent& key, int& error) override;
    bool getDWord(std::uint32_t& out, const DataBaseIdent& key, int& error) override;
    bool getFloat(float& out, const DataBaseIdent& key, int& error) override;
    bool getString(ZelString& out, const DataBaseIdent& key, int& error) override;
    bool getStringUC(ZelStringUC& out, const DataBaseIdent& key, int& error) override;
    bool getLongVector(ZelVector<std::int32_t>& out, const DataBaseIdent& key, int& error) override;
    bool getFloatVector(ZelVector<float>& out, const DataBaseIdent& key, int& error) override;
    bool getBoolVector(ZelVector<bool>& out, const DataBaseIdent& key, int& error) override;
    bool getWordVector(ZelVector<std::uint16_t>& out, const DataBaseIdent& key, int& error) override;
    bool getWord(std::uint16_t& out, const DataBaseIdent& key, int& error) override;
    bool getDouble(double& out, const DataBaseIdent& key, int& error) override;
    bool getLong(std::int32_t& out, const DataBaseIdent& key, int& error) override;
    bool getBool(bool& out, const DataBaseIdent& key, int& error) override;

private:
    // The cast is not checked at run time. It holds only if the object really is a Derived, so a
    // database must pass its own class as the first argument, as in class X : public
    // TypedDataBase<X>. The typed functions must also not be called from a constructor or
    // destructor of Base, when the Derived part does not exist yet or is already gone.
    Derived& self() { return static_cast<Derived&>(*this); }
};

// Type is the setter's parameter type exactly as the interface has it; the getter needs the bare
// type for out. The reference has to be stripped before the const: const double& becomes const
// double and then double. The other way round, the const behind the reference would stay and leave
// const double, which could not be written to.
#define ZEL_TYPED_DATABASE_ELEMENT(Type, Name)                                                            \
    template <class Derived, class Base>                                                                  \
    void TypedDataBase<Derived, Base>::set##Name(Type value, const DataBaseIdent& key)                    \
    {                                                                                                     \
        self().writeElement(value, key);                                                                  \
    }                                                                                                     \
    template <class Derived, class Base>                                                                  \
    bool TypedDataBase<Derived, Base>::get##Name(std::remove_const_t<std::remove_reference_t<Type>>& out, \
                                           const DataBaseIdent& key, int& error)                          \
    {                                                                                                     \
        return self().readElement(out, key, error);                                                       \
    }

// Here Type is the bare element type, since it goes inside ZelVector, and Vector is pasted after
// Name: the pair (float, Float) gives setFloatVector and getFloatVector. T is deduced as the
// element type, not as the vector.
#define ZEL_TYPED_DATABASE_VECTOR(Type, Name)                                                                        \
    template <class Derived, class Base>                                                                             \
    void TypedDataBase<Derived, Base>::set##Name##Vector(const ZelVector<Type>& values, const DataBaseIdent& key,    \
                                                   bool checkLimits, bool propagate)                                 \
    {                                                                                                                \
        self().writeVector(values, key, checkLimits, propagate);                                                     \
    }                                                                                                                \
    template <class Derived, class Base>                                                                             \
    bool TypedDataBase<Derived, Base>::get##Name##Vector(ZelVector<Type>& out, const DataBaseIdent& key, int& error) \
    {                                                                                                                \
        return self().readVector(out, key, error);                                                                   \
    }

// Texts go to the same two templates as single numbers. Derived tells them apart by T alone, so
// its readElement and writeElement must work for ZelString and ZelStringUC as well.
#define ZEL_TYPED_DATABASE_TEXT(Type, Name)                                                       \
    template <class Derived, class Base>                                                          \
    void TypedDataBase<Derived, Base>::set##Name(const Type& text, const DataBaseIdent& key)      \
    {                                                                                             \
        self().writeElement(text, key);                                                           \
    }                                                                                             \
    template <class Derived, class Base>                                                          \
    bool TypedDataBase<Derived, Base>::get##Name(Type& out, const DataBaseIdent& key, int& error) \
    {                                                                                             \
        return self().readElement(out, key, error);                                               \
    }

// Every row must match a setter and getter declared in the class. A row without its declarations
// does not compile, while declarations without a row leave virtual functions undefined, which
// shows up when linking. A new value type thus needs the declarations, a row here and support in
// Derived's templates. Bool has an element row but no vector row. The three macros are undefined
// after the list, whereas ZEL_TYPED_DATABASE_OPERATIONS stays defined for the databases that
// include this header.
ZEL_TYPED_DATABASE_ELEMENT(std::int32_t, Long)
ZEL_TYPED_DATABASE_ELEMENT(float, Float)
ZEL_TYPED_DATABASE_ELEMENT(bool, Bool)
ZEL_TYPED_DATABASE_ELEMENT(std::uint16_t, Word)
ZEL_TYPED_DATABASE_ELEMENT(std::uint32_t, DWord)
ZEL_TYPED_DATABASE_ELEMENT(const double&, Double)
ZEL_TYPED_DATABASE_VECTOR(std::int32_t, Long)
ZEL_TYPED_DATABASE_VECTOR(float, Float)
ZEL_TYPED_DATABASE_VECTOR(std::uint16_t, Word)
ZEL_TYPED_DATABASE_VECTOR(std::uint32_t, DWord)
ZEL_TYPED_DATABASE_VECTOR(double, Double)
ZEL_TYPED_DATABASE_TEXT(ZelString, String)
ZEL_TYPED_DATABASE_TEXT(ZelStringUC, StringUC)

#undef ZEL_TYPED_DATABASE_TEXT
#undef ZEL_TYPED_DATABASE_VECTOR
#undef ZEL_TYPED_DATABASE_ELEMENT

template <class Derived, class Base>
void TypedDataBase<Derived, Base>::setBoolVector(const ZelVector<bool>& values, const DataBaseIdent& key,
                                                 bool propagate)
{
    // The constant fills the checkLimits place, third in the list. Both flags are bool, so
    // swapping them would still compile and would turn the propagate request into a limit check.
    self().writeVector(values, key, false, propagate);
}

template <class Derived, class Base>
bool TypedDataBase<Derived, Base>::getBoolVector(ZelVector<bool>& out, const DataBaseIdent& key, int& error)
{
    // Has the same form as the generated vector getters; it is written out because the vector
    // macro makes setter and getter together, and its setter would not fit the bool signature.
    return self().readVector(out, key, error);
}

} // namespace zel::database

#endif
