// The object pool behind a WorkerThreadPool: worker threads made by
// WorkerThreadCreationPolicy, kept as they are when returned, guarded by the
// recursive critical section "ObjectPool". A check-out takes the thread
// returned last: it has just run, so it is the likeliest to find its stack
// and its core's caches warm, and the threads that idle stay asleep.
#ifndef ZELGENERAL_SRC_THREAD_WORKERTHREADPOOLIMPL_H
#define ZELGENERAL_SRC_THREAD_WORKERTHREADPOOLIMPL_H

#include <string>

#include <boost/shared_ptr.hpp>

#include "ZelBasic/CriticalSection.h"
#include "ZelGeneral/memory/detail/ObjectPool.h"

namespace zel::thread {

class IWorkerThread;

// Makes the pool's worker threads (priority 5, stack 64 KiB, the pool's
// name) and deletes them when their last handle goes.
class WorkerThreadCreationPolicy {
public:
    explicit WorkerThreadCreationPolicy(const char* name);

    boost::shared_ptr<IWorkerThread> create();
    void destroy(IWorkerThread* thread);

private:
    std::string m_name;
};

class WorkerThreadPoolImpl
    : public zel::memory::ObjectPool<IWorkerThread, WorkerThreadCreationPolicy, zel::memory::NoReset<IWorkerThread>,
                                     CriticalSection> {
public:
    // A null name makes threads named "WorkerThread".
    WorkerThreadPoolImpl(unsigned maxSize, unsigned initialSize, const char* name);
};

} // namespace zel::thread

#endif
