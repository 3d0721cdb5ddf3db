// ZelQueue, first in first out, optionally bounded, optionally
// dropping the oldest element when full. Not locked.
#ifndef ZELBASIC_ZELQUEUE_H
#define ZELBASIC_ZELQUEUE_H

#include <cstdint>

#include "ZelBasic/IQueue.h"
#include "ZelBasic/ZelList.h"

template <class T>
class ZelQueue : public zel::util::IQueue<T> {
public:
    // Unbounded.
    ZelQueue() : m_capacity(0), m_dropOldest(false), m_bounded(false) {}
    // Bounded. A capacity of 0 or less holds nothing: push refuses (false)
    // whether dropping or not.
    ZelQueue(long capacity, bool dropOldest)
        : m_capacity(static_cast<std::int32_t>(capacity)), m_dropOldest(dropOldest), m_bounded(true)
    {
    }
    ~ZelQueue() override {}

    void clear() override { m_list.clear(); }

    bool push(const T& item) override
    {
        if (m_bounded && m_list.count() >= m_capacity) {
            if (!m_dropOldest || m_capacity <= 0) {
                return false;
            }
            m_list.removeHead();
        }
        m_list.addTail(item);
        return true;
    }

    bool pop(T& out) override
    {
        typename ZelList<T>::Node* first = m_list.getHead();
        if (first == nullptr) {
            return false;
        }
        out = first->value;
        m_list.removeHead();
        return true;
    }

    // The oldest element without removing it; null when empty.
    const T* peek() const
    {
        typename ZelList<T>::Node* first = m_list.getHead();
        return first != nullptr ? &first->value : nullptr;
    }

    bool isEmpty() const override { return m_list.isEmpty(); }
    long count() const override { return m_list.count(); }
    long getCapacity() const override { return m_capacity; }
    bool isBounded() const override { return m_bounded; }
    bool isDroppingOldest() const { return m_dropOldest; }

    const ZelList<T>& getList() const { return m_list; }

private:
    std::int32_t m_capacity;
    bool m_dropOldest;
    bool m_bounded;
    ZelList<T> m_list;
};

#endif
