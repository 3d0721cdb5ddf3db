#include "WorkerThreadPoolImpl.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/memory/IObjectPoolListener.h"
#include "ZelGeneral/thread/ZelWorkerThread.h"

namespace zel {
namespace thread {

namespace {

constexpr std::int32_t kThreadPriority = 5;
constexpr std::uint32_t kThreadStackSize = 0x10000;

typedef std::lock_guard<CriticalSection> PoolGuard;

} // namespace

WorkerThreadPoolImpl::WorkerThreadPoolImpl(unsigned maxSize, unsigned initialSize, const char* name)
    : m_maxSize(maxSize), m_name(name != nullptr ? name : "WorkerThread"), m_lock("ObjectPool")
{
    if (initialSize > maxSize) {
        throw zel::assert::AssertLessEqualFailure<unsigned>(__FILE__, __LINE__, "initialSize", initialSize,
                                                            maxSize);
    }
    for (unsigned i = 0; i < initialSize; ++i) {
        m_free.push_back(createThread());
    }
}

WorkerThreadPoolImpl::~WorkerThreadPoolImpl()
{
    m_listeners.clear();
}

std::shared_ptr<IWorkerThread> WorkerThreadPoolImpl::createThread() const
{
    // Held at creation and released here: a thread made after the OS shell
    // has started would otherwise never run.
    std::shared_ptr<IWorkerThread> thread =
        std::make_shared<ZelWorkerThread>(kThreadPriority, kThreadStackSize, m_name.c_str(), true);
    thread->start();
    return thread;
}

IWorkerThread* WorkerThreadPoolImpl::checkOut()
{
    PoolGuard guard(m_lock);
    if (!m_free.empty()) {
        m_checkedOut.splice(m_checkedOut.end(), m_free, m_free.begin());
        return m_checkedOut.back().get();
    }
    const unsigned checkedOut = static_cast<unsigned>(m_checkedOut.size());
    if (checkedOut >= m_maxSize) {
        throw zel::assert::AssertLessFailure<unsigned>(__FILE__, __LINE__, "size()", checkedOut, m_maxSize);
    }
    m_checkedOut.push_back(createThread());
    return m_checkedOut.back().get();
}

void WorkerThreadPoolImpl::checkIn(IWorkerThread* thread)
{
    PoolGuard guard(m_lock);
    const auto isThread = [thread](const std::shared_ptr<IWorkerThread>& held) { return held.get() == thread; };
    const Threads::iterator found = std::find_if(m_checkedOut.begin(), m_checkedOut.end(), isThread);
    if (found == m_checkedOut.end()) {
        if (std::any_of(m_free.begin(), m_free.end(), isThread)) {
            throw zel::exception::IllegalStateException(__FILE__, __LINE__, "The item is already checked in.");
        }
        throw zel::exception::NoSuchElementException(__FILE__, __LINE__, "The item does not belong to this pool.");
    }
    m_free.splice(m_free.end(), m_checkedOut, found);
    notifyListeners();
}

void WorkerThreadPoolImpl::notifyListeners()
{
    // A listener may check threads out and change the list meanwhile.
    const std::vector<zel::memory::IObjectPoolListener*> listeners(m_listeners.begin(), m_listeners.end());
    std::size_t told = 0;
    for (zel::memory::IObjectPoolListener* listener : listeners) {
        if (m_free.empty()) {
            break;
        }
        listener->itemAvailable();
        ++told;
    }
    if (told == listeners.size()) {
        return;
    }
    for (std::size_t i = 0; i < told; ++i) {
        const auto at = std::find(m_listeners.begin(), m_listeners.end(), listeners[i]);
        if (at != m_listeners.end()) {
            m_listeners.splice(m_listeners.end(), m_listeners, at);
        }
    }
}

unsigned WorkerThreadPoolImpl::getSize() const
{
    PoolGuard guard(m_lock);
    return static_cast<unsigned>(m_free.size() + m_checkedOut.size());
}

unsigned WorkerThreadPoolImpl::getCheckedOutCount() const
{
    PoolGuard guard(m_lock);
    return static_cast<unsigned>(m_checkedOut.size());
}

void WorkerThreadPoolImpl::addListener(zel::memory::IObjectPoolListener* listener)
{
    PoolGuard guard(m_lock);
    m_listeners.push_back(listener);
}

void WorkerThreadPoolImpl::removeListener(zel::memory::IObjectPoolListener* listener)
{
    PoolGuard guard(m_lock);
    m_listeners.remove(listener);
}

} // namespace thread
} // namespace zel
