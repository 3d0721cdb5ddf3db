// The common part of the two iterator kinds of CircularBuffer: the link into
// the buffer's list of registered iterators and the operations the buffer
// and the readers call.
#ifndef ZELGENERAL_UTIL_DETAIL_CIRCULARBUFFERITERATORBASE_H
#define ZELGENERAL_UTIL_DETAIL_CIRCULARBUFFERITERATORBASE_H

#include <atomic>
#include <cstddef>

namespace zel::util {

template <class T, class L>
class CircularBuffer;

namespace detail {

template <class T, class L>
class CircularBufferIteratorBase {
public:
    // Assigns the next element to out and moves on.
    virtual void next(T& out) = 0;
    // Whether next would deliver an element.
    virtual bool hasNext() = 0;
    // Whether the iterator stands on the element in the given slot.
    virtual bool refersTo(std::size_t position) const = 0;

protected:
    CircularBufferIteratorBase() = default;
    CircularBufferIteratorBase(const CircularBufferIteratorBase&) = delete;
    CircularBufferIteratorBase& operator=(const CircularBufferIteratorBase&) = delete;
    ~CircularBufferIteratorBase() = default;

    // The buffer whose list holds this iterator; null once the iterator has
    // been invalidated or detached. Written under the buffer's lock, read by
    // the reader before it takes that lock.
    std::atomic<const CircularBuffer<T, L>*> m_pOwner{nullptr};
    CircularBufferIteratorBase* m_pNext = nullptr;

    friend class CircularBuffer<T, L>;
};

} // namespace detail
} // namespace zel::util

#endif
