// zel::util::CircularBuffer<T, L>: a fixed-capacity ring; once full, every
// push overwrites the oldest element. One writer pushes; readers walk the
// ring with iterators that are registered with the buffer:
//
//     CircularBuffer<TimeStamp, CriticalSection> ring(100, CriticalSection("CircularBuffer"));
//     ring.push(stamp);
//     auto it = ring.streamIterator(10);   // the newest 11 elements, then what follows
//     TimeStamp t;
//     while (it.hasNext()) { it.next(t); ... }
//
// A StreamIterator follows the buffer for as long as it lives: after it has
// delivered the newest element it waits on it and goes on once the writer has
// pushed again. A SnapshotIterator runs from the oldest element held at its
// creation until it catches up with the writer, and is then done for good.
//
// Positions are slot indices of the ring storage, so the buffer can tell
// which iterators stand on the slot it is about to overwrite: those become
// invalid, and their next use throws InvalidIteratorException "Iterator
// invalid due to buffer overwrite" instead of skipping or repeating data.
// An invalid iterator stays invalid, and so does every copy of it.
//
// L is zel::thread::CriticalSection (shared by readers and the writer) or
// zel::thread::NoLock (one thread). The lock must be re-entrant. A buffer
// must outlive every call into its iterators; an iterator may be destroyed
// after its buffer (the buffer detaches its iterators), and using it then
// throws the overwrite failure.
#ifndef ZELGENERAL_UTIL_CIRCULARBUFFER_H
#define ZELGENERAL_UTIL_CIRCULARBUFFER_H

#include <cstddef>
#include <cstdint>
#include <limits>
#include <mutex>
#include <vector>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/util/detail/CircularBufferIteratorBase.h"

namespace zel::util {

template <class T, class L>
class CircularBuffer {
    using IteratorBase = detail::CircularBufferIteratorBase<T, L>;

public:
    // A slot index of the ring storage, or kEnd, which names no element.
    using Position = std::size_t;
    static constexpr Position kEnd = std::numeric_limits<Position>::max();

    class StreamIterator final : public IteratorBase {
    public:
        // An iterator without a buffer: hasNext and next throw
        // InvalidIteratorException "Iterator invalid - target buffer is null".
        StreamIterator() = default;
        StreamIterator(const StreamIterator& other) { CircularBuffer::copyIterator(*this, other); }
        StreamIterator& operator=(const StreamIterator& other)
        {
            if (this != &other) {
                CircularBuffer::releaseIterator(*this);
                CircularBuffer::copyIterator(*this, other);
            }
            return *this;
        }
        ~StreamIterator() { CircularBuffer::releaseIterator(*this); }

        void next(T& out) override
        {
            const CircularBuffer& target = CircularBuffer::checkedTarget(*this, m_pTarget);
            std::lock_guard<L> guard(target.m_lock);
            if (!hasNext()) {
                throw zel::exception::NoSuchElementException(__FILE__, __LINE__, "Invalid iterator target");
            }
            Position position = m_position;
            if (m_consumed) {
                position = target.advance(position);
            }
            out = target.m_slots[position];
            m_position = position;
            m_consumed = false;
            if (target.isBeforeNewest(m_position)) {
                m_position = target.advance(m_position);
            } else {
                m_consumed = true;
            }
        }

        bool hasNext() override
        {
            const CircularBuffer& target = CircularBuffer::checkedTarget(*this, m_pTarget);
            std::lock_guard<L> guard(target.m_lock);
            CircularBuffer::checkRegistered(*this, target);
            if (m_position == kEnd) {
                m_position = target.oldest();
                if (m_position == kEnd) {
                    return false;
                }
            }
            return target.isBeforeNewest(m_position) || !m_consumed;
        }

        bool refersTo(Position position) const override { return position == m_position; }

    private:
        friend class CircularBuffer;

        // Called under the target's lock.
        StreamIterator(const CircularBuffer& target, std::int32_t history)
            : m_pTarget(&target), m_history(history)
        {
            target.link(*this);
            if (target.size() > 0) {
                const std::size_t newestBack = target.size() - 1;
                const std::size_t back =
                    static_cast<std::size_t>(history) < newestBack ? static_cast<std::size_t>(history) : newestBack;
                m_position = target.slotOf(newestBack - back);
            }
        }

        void copyMembers(const StreamIterator& other)
        {
            m_pTarget = other.m_pTarget;
            m_history = other.m_history;
            m_consumed = other.m_consumed;
            m_position = other.m_position;
        }

