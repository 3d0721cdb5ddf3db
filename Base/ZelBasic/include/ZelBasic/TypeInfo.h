// zel::util::TypeInfo: a value wrapper around a run-time type identity, the
// key of every type-indexed table of the framework (handler maps, deferred
// event lists, subscription type lists, export-key tables).
//
//     std::map<zel::util::TypeInfo, Handler*> handlers;
//     handlers[typeid(MyEvent)] = &handler;
//     handlers.find(typeid(event));
#ifndef ZELBASIC_TYPEINFO_H
#define ZELBASIC_TYPEINFO_H

#include <string>
#include <typeinfo>

namespace zel::util {

class TypeInfo {
public:
    TypeInfo(const std::type_info& ti);
    TypeInfo(const TypeInfo& other) = default;
    TypeInfo& operator=(const TypeInfo& other) = default;
    virtual ~TypeInfo();

    // Wraps another type; null throws zel::assert::AssertNotNullFailure
    // (variable "&ti") and keeps the old one.
    virtual void set(const std::type_info* ti);

    const std::type_info& get() const { return *m_info; }
    // The name as the run-time type system gives it.
    const char* name() const { return m_info->name(); }
    // The name as written in the source, for texts.
    std::string readableName() const;

private:
    const std::type_info* m_info;
};

// Same type (identity, not pointer equality of the type records).
inline bool operator==(const TypeInfo& a, const TypeInfo& b)
{
    return a.get() == b.get();
}
inline bool operator!=(const TypeInfo& a, const TypeInfo& b)
{
    return !(a == b);
}
// The run-time type system's collation order.
inline bool operator<(const TypeInfo& a, const TypeInfo& b)
{
    return a.get().before(b.get());
}

} // namespace zel::util

#endif
