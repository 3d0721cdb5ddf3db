// A first-in first-out queue between threads, guarded by an OS-shell critical
// section and a counting semaphore that counts the queued elements: push
// appends and signals, pop waits until an element is there and takes the
// first.
#ifndef HW_PROTECTEDQUEUE_H
#define HW_PROTECTEDQUEUE_H

#include <deque>

#include "Hw/os_shell_sync.h"

namespace zel {
namespace util {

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
        OSH_leaveCriticalSection(m_lock);
        OSH_signalSemaphore(m_semaphore);
    }

    // Waits without limit for the first element.
    T pop()
    {
        OSH_waitSemaphore(m_semaphore);
        OSH_enterCriticalSection(m_lock);
        T element = m_elements.front();
        m_elements.pop_front();
        OSH_leaveCriticalSection(m_lock);
        return element;
    }

private:
    OSH_CriticalSection m_lock;
    OSH_Semaphore m_semaphore;
    std::deque<T> m_elements;
};

} // namespace util
} // namespace zel

#endif
