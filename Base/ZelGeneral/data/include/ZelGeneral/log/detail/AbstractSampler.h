// zel::log::detail::AbstractSampler<I, K>: the common part of the samplers
// of interface I (ISampler or ICyclicSampler) for a datapoint of kind K: the
// datapoint and the value ring, a circular buffer of DataValue<Value> with a
// lock of its own. Value is what a sample of K holds:
//
//     scalar kinds   K::ValueType (std::int32_t, float, bool, ZelString,
//                    ZelStringUC, std::uint16_t, std::uint32_t, double)
//     vector kinds   ZelVector of the element kind's value type
//
// A sample reads the datapoint's value (a vector as a whole) into a
// DataValue naming the datapoint and pushes it into the ring, which then
// overwrites its oldest value when full. No lock of the group is taken: the
// datapoint guards its value and the ring itself.
#ifndef ZELGENERAL_LOG_DETAIL_ABSTRACTSAMPLER_H
#define ZELGENERAL_LOG_DETAIL_ABSTRACTSAMPLER_H

#include <cstdint>
#include <type_traits>

#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/TimeStamp.h"
#include "ZelGeneral/log/detail/DataValue.h"
#include "ZelGeneral/util/CircularBuffer.h"

namespace zel::log::detail {

// The time-stamp ring of a group or a sampler.
using TimeStampRing = zel::util::CircularBuffer<zel::time::TimeStamp, zel::thread::CriticalSection>;

template <class K, class = void>
struct SampledValueOf {
    using Type = typename K::ValueType;
};

template <class K>
struct SampledValueOf<K, std::void_t<typename K::ValueVector>> {
    using Type = typename K::ValueVector;
};

template <class I, class K>
class AbstractSampler : public I {
public:
    using Value = typename SampledValueOf<K>::Type;
    using ValueRing = zel::util::CircularBuffer<DataValue<Value>, zel::thread::CriticalSection>;

    // The datapoint is not owned. A capacity the ring cannot allocate throws
    // the ring's length error.
    AbstractSampler(K& datapoint, std::int32_t capacity)
        : m_pDatapoint(&datapoint), m_values(capacity, zel::thread::CriticalSection("CircularBuffer"))
    {
    }
    AbstractSampler(const AbstractSampler&) = delete;
    AbstractSampler& operator=(const AbstractSampler&) = delete;

    void start() override {}
    void stop() override {}

protected:
    // Reads the datapoint and pushes the value into the ring.
    void recordValue()
    {
        Value value{};
        m_pDatapoint->get(value);
        m_values.push(DataValue<Value>(value, m_pDatapoint));
    }

    K& getDatapoint() const { return *m_pDatapoint; }
    ValueRing& getValueRing() { return m_values; }
    const ValueRing& getValueRing() const { return m_values; }

private:
    K* m_pDatapoint;
    ValueRing m_values;
};

} // namespace zel::log::detail

#endif
