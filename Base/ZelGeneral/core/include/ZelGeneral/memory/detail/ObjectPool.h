// zel::memory::ObjectPool<T, Creation, Reset, Locking>: a pool of reusable
// objects of type T. checkOut hands out a returned item (the one returned
// longest ago, or with FreeOrder::NewestFirst the one returned last) or,
// while fewer than maxSize exist, a new one; checkIn takes it back, resets
// it and tells the listeners that an item is available.
// The pool owns every item, also those checked out, and destroys them all
// with itself.
//
//     ObjectPool<Buffer, StandardHeap<Buffer>, NoReset<Buffer>, zel::thread::CriticalSection>
//         pool(10, 2, StandardHeap<Buffer>(), NoReset<Buffer>(), zel::thread::CriticalSection("Buffers"));
//     Buffer* buffer = pool.checkOut();
//     ...
//     pool.checkIn(buffer);
//
// Policies: Creation makes items (create() -> boost::shared_ptr<T> whose
// deleter hands the item to destroy(T*)); Reset empties a returned item
// (reset(T&)); Locking guards the pool (an ILockingPolicy, copied).
#ifndef ZELGENERAL_MEMORY_DETAIL_OBJECTPOOL_H
#define ZELGENERAL_MEMORY_DETAIL_OBJECTPOOL_H

#include <algorithm>
#include <cstdint>
#include <list>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/LockingPolicy.h"
#include "ZelGeneral/memory/IObjectPoolListener.h"

namespace zel::memory {

namespace detail {

// The deleter of the pool's shared pointers: gives the item to the creation
// policy's destroy.
template <class Creation>
class PoolItemDeleter {
public:
    explicit PoolItemDeleter(Creation creation) : m_creation(creation) {}

    template <class T>
    void operator()(T* item)
    {
        m_creation.destroy(item);
    }

private:
    Creation m_creation;
};

} // namespace detail

// Items made with new and deleted with delete.
template <class T>
class StandardHeap {
public:
    boost::shared_ptr<T> create()
    {
        return boost::shared_ptr<T>(new T(), detail::PoolItemDeleter<StandardHeap>(*this));
    }
    void destroy(T* item) { delete item; }
};

// Returned items are kept as they are.
template <class T>
class NoReset {
public:
    void reset(T& /*item*/) {}
};

// Which returned item checkOut hands out first.
enum class FreeOrder { OldestFirst, NewestFirst };

template <class T, class Creation, class Reset, class Locking>
class ObjectPool {
public:
    // initialSize above maxSize throws AssertLessEqualFailure<unsigned>
    // ("initialSize").
    ObjectPool(std::uint32_t maxSize, std::uint32_t initialSize, const Creation& creation, const Reset& reset,
               const Locking& locking, FreeOrder order = FreeOrder::OldestFirst)
        : m_maxSize(maxSize), m_order(order), m_creation(creation), m_reset(reset), m_locking(locking)
    {
        if (initialSize > maxSize) {
            throw zel::assert::AssertLessEqualFailure<unsigned>("ObjectPool", __LINE__, "initialSize", initialSize,
                                                                maxSize);
        }
        for (std::uint32_t i = 0; i < initialSize; ++i) {
            m_freeItems.push_back(m_creation.create());
        }
    }
    virtual ~ObjectPool() { m_listeners.clear(); }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // The pool keeps ownership. With maxSize items out, throws
    // AssertLessFailure<unsigned> ("size()").
    T* checkOut()
    {
        PolicyLock lock(m_locking);
        if (!m_freeItems.empty()) {
            m_usedItems.splice(m_usedItems.end(), m_freeItems, m_freeItems.begin());
            return m_usedItems.back().get();
        }
        const unsigned used = static_cast<unsigned>(m_usedItems.size());
        if (used >= m_maxSize) {
            throw zel::assert::AssertLessFailure<unsigned>("ObjectPool", __LINE__, "size()", used, m_maxSize);
        }
        m_usedItems.push_back(m_creation.create());
        return m_usedItems.back().get();
    }

    // An item already returned throws IllegalStateException "The item is
    // already checked in."; one that is not the pool's throws
    // NoSuchElementException "The item does not belong to this pool.".
    void checkIn(T* item)
    {
        PolicyLock lock(m_locking);
        const auto used = find(m_usedItems, item);
        if (used == m_usedItems.end()) {
            if (find(m_freeItems, item) != m_freeItems.end()) {
                throw zel::exception::IllegalStateException("ObjectPool", __LINE__, "The item is already checked in.");
            }
            throw zel::exception::NoSuchElementException("ObjectPool", __LINE__,
                                                         "The item does not belong to this pool.");
        }
        m_freeItems.splice(m_order == FreeOrder::NewestFirst ? m_freeItems.begin() : m_freeItems.end(), m_usedItems,
                           used);
        m_reset.reset(*item);
        notifyListeners();
    }

    // Listeners are not owned.
    void addListener(IObjectPoolListener* listener)
    {
        PolicyLock lock(m_locking);
        m_listeners.push_back(listener);
    }
    void removeListener(IObjectPoolListener* listener)
    {
        PolicyLock lock(m_locking);
        m_listeners.remove(listener);
    }

    std::uint32_t getMaxSize() const { return m_maxSize; }

    // The items handed out and not yet returned, and those ready to hand out.
    std::uint32_t getCheckedOutCount()
    {
        PolicyLock lock(m_locking);
        return static_cast<std::uint32_t>(m_usedItems.size());
    }
    std::uint32_t getAvailableCount()
    {
        PolicyLock lock(m_locking);
        return static_cast<std::uint32_t>(m_freeItems.size());
    }
    // The items that exist: handed out and ready.
    std::uint32_t getSize()
    {
        PolicyLock lock(m_locking);
        return static_cast<std::uint32_t>(m_usedItems.size() + m_freeItems.size());
    }

private:
    using Items = std::list<boost::shared_ptr<T>>;

    static typename Items::iterator find(Items& items, const T* item)
    {
        return std::find_if(items.begin(), items.end(),
                            [item](const boost::shared_ptr<T>& held) { return held.get() == item; });
    }

    // Tells the listeners from the front while items are free; when the
    // items run out before the end of the list, those told go to its end,
    // so the next check-in serves the others first. The walk goes over a
    // copy: a listener may add or remove listeners from inside its
    // notification, and one removed meanwhile is not told.
    void notifyListeners()
    {
        const std::vector<IObjectPoolListener*> listeners(m_listeners.begin(), m_listeners.end());
        std::vector<IObjectPoolListener*> told;
        for (IObjectPoolListener* listener : listeners) {
            if (m_freeItems.empty()) {
                for (IObjectPoolListener* served : told) {
                    const auto at = std::find(m_listeners.begin(), m_listeners.end(), served);
                    if (at != m_listeners.end()) {
                        m_listeners.splice(m_listeners.end(), m_listeners, at);
                    }
                }
                return;
            }
            if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end()) {
                continue;
            }
            listener->itemAvailable();
            told.push_back(listener);
        }
    }

    std::uint32_t m_maxSize;
    FreeOrder m_order;
    Items m_freeItems;
    Items m_usedItems;
    Creation m_creation;
    Reset m_reset;
    Locking m_locking;
    std::list<IObjectPoolListener*> m_listeners;
};

} // namespace zel::memory

#endif
