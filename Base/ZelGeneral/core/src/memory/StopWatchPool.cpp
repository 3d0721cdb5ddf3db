/*
 * Hands out running stop watches from a pool and takes each back when its last shared pointer goes
 * away. StopWatchCreation builds the watches, StopWatchPool::create prepares one for its timeout,
 * and StopWatchDeleter returns it through checkIn.
 */
#include "ZelGeneral/memory/StopWatchPool.h"

namespace zel::quornet::service::detail {

namespace {

// Gives the watch back to its pool; keeps a shared-owned pool alive until
// then.
class StopWatchDeleter {
public:
    StopWatchDeleter(StopWatchPool* pool, std::shared_ptr<StopWatchPool> keepAlive)
        : m_pool(pool), m_keepAlive(std::move(keepAlive))
    {
    }

    void operator()(zel::time::StopWatch* watch)
    {
        // Must come before the reset below, which may destroy the pool.
        m_pool->checkIn(watch);
        // Released explicitly because a remaining weak pointer may keep the deleter, and through
        // it the pool, alive.
        m_keepAlive.reset();
    }

private:
    StopWatchPool* m_pool;
    std::shared_ptr<StopWatchPool> m_keepAlive;
};

} // namespace

boost::shared_ptr<zel::time::StopWatch> StopWatchCreation::create()
{
    zel::time::StopWatch* watch =
        m_clock != nullptr ? new zel::time::StopWatch(*m_clock, 0, 0) : new zel::time::StopWatch(0, 0);
    return boost::shared_ptr<zel::time::StopWatch>(watch, zel::memory::detail::PoolItemDeleter<StopWatchCreation>(*this));
}

StopWatchPool::StopWatchPool(std::uint32_t maxSize, std::uint32_t initialSize)
    : ObjectPool(maxSize, initialSize, StopWatchCreation(), zel::memory::NoReset<zel::time::StopWatch>(),
                 zel::thread::CriticalSection("ObjectPool"))
{
}

StopWatchPool::StopWatchPool(std::uint32_t maxSize, std::uint32_t initialSize, zel::time::ITimeStampProvider& clock)
    : ObjectPool(maxSize, initialSize, StopWatchCreation(&clock), zel::memory::NoReset<zel::time::StopWatch>(),
                 zel::thread::CriticalSection("ObjectPool"))
{
}

StopWatchPool::~StopWatchPool() = default;

std::shared_ptr<zel::time::StopWatch> StopWatchPool::create(std::uint32_t timeoutMs)
{
    zel::time::StopWatch* watch = checkOut();
    try {
        // The pool is set up with NoReset, so the previous run is cleared here before the new
        // timeout is set.
        watch->stop();
        watch->reset();
        watch->setTimeout(timeoutMs, 0);
        watch->start();
    } catch (...) {
        // No shared pointer owns the watch yet, so it has to be given back by hand.
        checkIn(watch);
        throw;
    }
    // Should the shared pointer fail to allocate, the deleter checks the
    // watch in.
    return std::shared_ptr<zel::time::StopWatch>(watch, StopWatchDeleter(this, weak_from_this().lock()));
}

} // namespace zel::quornet::service::detail
