// ZelRingBuffer, a fixed ring that drops new items when full.
// Not locked.
#ifndef ZELBASIC_ZELRINGBUFFER_H
#define ZELBASIC_ZELRINGBUFFER_H

#include <cstdint>

template <class T>
class ZelRingBuffer {
public:
    explicit ZelRingBuffer(long capacity)
        : m_slotCount(static_cast<std::int32_t>((capacity > 0 ? capacity : 0) + 1)),
          m_slots(new T[m_slotCount]()),
          m_start(m_slots),
          m_wrap(m_slots),
          m_end(m_slots + m_slotCount - 1),
          m_write(m_slots),
          m_read(m_end)
    {
    }
    virtual ~ZelRingBuffer() { delete[] m_slots; }
    ZelRingBuffer(const ZelRingBuffer&) = delete;
    ZelRingBuffer& operator=(const ZelRingBuffer&) = delete;

    // False (the item dropped) when full.
    bool push(const T& item)
    {
        if (m_write == m_read) {
            return false;
        }
        *m_write = item;
        m_write = (m_write == m_end) ? m_wrap : m_write + 1;
        return true;
    }

    // False when empty.
    bool pop(T& out)
    {
        T* next = (m_read == m_end) ? m_wrap : m_read + 1;
        if (next == m_write) {
            return false;
        }
        m_read = next;
        out = *m_read;
        return true;
    }

    bool isEmpty() const
    {
        const T* next = (m_read == m_end) ? m_wrap : m_read + 1;
        return next == m_write;
    }
    bool isFull() const { return m_write == m_read; }
    long getCapacity() const { return m_slotCount - 1; }
    long count() const
    {
        long r = static_cast<long>(m_read - m_start);
        long w = static_cast<long>(m_write - m_start);
        long n = w - r - 1;
        if (n < 0) {
            n += m_slotCount;
        }
        return n;
    }

private:
    std::int32_t m_slotCount;
    T* m_slots;
    T* m_start;
    T* m_wrap;
    T* m_end;
    T* m_write;
    T* m_read;
};

#endif
