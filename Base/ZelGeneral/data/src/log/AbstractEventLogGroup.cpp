#include "ZelGeneral/log/detail/AbstractEventLogGroup.h"

#include <memory>
#include <mutex>

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/log/detail/EventGroupIterator.h"
#include "ZelGeneral/log/detail/EventSampler.h"

namespace zel::log::detail {

AbstractEventLogGroup::AbstractEventLogGroup(const LogGroupConfig& config, std::int32_t size,
                                             zel::time::ITimeStampProvider* timeStampProvider,
                                             const char* mapLockName)
    : AbstractLogGroup(config), m_size(size), m_pTimeStampProvider(timeStampProvider), m_mapLock(mapLockName)
{
    ZEL_ASSERT_NOT_NULL(timeStampProvider);
}

AbstractEventLogGroup::~AbstractEventLogGroup() = default;

boost::shared_ptr<ITimeValuePairIterator> AbstractEventLogGroup::createSnapshotIterator()
{
    return boost::shared_ptr<ITimeValuePairIterator>(new EventGroupSnapshotIterator(getSamplers()));
}

boost::shared_ptr<ITimeValuePairIterator> AbstractEventLogGroup::createStreamIterator()
{
    return boost::shared_ptr<ITimeValuePairIterator>(new EventGroupStreamIterator(getSamplers()));
}

void AbstractEventLogGroup::onDatapointAdded(zel::datapoint::Datapoint* datapoint)
{
    zel::datapoint::DatapointVisitor<AbstractEventLogGroup> visitor(this);
    datapoint->accept(visitor);
}

template <class K>
void AbstractEventLogGroup::addDatapoint(K& datapoint)
{
    addMappedSampler(m_samplerMap, m_mapLock, &datapoint,
                     std::unique_ptr<ISampler>(new EventSampler<K>(datapoint, m_size, m_pTimeStampProvider)));
}

// The sampler is stopped (unsubscribed) before it is deleted, and
// unsubscribing waits for a notification that is running.
void AbstractEventLogGroup::onDatapointRemoved(zel::datapoint::Datapoint* datapoint)
{
    removeMappedSampler(m_samplerMap, m_mapLock, datapoint, [](ISampler*) {});
}

} // namespace zel::log::detail
