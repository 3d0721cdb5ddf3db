#include "ZelGeneral/thread/WorkerThreadPool.h"

#include "WorkerThreadPoolImpl.h"

namespace zel::thread {

WorkerThreadPool::WorkerThreadPool(unsigned maxSize, unsigned initialSize, const char* name)
    : m_impl(new WorkerThreadPoolImpl(maxSize, initialSize, name))
{
}

WorkerThreadPool::~WorkerThreadPool() = default;

IWorkerThread* WorkerThreadPool::checkOut() { return m_impl->checkOut(); }
void WorkerThreadPool::checkIn(IWorkerThread* thread) { m_impl->checkIn(thread); }
unsigned WorkerThreadPool::getMaxSize() const { return m_impl->getMaxSize(); }
unsigned WorkerThreadPool::getSize() const { return m_impl->getSize(); }
unsigned WorkerThreadPool::getCheckedOutCount() const { return m_impl->getCheckedOutCount(); }
void WorkerThreadPool::addListener(zel::memory::IObjectPoolListener* listener) { m_impl->addListener(listener); }
void WorkerThreadPool::removeListener(zel::memory::IObjectPoolListener* listener)
{
    m_impl->removeListener(listener);
}

} // namespace zel::thread
