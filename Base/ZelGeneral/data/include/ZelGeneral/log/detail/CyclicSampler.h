// zel::log::detail::CyclicSampler<K>: the sampler of the sync and cyclic log
// groups for a datapoint of kind K. Each sampling step the group pushes one
// time stamp into its time-stamp ring, shared by all its samplers, and then
// has every sampler push one value of its datapoint into its own value ring.
// Rings of one group have the same capacity.
//
// A reader's iterator pairs the values with the time stamps of their own
// steps: the newest value goes with the newest time stamp, and so on back,
// also for a sampler that joined the group after steps had been recorded and
// so holds fewer values than there are time stamps. For this the group's
// steps and the making of iterators are kept apart by the group's recording
// lock, which the sampler shares: the group holds it for a whole step (the
// time-stamp push and every sample), the sampler while it measures the two
// rings and takes its ring iterators.
#ifndef ZELGENERAL_LOG_DETAIL_CYCLICSAMPLER_H
#define ZELGENERAL_LOG_DETAIL_CYCLICSAMPLER_H

#include <algorithm>
#include <cstdint>
#include <mutex>

#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/TimeStamp.h"
#include "ZelGeneral/log/detail/AbstractSampler.h"
#include "ZelGeneral/log/detail/ISampler.h"
#include "ZelGeneral/log/detail/TimeValuePairIterator.h"
#include "ZelGeneral/util/CircularBuffer.h"

namespace zel::log::detail {

template <class K>
class CyclicSampler : public AbstractSampler<ICyclicSampler, K> {
    using Base = AbstractSampler<ICyclicSampler, K>;
    using typename Base::Value;
    using typename Base::ValueRing;

public:
    // The time-stamp ring is the group's (not owned); the lock copy shares
    // the group's recording lock.
    CyclicSampler(K& datapoint, TimeStampRing& timeStamps, std::int32_t capacity,
                  const zel::thread::CriticalSection& recordingLock)
        : Base(datapoint, capacity), m_pTimeStamps(&timeStamps), m_recordingLock(recordingLock)
    {
    }

    void sample() override { this->recordValue(); }

    std::int32_t getValueCount() const override { return this->getValueRing().getSize(); }

    ITimeValuePairIterator* createSnapshotIterator() override
    {
        std::lock_guard<zel::thread::CriticalSection> guard(m_recordingLock);
        return createNewestSnapshotIterator(getValueCount());
    }

    ITimeValuePairIterator* createStreamIterator() override
    {
        std::lock_guard<zel::thread::CriticalSection> guard(m_recordingLock);
        return createNewestStreamIterator(getValueCount());
    }

    ITimeValuePairIterator* createNewestSnapshotIterator(std::int32_t count) override
    {
        std::lock_guard<zel::thread::CriticalSection> guard(m_recordingLock);
        typename ValueRing::SnapshotIterator values = this->getValueRing().snapshotIterator();
        TimeStampRing::SnapshotIterator times = m_pTimeStamps->snapshotIterator();
        skipToNewest(values, times, count);
        return new TimeValuePairIterator<TimeStampRing::SnapshotIterator, typename ValueRing::SnapshotIterator,
                                         Value>(times, values);
    }

    ITimeValuePairIterator* createNewestStreamIterator(std::int32_t count) override
    {
        std::lock_guard<zel::thread::CriticalSection> guard(m_recordingLock);
        typename ValueRing::StreamIterator values = this->getValueRing().streamIterator();
        TimeStampRing::StreamIterator times = m_pTimeStamps->streamIterator();
        skipToNewest(values, times, count);
        return new TimeValuePairIterator<TimeStampRing::StreamIterator, typename ValueRing::StreamIterator, Value>(
            times, values);
    }

private:
    // Moves both ring iterators, which stand on the oldest elements, on to
    // the newest count values and their time stamps. Under the recording
    // lock, so that the rings hold one time stamp per value of each step.
    template <class ValueIterator, class TimeIterator>
    void skipToNewest(ValueIterator& values, TimeIterator& times, std::int32_t count) const
    {
        const std::int32_t valueCount = getValueCount();
        const std::int32_t kept = std::max<std::int32_t>(0, std::min(count, valueCount));
        DataValue<Value> value;
        for (std::int32_t i = kept; i < valueCount; ++i) {
            values.next(value);
        }
        zel::time::TimeStamp time;
        for (std::int32_t i = kept; i < m_pTimeStamps->getSize(); ++i) {
            times.next(time);
        }
    }

    TimeStampRing* m_pTimeStamps;
    zel::thread::CriticalSection m_recordingLock;
};

} // namespace zel::log::detail

#endif