        const CircularBuffer* m_pTarget = nullptr;
        std::int32_t m_history = 0;
        // Set when the element at m_position has already been delivered.
        bool m_consumed = false;
        Position m_position = kEnd;
    };

    class SnapshotIterator final : public IteratorBase {
    public:
        // An iterator without a buffer (see StreamIterator).
        SnapshotIterator() = default;
        SnapshotIterator(const SnapshotIterator& other) { CircularBuffer::copyIterator(*this, other); }
        SnapshotIterator& operator=(const SnapshotIterator& other)
        {
            if (this != &other) {
                CircularBuffer::releaseIterator(*this);
                CircularBuffer::copyIterator(*this, other);
            }
            return *this;
        }
        ~SnapshotIterator() { CircularBuffer::releaseIterator(*this); }

        void next(T& out) override
        {
            const CircularBuffer& target = CircularBuffer::checkedTarget(*this, m_pTarget);
            std::lock_guard<L> guard(target.m_lock);
            if (!hasNext()) {
                throw zel::exception::NoSuchElementException(__FILE__, __LINE__, "Invalid iterator target");
            }
            out = target.m_slots[m_position];
            m_position = target.advance(m_position);
            if (m_position == target.nextWrite()) {
                m_position = kEnd;
            }
        }

        bool hasNext() override
        {
            const CircularBuffer& target = CircularBuffer::checkedTarget(*this, m_pTarget);
            std::lock_guard<L> guard(target.m_lock);
            CircularBuffer::checkRegistered(*this, target);
            return m_position != m_end;
        }

        // The captured end names no element, so only the current position
        // can match an overwritten slot.
        bool refersTo(Position position) const override { return position == m_position || position == m_end; }

    private:
        friend class CircularBuffer;

        // Called under the target's lock.
        explicit SnapshotIterator(const CircularBuffer& target) : m_pTarget(&target), m_position(target.oldest())
        {
            target.link(*this);
        }

        void copyMembers(const SnapshotIterator& other)
        {
            m_pTarget = other.m_pTarget;
            m_position = other.m_position;
            m_end = other.m_end;
        }

        const CircularBuffer* m_pTarget = nullptr;
        Position m_position = kEnd;
        Position m_end = kEnd;
    };

    // Allocates the storage for capacity elements at once. A capacity that
    // cannot be allocated (a negative one among them) throws the storage's
    // std::length_error or std::bad_alloc.
    CircularBuffer(std::int32_t capacity, const L& lock)
        : m_capacity(static_cast<std::size_t>(capacity)), m_lock(lock)
    {
        m_slots.reserve(m_capacity);
    }

    CircularBuffer(const CircularBuffer&) = delete;
    CircularBuffer& operator=(const CircularBuffer&) = delete;

    // Detaches every registered iterator.
    ~CircularBuffer()
    {
        std::lock_guard<L> guard(m_lock);
        for (IteratorBase* it = m_pIterators; it != nullptr;) {
            IteratorBase* const following = it->m_pNext;
            it->m_pNext = nullptr;
            it->m_pOwner.store(nullptr);
            it = following;
        }
        m_pIterators = nullptr;
    }

    // Appends the value; when full, first invalidates the iterators standing
    // on the oldest element, then overwrites it. Stores nothing at capacity 0.
    void push(const T& value)
    {
        std::lock_guard<L> guard(m_lock);
        if (m_slots.size() < m_capacity) {
            m_slots.push_back(value);
            return;
        }
        if (m_capacity == 0) {
            return;
        }
        invalidateAt(m_first);
        m_slots[m_first] = value;
        m_first = advance(m_first);
    }

    // Begins n elements before the newest (at the oldest when fewer are
    // held). A negative n throws AssertGreaterEqualFailure on "n".
    StreamIterator streamIterator(std::int32_t n) const
    {
        if (n < 0) {
            throw zel::assert::AssertGreaterEqualFailure<std::int32_t>(__FILE__, __LINE__, "n", n, 0);
        }
        std::lock_guard<L> guard(m_lock);
        return StreamIterator(*this, n);
    }

    // Begins at the oldest element held.
    StreamIterator streamIterator() const
    {
        std::lock_guard<L> guard(m_lock);
        return StreamIterator(*this, static_cast<std::int32_t>(m_capacity));
    }

    // Runs from the oldest element held now.
    SnapshotIterator snapshotIterator() const
    {
        std::lock_guard<L> guard(m_lock);
        return SnapshotIterator(*this);
    }

