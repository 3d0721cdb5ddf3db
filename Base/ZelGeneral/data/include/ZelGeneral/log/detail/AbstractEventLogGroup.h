// zel::log::detail::AbstractEventLogGroup: the common part of the log groups
// that record each datapoint when it changes, the post-mortem and the event
// log group: one EventSampler per datapoint, subscribed while the group is
// started, with the group's size as capacity, so every datapoint keeps its
// own newest changes. The group is read as all recorded changes merged in
// time order (EventGroupIterator.h).
//
// Removing a datapoint unsubscribes and deletes its sampler, with the
// changes it held. A datapoint that refuses subscription (a vector
// datapoint) cannot be recorded: adding it to a started group, or starting
// the group with it, fails with the datapoint's exception and leaves the
// group as it was.
//
// The sampler map is guarded by the map lock (named by the concrete group);
// recording never takes it, and it is never held together with the group
// lock of AbstractLogGroup.
#ifndef ZELGENERAL_LOG_DETAIL_ABSTRACTEVENTLOGGROUP_H
#define ZELGENERAL_LOG_DETAIL_ABSTRACTEVENTLOGGROUP_H

#include <cstdint>

#include <boost/shared_ptr.hpp>

#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/ITimeStampProvider.h"
#include "ZelGeneral/datapoint/DatapointVisitor.h"
#include "ZelGeneral/log/detail/AbstractLogGroup.h"

namespace zel::log::detail {

class AbstractEventLogGroup : public AbstractLogGroup {
public:
    boost::shared_ptr<ITimeValuePairIterator> createSnapshotIterator() override;
    boost::shared_ptr<ITimeValuePairIterator> createStreamIterator() override;

protected:
    // The provider dates every change (not owned; null throws
    // zel::assert::AssertNotNullFailure).
    AbstractEventLogGroup(const LogGroupConfig& config, std::int32_t size,
                          zel::time::ITimeStampProvider* timeStampProvider, const char* mapLockName);
    ~AbstractEventLogGroup() override;

    void onDatapointAdded(zel::datapoint::Datapoint* datapoint) override;
    void onDatapointRemoved(zel::datapoint::Datapoint* datapoint) override;

private:
    friend class zel::datapoint::DatapointVisitor<AbstractEventLogGroup>;

    // The sampler of the datapoint's kind, joining the sampler vector and
    // then the map.
    template <class K>
    void addDatapoint(K& datapoint);

    std::int32_t m_size;
    zel::time::ITimeStampProvider* m_pTimeStampProvider;
    SamplerMap<ISampler> m_samplerMap;
    zel::thread::CriticalSection m_mapLock;
};

} // namespace zel::log::detail

#endif
