// Zel::util::RefCountingObject, an intrusive reference count.
// With MultiThread the count changes with interlocked operations; with
// SingleThread with plain arithmetic (objects that never leave one thread).
// dropRef never deletes: the holder deletes the object when it returns 0.
#ifndef ZELBASIC_REFCOUNTINGOBJECT_H
#define ZELBASIC_REFCOUNTINGOBJECT_H

#include <cstdint>

#include "ZelBasic/Atomic.h"

namespace zel::util {

struct SingleThread {
    static std::int32_t increment(std::int32_t& count) { return ++count; }
    static std::int32_t decrement(std::int32_t& count) { return --count; }
    static std::int32_t read(const std::int32_t& count) { return count; }
};

struct MultiThread {
    static std::int32_t increment(std::int32_t& count) { return atomicIncrement(&count); }
    static std::int32_t decrement(std::int32_t& count) { return atomicDecrement(&count); }
    static std::int32_t read(const std::int32_t& count) { return atomicRead(&count); }
};

template <class ThreadingPolicy = MultiThread>
class RefCountingObject {
public:
    RefCountingObject() : m_count(0) {}
    // The copy starts with count 0.
    RefCountingObject(const RefCountingObject&) : m_count(0) {}
    // Assignment keeps the own count.
    RefCountingObject& operator=(const RefCountingObject&) { return *this; }
    virtual ~RefCountingObject() {}

    // Returns the new count.
    std::int32_t addRef() const { return ThreadingPolicy::increment(m_count); }
    std::int32_t dropRef() const { return ThreadingPolicy::decrement(m_count); }
    std::int32_t getRefCount() const { return ThreadingPolicy::read(m_count); }

private:
    mutable std::int32_t m_count;
};

// Intrusive-pointer hooks (boost::intrusive_ptr finds them by argument
// dependent lookup): taking a reference calls addRef; dropping one calls
// dropRef and deletes the object when it returns 0.
template <class P>
inline void intrusive_ptr_add_ref(const RefCountingObject<P>* object)
{
    if (object != nullptr) {
        object->addRef();
    }
}

template <class P>
inline void intrusive_ptr_release(const RefCountingObject<P>* object)
{
    if (object != nullptr && object->dropRef() == 0) {
        delete object;
    }
}

} // namespace zel::util

#endif
