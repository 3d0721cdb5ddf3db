// zel::quornet::service::detail::StopWatchPool: an object pool of stop
// watches that is also a stop-watch factory.
//
//     auto pool = std::make_shared<StopWatchPool>(5000, 1000);
//     std::shared_ptr<zel::time::StopWatch> watch = pool->create(1500);
//     ...                       // running, expires after 1500 ms
//     watch.reset();            // back in the pool
//
// The pool pre-creates initialSize watches (time-out 0) and makes more on
// demand up to maxSize; beyond that create fails like ObjectPool::checkOut
// (AssertLessFailure "size()"). The watches run on the given clock, by
// default the process-wide performance counter. The pool's lock is the
// critical section "ObjectPool"; a watch may be released on any thread.
//
// A pool owned by a std::shared_ptr stays alive until the last watch it
// handed out has come back, so watches may outlive their other owners.
#ifndef ZELGENERAL_MEMORY_STOPWATCHPOOL_H
#define ZELGENERAL_MEMORY_STOPWATCHPOOL_H

#include <cstdint>
#include <memory>

#include <boost/shared_ptr.hpp>

#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/ITimeStampProvider.h"
#include "ZelBasic/StopWatch.h"
#include "ZelGeneral/memory/IStopWatchFactory.h"
#include "ZelGeneral/memory/detail/ObjectPool.h"

namespace zel::quornet::service::detail {

// Creates stop watches with a time-out of 0 on one clock (null: the
// performance counter).
class StopWatchCreation {
public:
    explicit StopWatchCreation(zel::time::ITimeStampProvider* clock = nullptr) : m_clock(clock) {}

    boost::shared_ptr<zel::time::StopWatch> create();
    void destroy(zel::time::StopWatch* item) { delete item; }

private:
    zel::time::ITimeStampProvider* m_clock;
};

class StopWatchPool
    : public zel::memory::ObjectPool<zel::time::StopWatch, StopWatchCreation, zel::memory::NoReset<zel::time::StopWatch>,
                                     zel::thread::CriticalSection>,
      public IStopWatchFactory,
      public std::enable_shared_from_this<StopWatchPool> {
public:
    StopWatchPool(std::uint32_t maxSize, std::uint32_t initialSize);
    // The clock is not owned and must outlive the pool.
    StopWatchPool(std::uint32_t maxSize, std::uint32_t initialSize, zel::time::ITimeStampProvider& clock);
    ~StopWatchPool() override;

    std::shared_ptr<zel::time::StopWatch> create(std::uint32_t timeoutMs) override;
};

} // namespace zel::quornet::service::detail

#endif