    // The number of elements held.
    std::int32_t getSize() const
    {
        std::lock_guard<L> guard(m_lock);
        return static_cast<std::int32_t>(m_slots.size());
    }

private:
    std::size_t size() const { return m_slots.size(); }

    // The slot of the element at the given logical index (0 = oldest).
    Position slotOf(std::size_t logical) const { return (m_first + logical) % m_capacity; }

    Position oldest() const { return m_slots.empty() ? kEnd : m_first; }

    Position nextWrite() const { return m_slots.size() < m_capacity ? m_slots.size() : m_first; }

    Position advance(Position position) const { return (position + 1) % m_capacity; }

    bool isBeforeNewest(Position position) const
    {
        const std::size_t logical = (position + m_capacity - m_first) % m_capacity;
        return logical + 1 < m_slots.size();
    }

    // Under the lock: registers the iterator at the head of the list.
    void link(IteratorBase& it) const
    {
        it.m_pOwner.store(this);
        it.m_pNext = m_pIterators;
        m_pIterators = &it;
    }

    // Under the lock: removes a registered iterator from the list.
    void unlink(IteratorBase& it) const
    {
        if (m_pIterators == &it) {
            m_pIterators = it.m_pNext;
        } else {
            for (IteratorBase* previous = m_pIterators; previous != nullptr; previous = previous->m_pNext) {
                if (previous->m_pNext == &it) {
                    previous->m_pNext = it.m_pNext;
                    break;
                }
            }
        }
        it.m_pNext = nullptr;
    }

    // Under the lock: unregisters and invalidates every iterator that stands
    // on the slot. An iterator's owner is cleared last: a reader that sees it
    // cleared may destroy the iterator without taking the lock, so nothing
    // here may touch the iterator after that.
    void invalidateAt(Position position) const
    {
        IteratorBase* previous = nullptr;
        for (IteratorBase* it = m_pIterators; it != nullptr;) {
            IteratorBase* const following = it->m_pNext;
            if (it->refersTo(position)) {
                if (previous == nullptr) {
                    m_pIterators = following;
                } else {
                    previous->m_pNext = following;
                }
                it->m_pNext = nullptr;
                it->m_pOwner.store(nullptr);
            } else {
                previous = it;
            }
            it = following;
        }
    }

    // The target of an iterator; throws when it has none, or when it is no
    // longer registered (checked before the target is touched, so that an
    // iterator whose buffer is gone fails cleanly).
    static const CircularBuffer& checkedTarget(const IteratorBase& it, const CircularBuffer* target)
    {
        if (target == nullptr) {
            throw zel::exception::InvalidIteratorException(__FILE__, __LINE__,
                                                           "Iterator invalid - target buffer is null");
        }
        if (it.m_pOwner.load() == nullptr) {
            throwOverwritten();
        }
        return *target;
    }

    // Under the target's lock.
    static void checkRegistered(const IteratorBase& it, const CircularBuffer& target)
    {
        if (it.m_pOwner.load() != &target) {
            throwOverwritten();
        }
    }

    [[noreturn]] static void throwOverwritten()
    {
        throw zel::exception::InvalidIteratorException(__FILE__, __LINE__,
                                                       "Iterator invalid due to buffer overwrite");
    }

    // Gives copy the members of source and registers it with the source's
    // buffer while the source is still registered there.
    template <class Iterator>
    static void copyIterator(Iterator& copy, const Iterator& source)
    {
        copy.copyMembers(source);
        const CircularBuffer* const owner = source.m_pOwner.load();
        if (owner == nullptr) {
            return;
        }
        std::lock_guard<L> guard(owner->m_lock);
        if (source.m_pOwner.load() == owner) {
            owner->link(copy);
        }
    }

    // Unregisters the iterator from its buffer, if it still has one.
    static void releaseIterator(IteratorBase& it)
    {
        const CircularBuffer* const owner = it.m_pOwner.load();
        if (owner == nullptr) {
            return;
        }
        std::lock_guard<L> guard(owner->m_lock);
        if (it.m_pOwner.load() == owner) {
            owner->unlink(it);
            it.m_pOwner.store(nullptr);
        }
    }

    mutable IteratorBase* m_pIterators = nullptr;
    std::vector<T> m_slots;
    std::size_t m_capacity;
    // The slot of the oldest element once the ring is full; 0 before.
    std::size_t m_first = 0;
    mutable L m_lock;
};

} // namespace zel::util

#endif
