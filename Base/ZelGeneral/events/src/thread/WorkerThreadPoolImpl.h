// The lists, the lock and the listeners of a WorkerThreadPool.
#ifndef ZELGENERAL_SRC_THREAD_WORKERTHREADPOOLIMPL_H
#define ZELGENERAL_SRC_THREAD_WORKERTHREADPOOLIMPL_H

#include <list>
#include <memory>
#include <string>

#include "ZelBasic/CriticalSection.h"

namespace zel {
namespace memory {
class IObjectPoolListener;
}
namespace thread {

class IWorkerThread;

class WorkerThreadPoolImpl {
public:
    WorkerThreadPoolImpl(unsigned maxSize, unsigned initialSize, const char* name);
    ~WorkerThreadPoolImpl();
    WorkerThreadPoolImpl(const WorkerThreadPoolImpl&) = delete;
    WorkerThreadPoolImpl& operator=(const WorkerThreadPoolImpl&) = delete;

    IWorkerThread* checkOut();
    void checkIn(IWorkerThread* thread);
    unsigned getMaxSize() const { return m_maxSize; }
    unsigned getSize() const;
    unsigned getCheckedOutCount() const;
    void addListener(zel::memory::IObjectPoolListener* listener);
    void removeListener(zel::memory::IObjectPoolListener* listener);

private:
    typedef std::list<std::shared_ptr<IWorkerThread>> Threads;

    std::shared_ptr<IWorkerThread> createThread() const;
    void notifyListeners();

    const unsigned m_maxSize;
    Threads m_free;
    Threads m_checkedOut;
    const std::string m_name;
    mutable CriticalSection m_lock;
    std::list<zel::memory::IObjectPoolListener*> m_listeners;
};

} // namespace thread
} // namespace zel

#endif
