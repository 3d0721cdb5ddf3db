// A first-in first-out queue between threads, guarded by an OS-shell critical
// section and a counting semaphore that counts the queued elements: push
// appends and signals, pop waits until an element is there and takes the
// first. The semaphore counts up to OSH_MAX_SEMAPHORE_COUNT; elements beyond
// that are counted in as the ones before them are taken, so none is left
// behind however long the queue grows.
#ifndef HW_PROTECTEDQUEUE_H
#define HW_PROTECTEDQUEUE_H

#include <cstddef>
#include <cstdint>
#include <deque>

#include "Hw/os_shell_sync.h"

namespace zel::util {

template <class T>
class ProtectedQueue {
public:
    // The names are handed to the OS shell.
    ProtectedQueue(const char* lockName, const char* semaphoreName) : m_lock(nullptr), m_semaphore(nullptr)
    {
        static_cast<void>(lockName);
        OSH_createCriticalSection(&m_lock);
        OSH_createNamedSemaphore(&m_semaphore, 0, semaphoreName);
    }
    ~ProtectedQueue()
    {
        OSH_deleteSemaphore(m_semaphore);
        OSH_deleteCriticalSection(&m_lock);
    }
    ProtectedQueue(const ProtectedQueue&) = delete;
    ProtectedQueue& operator=(const ProtectedQueue&) = delete;

    void push(const T& element)
    {
        OSH_enterCriticalSection(m_lock);
        m_elements.push_back(element);
        ++m_pushed;
        const bool counted = m_elements.size() <= kMaxCounted;
        OSH_leaveCriticalSection(m_lock);
        if (counted) {
            OSH_signalSemaphore(m_semaphore);
        }
    }

    // Waits for the first element; false (after the semaphore's own report)
    // when the wait failed, the element then untouched.
    bool pop(T& element)
    {
        if (!OSH_waitSemaphoreTimeout(m_semaphore, OSH_INFINITE)) {
            return false;
        }
        return take(element);
    }

    // Takes the first element when one is there, without waiting; false when
    // the queue is empty.
    bool tryPop(T& element)
    {
        if (!OSH_waitSemaphoreTimeout(m_semaphore, 0)) {
            return false;
        }
        return take(element);
    }

    // How many elements have been pushed, and taken, since the construction.
    std::uint64_t pushedCount() { return counted(m_pushed); }
    std::uint64_t takenCount() { return counted(m_taken); }

private:
    std::uint64_t counted(const std::uint64_t& counter)
    {
        OSH_enterCriticalSection(m_lock);
        const std::uint64_t count = counter;
        OSH_leaveCriticalSection(m_lock);
        return count;
    }

    // Takes the first element after a unit of the semaphore was obtained.
    bool take(T& element)
    {
        OSH_enterCriticalSection(m_lock);
        if (m_elements.empty()) {
            OSH_leaveCriticalSection(m_lock);
            return false;
        }
        element = m_elements.front();
        m_elements.pop_front();
        ++m_taken;
        const bool uncounted = m_elements.size() >= kMaxCounted;
        OSH_leaveCriticalSection(m_lock);
        if (uncounted) {
            OSH_signalSemaphore(m_semaphore);
        }
        return true;
    }

    static constexpr std::size_t kMaxCounted = static_cast<std::size_t>(OSH_MAX_SEMAPHORE_COUNT);

    OSH_CriticalSection m_lock;
    OSH_Semaphore m_semaphore;
    std::deque<T> m_elements;
    std::uint64_t m_pushed = 0;
    std::uint64_t m_taken = 0;
};

} // namespace zel::util

#endif
