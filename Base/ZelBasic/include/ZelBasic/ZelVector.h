// ZelVector, a fixed-size array with bounds-tested access.
// A bad index is a failed check (source file ZelVector.h) answered with the
// vector's dummy element, never an exception.
#ifndef ZELBASIC_ZELVECTOR_H
#define ZELBASIC_ZELVECTOR_H

#include <cstdint>

#include "ZelBasic/DebugInfo.h"

template <class T>
class ZelVector {
public:
    ZelVector() : m_dummy(), m_items(nullptr), m_size(0), m_capacity(0) {}

    explicit ZelVector(long count) : m_dummy(), m_items(nullptr), m_size(0), m_capacity(0)
    {
        if (count > 0) {
            m_items = new T[count]();
            m_size = m_capacity = static_cast<std::int32_t>(count);
        }
    }

    ZelVector(long count, const T& value) : ZelVector(count)
    {
        fill(value);
    }

    ZelVector(const ZelVector& other) : m_dummy(other.m_dummy), m_items(nullptr), m_size(0), m_capacity(0)
    {
        if (other.m_size > 0) {
            m_items = new T[other.m_size]();
            m_size = m_capacity = other.m_size;
            for (std::int32_t i = 0; i < m_size; ++i) {
                m_items[i] = other.m_items[i];
            }
        }
    }

    virtual ~ZelVector() { delete[] m_items; }

    ZelVector& operator=(const ZelVector& other)
    {
        if (this != &other) {
            setSize(other.m_size);
            for (std::int32_t i = 0; i < m_size; ++i) {
                m_items[i] = other.m_items[i];
            }
            m_dummy = other.m_dummy;
        }
        return *this;
    }

    // Growing beyond the capacity frees the array and allocates exactly n
    // elements (old contents lost); shrinking keeps the leading elements.
    void setSize(long n)
    {
        if (n < 0) {
            n = 0;
        }
        if (n > m_capacity) {
            delete[] m_items;
            m_items = new T[n]();
            m_capacity = static_cast<std::int32_t>(n);
        }
        m_size = static_cast<std::int32_t>(n);
    }

    T& operator[](long i)
    {
        if (i >= 0 && i < m_size) {
            return m_items[i];
        }
        DebugInfo::reportAssert("ZelVector.h", 193);
        return m_dummy;
    }

    const T& operator[](long i) const
    {
        if (i >= 0 && i < m_size) {
            return m_items[i];
        }
        DebugInfo::reportAssert("ZelVector.h", 193);
        return m_dummy;
    }

    T& at(long i)
    {
        if (i >= 0 && i < m_size) {
            return m_items[i];
        }
        DebugInfo::reportAssert("ZelVector.h", 213);
        return m_dummy;
    }

    void set(long i, const T& value)
    {
        if (i >= 0 && i < m_size) {
            m_items[i] = value;
            return;
        }
        DebugInfo::reportAssert("ZelVector.h", 203);
    }

    const T& get(long i) const
    {
        if (i >= 0 && i < m_size) {
            return m_items[i];
        }
        DebugInfo::reportAssert("ZelVector.h", 223);
        return m_dummy;
    }

    void fill(const T& value)
    {
        for (std::int32_t i = 0; i < m_size; ++i) {
            m_items[i] = value;
        }
    }

    long getSize() const { return m_size; }
    long getCapacity() const { return m_capacity; }

    // Direct access to the array (null without array) for callers that
    // handle bounds themselves.
    T* data() { return m_items; }
    const T* data() const { return m_items; }
    T* begin() { return m_items; }
    T* end() { return m_items + m_size; }
    const T* begin() const { return m_items; }
    const T* end() const { return m_items + m_size; }

protected:
    T m_dummy;
    T* m_items;
    std::int32_t m_size;
    std::int32_t m_capacity;
};

#endif
