// zel::thread::WorkerThreadPool: a bounded pool of worker threads (priority
// 5, stack 64 KiB, named after the pool, "WorkerThread" without a name),
// made partly at construction and grown on demand up to the maximum. Every
// thread it makes is started at once, also after the OS shell has started.
// Threads are kept until the pool is destroyed, which ends and joins them.
//
//     WorkerThreadPool pool(4, 2, "Packer");
//     IWorkerThread* thread = pool.checkOut();
//     thread->execute(&job, &dispatcher);
//     ... on completion: pool.checkIn(thread);
//
// A check-out hands out the thread returned last (it is the likeliest to
// run at once on a warm core). A check-in tells the listeners, from the
// first on, while a thread is free; when a listener took the last free
// thread, the listeners that were told go to the end of the list, so the
// next check-in serves the others first.
// Every operation takes the pool's recursive lock "ObjectPool".
#ifndef ZELGENERAL_THREAD_WORKERTHREADPOOL_H
#define ZELGENERAL_THREAD_WORKERTHREADPOOL_H

#include <memory>

#include "ZelGeneral/thread/IWorkerThreadPool.h"

namespace zel::thread {

class WorkerThreadPoolImpl;

class WorkerThreadPool : public IWorkerThreadPool {
public:
    // An initial size above the maximum throws
    // zel::assert::AssertLessEqualFailure<unsigned> ("initialSize").
    WorkerThreadPool(unsigned maxSize, unsigned initialSize, const char* name);
    ~WorkerThreadPool() override;
    WorkerThreadPool(const WorkerThreadPool&) = delete;
    WorkerThreadPool& operator=(const WorkerThreadPool&) = delete;

    IWorkerThread* checkOut() override;
    void checkIn(IWorkerThread* thread) override;
    unsigned getMaxSize() const override;
    unsigned getSize() const override;
    unsigned getCheckedOutCount() const override;
    void addListener(zel::memory::IObjectPoolListener* listener) override;
    void removeListener(zel::memory::IObjectPoolListener* listener) override;

private:
    std::unique_ptr<WorkerThreadPoolImpl> m_impl;
};

// The program's pools; reach the first through
// Singleton<SingletonWorkerThreadPool>.
class SingletonWorkerThreadPool : public WorkerThreadPool {
public:
    // "SingletonWorker": at most 40 threads, 20 at once.
    SingletonWorkerThreadPool() : WorkerThreadPool(40, 20, "SingletonWorker") {}
};

class EventPackerWorkerThreadPool : public WorkerThreadPool {
public:
    // "EventPackerWorker": 10 threads.
    EventPackerWorkerThreadPool() : WorkerThreadPool(10, 10, "EventPackerWorker") {}
};

class EventUnpackerWorkerThreadPool : public WorkerThreadPool {
public:
    // "EventUnpackerWorker": 2 threads.
    EventUnpackerWorkerThreadPool() : WorkerThreadPool(2, 2, "EventUnpackerWorker") {}
};

} // namespace zel::thread

#endif
