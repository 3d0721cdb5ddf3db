// A test sampler of long values whose samples the test records directly:
// a time-stamp ring and a value ring pushed in step, read through the log's
// own pair iterators.
#ifndef ZELGENERAL_TESTS_LOG_RINGSAMPLER_H
#define ZELGENERAL_TESTS_LOG_RINGSAMPLER_H

#include <cstdint>

#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/TimeStamp.h"
#include "ZelGeneral/log/detail/DataValue.h"
#include "ZelGeneral/log/detail/ISampler.h"
#include "ZelGeneral/log/detail/TimeValuePairIterator.h"
#include "ZelGeneral/util/CircularBuffer.h"

namespace grouptest {

// Sample n of one ring belongs to sample n of the other, which holds only while both have the same
// capacity and are pushed together. Each ring has a lock of its own and no lock spans the pair, so
// an iterator must not be created in the middle of a record.
class RingSampler : public zel::log::detail::ISampler {
public:
    using Value = zel::log::detail::DataValue<std::int32_t>;
    using TimeRing = zel::util::CircularBuffer<zel::time::TimeStamp, zel::thread::CriticalSection>;
    using ValueRing = zel::util::CircularBuffer<Value, zel::thread::CriticalSection>;

    explicit RingSampler(std::int32_t capacity = 16)
        : m_times(capacity, zel::thread::CriticalSection("CircularBuffer")),
          m_values(capacity, zel::thread::CriticalSection("CircularBuffer"))
    {
    }

    // Beyond the capacity both rings lose their oldest entry together: with capacity 2, recording
    // 1, 2 and 3 leaves 2 and 3.
    void record(std::uint64_t ticks, std::int32_t value)
    {
        // The other two arguments are constant, so samples differ in their ticks alone.
        m_times.push(zel::time::TimeStamp(ticks, 1000, 0));
        m_values.push(Value(value, nullptr));
    }

    zel::log::ITimeValuePairIterator* createSnapshotIterator() override
    {
        // Allocated with new, so the caller has to take ownership. Both halves must be snapshot
        // iterators, or times and values would drift apart.
        return new zel::log::detail::TimeValuePairIterator<TimeRing::SnapshotIterator, ValueRing::SnapshotIterator,
                                                           std::int32_t>(m_times.snapshotIterator(),
                                                                         m_values.snapshotIterator());
    }
    zel::log::ITimeValuePairIterator* createStreamIterator() override
    {
        return new zel::log::detail::TimeValuePairIterator<TimeRing::StreamIterator, ValueRing::StreamIterator,
                                                           std::int32_t>(m_times.streamIterator(),
                                                                         m_values.streamIterator());
    }
    // Empty because record stores a sample whether or not the sampler was started.
    void start() override {}
    void stop() override {}

private:
    TimeRing m_times;
    ValueRing m_values;
};

// The value of a pair of long values.
inline std::int32_t valueOf(const zel::log::ITimeValuePair& pair)
{
    // A cast to a reference throws std::bad_cast for a value of another type, so a wrong kind
    // cannot pass unnoticed.
    return dynamic_cast<const zel::log::detail::DataValue<std::int32_t>&>(pair.getValue()).getValue();
}

} // namespace grouptest

#endif
