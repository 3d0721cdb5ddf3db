// zel::log::detail::EventSampler<K>: the sampler of the post-mortem and
// event log groups for a datapoint of kind K. While started it is
// subscribed to its datapoint, and at every notification it takes a time
// stamp from its provider and then reads the datapoint's current value
// (not one carried by the notification), keeping both in two rings of its
// own with the same capacity. So it holds the newest changes of its
// datapoint, each with the time it was recorded.
//
// The recording runs on the notifying thread. A change's two pushes and the
// making of an iterator are kept apart by the sampler's lock, so that an
// iterator pairs every value with the time of its own change.
//
// A datapoint that refuses subscription (every vector datapoint) makes start
// throw; a sampler that is not subscribed does not unsubscribe on stop or
// when it is destroyed.
#ifndef ZELGENERAL_LOG_DETAIL_EVENTSAMPLER_H
#define ZELGENERAL_LOG_DETAIL_EVENTSAMPLER_H

#include <cstdint>
#include <mutex>

#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ITimeStampProvider.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/log/detail/AbstractSampler.h"
#include "ZelGeneral/log/detail/ISampler.h"
#include "ZelGeneral/log/detail/TimeValuePairIterator.h"

namespace zel::log::detail {

template <class K>
class EventSampler : public AbstractSampler<ISampler, K>, public zel::datapoint::IDatapointSubscriber {
    using Base = AbstractSampler<ISampler, K>;
    using typename Base::Value;
    using typename Base::ValueRing;

public:
    // The provider is not owned. A size the rings cannot allocate throws the
    // ring's length error.
    EventSampler(K& datapoint, std::int32_t size, zel::time::ITimeStampProvider* timeStampProvider)
        : Base(datapoint, size), m_timeStamps(size, zel::thread::CriticalSection("CircularBuffer")),
          m_pTimeStampProvider(timeStampProvider), m_recordingLock("EventSampler"), m_subscribed(false)
    {
    }

    // A sampler is stopped before it is deleted; one that is not is
    // unsubscribed here.
    ~EventSampler() override
    {
        try {
            stop();
        } catch (...) {
            DebugInfo::reportAssert(__FILE__, __LINE__);
        }
    }

    ITimeValuePairIterator* createSnapshotIterator() override
    {
        std::lock_guard<zel::thread::CriticalSection> guard(m_recordingLock);
        return new TimeValuePairIterator<TimeStampRing::SnapshotIterator, typename ValueRing::SnapshotIterator,
                                         Value>(m_timeStamps.snapshotIterator(),
                                                this->getValueRing().snapshotIterator());
    }

    ITimeValuePairIterator* createStreamIterator() override
    {
        std::lock_guard<zel::thread::CriticalSection> guard(m_recordingLock);
        return new TimeValuePairIterator<TimeStampRing::StreamIterator, typename ValueRing::StreamIterator, Value>(
            m_timeStamps.streamIterator(), this->getValueRing().streamIterator());
    }

    // Subscribes to the datapoint (flags false and true).
    void start() override
    {
        if (!m_subscribed) {
            this->getDatapoint().subscribe(zel::datapoint::DatapointSubscription(false, true, this));
            m_subscribed = true;
        }
    }

    // Unsubscribes; returns once a notification that is running has
    // returned, so the sampler records nothing more afterwards.
    void stop() override
    {
        if (m_subscribed) {
            this->getDatapoint().unsubscribe(this);
            m_subscribed = false;
        }
    }

    void onDatapointChanged(zel::datapoint::Datapoint& /*datapoint*/) override
    {
        const zel::time::TimeStamp now = m_pTimeStampProvider->now();
        std::lock_guard<zel::thread::CriticalSection> guard(m_recordingLock);
        m_timeStamps.push(now);
        this->recordValue();
    }

private:
    TimeStampRing m_timeStamps;
    zel::time::ITimeStampProvider* m_pTimeStampProvider;
    zel::thread::CriticalSection m_recordingLock;
    // Changed only by start and stop, which the group serialises.
    bool m_subscribed;
};

} // namespace zel::log::detail

#endif
