// zel::log::detail::AbstractCyclicLogGroup: the common part of the log
// groups that record all their datapoints at the same instants, the sync log
// group (once per sync cycle) and the cyclic log group (once per timer
// period). Each such step, recordStep, pushes one time stamp into the
// group's time-stamp ring and one value of every datapoint into its
// sampler's value ring (CyclicSampler.h); all rings have the group's size
// as capacity, so the group keeps the newest size steps.
//
// The group is read as rows, one per step: the time stamp and the value of
// every datapoint in the order of addition (CyclicGroupIterator.h). A
// datapoint added while steps are held joins the rows from its first step
// on.
//
// The recording lock (named by the concrete group) guards the sampler map
// and keeps the steps and the making of iterators apart. Lock order: the
// recording lock before the rings' locks; the group lock of AbstractLogGroup
// is never held together with it.
#ifndef ZELGENERAL_LOG_DETAIL_ABSTRACTCYCLICLOGGROUP_H
#define ZELGENERAL_LOG_DETAIL_ABSTRACTCYCLICLOGGROUP_H

#include <cstdint>

#include <boost/shared_ptr.hpp>

#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/TimeStamp.h"
#include "ZelGeneral/datapoint/DatapointVisitor.h"
#include "ZelGeneral/log/detail/AbstractLogGroup.h"
#include "ZelGeneral/log/detail/CyclicSampler.h"

namespace zel::log::detail {

class AbstractCyclicLogGroup : public AbstractLogGroup {
public:
    boost::shared_ptr<ITimeValuePairIterator> createSnapshotIterator() override;
    boost::shared_ptr<ITimeValuePairIterator> createStreamIterator() override;

protected:
    // A size the rings cannot allocate throws the ring's length error.
    AbstractCyclicLogGroup(const LogGroupConfig& config, std::int32_t size, const char* recordingLockName);
    ~AbstractCyclicLogGroup() override;

    // One step dated with the time stamp.
    void recordStep(const zel::time::TimeStamp& timeStamp);

    void onDatapointAdded(zel::datapoint::Datapoint* datapoint) override;
    void onDatapointRemoved(zel::datapoint::Datapoint* datapoint) override;

private:
    friend class zel::datapoint::DatapointVisitor<AbstractCyclicLogGroup>;

    // The sampler of the datapoint's kind, joining the sampler vector and
    // then the map.
    template <class K>
    void addDatapoint(K& datapoint);

    std::vector<ICyclicSampler*> cyclicSamplers() const;

    std::int32_t m_size;
    TimeStampRing m_timeStamps;
    SamplerMap<ICyclicSampler> m_samplerMap;
    zel::thread::CriticalSection m_recordingLock;
};

} // namespace zel::log::detail

#endif
