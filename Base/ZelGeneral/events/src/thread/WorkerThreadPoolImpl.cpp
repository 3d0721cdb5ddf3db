#include "WorkerThreadPoolImpl.h"

#include "ZelGeneral/thread/ZelWorkerThread.h"

namespace zel::thread {

namespace {

constexpr ProcessSetup kThreadSetup{TaskPriority::kWorkerThreadPool, StackSize{0x10000}};

} // namespace

WorkerThreadCreationPolicy::WorkerThreadCreationPolicy(const char* name)
    : m_name(name != nullptr ? name : "WorkerThread")
{
}

boost::shared_ptr<IWorkerThread> WorkerThreadCreationPolicy::create()
{
    // Held at creation and released here: a thread made after the OS shell
    // has started would otherwise never run.
    boost::shared_ptr<IWorkerThread> thread(new ZelWorkerThread(kThreadSetup, m_name.c_str(), true),
                                            zel::memory::detail::PoolItemDeleter<WorkerThreadCreationPolicy>(*this));
    thread->start();
    return thread;
}

void WorkerThreadCreationPolicy::destroy(IWorkerThread* thread)
{
    delete thread;
}

WorkerThreadPoolImpl::WorkerThreadPoolImpl(unsigned maxSize, unsigned initialSize, const char* name)
    : ObjectPool(maxSize, initialSize, WorkerThreadCreationPolicy(name), zel::memory::NoReset<IWorkerThread>(),
                 CriticalSection("ObjectPool"), zel::memory::FreeOrder::NewestFirst)
{
}

} // namespace zel::thread
