// The atomic integer wrappers on a 32-bit long. All are
// full-barrier operations on plain, aligned 32-bit variables.
#ifndef ZELBASIC_ATOMIC_H
#define ZELBASIC_ATOMIC_H

#include <cstdint>

// Stores the value; returns the previous one.
inline std::int32_t atomicExchange(volatile std::int32_t* target, std::int32_t value)
{
    return __atomic_exchange_n(target, value, __ATOMIC_SEQ_CST);
}

// Return the new value.
inline std::int32_t atomicIncrement(volatile std::int32_t* target)
{
    return __atomic_add_fetch(target, 1, __ATOMIC_SEQ_CST);
}

inline std::int32_t atomicDecrement(volatile std::int32_t* target)
{
    return __atomic_sub_fetch(target, 1, __ATOMIC_SEQ_CST);
}

// Stores the new value when the current one equals the comparand; returns
// the previous value.
inline std::int32_t atomicCompareExchange(volatile std::int32_t* target, std::int32_t newValue,
                                          std::int32_t comparand)
{
    std::int32_t expected = comparand;
    __atomic_compare_exchange_n(target, &expected, newValue, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
    return expected;
}

// Plain aligned read of a value that others update atomically.
inline std::int32_t atomicRead(const volatile std::int32_t* target)
{
    return __atomic_load_n(target, __ATOMIC_SEQ_CST);
}

#endif
