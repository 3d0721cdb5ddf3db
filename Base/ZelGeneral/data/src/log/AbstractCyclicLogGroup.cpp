#include "ZelGeneral/log/detail/AbstractCyclicLogGroup.h"

#include <memory>
#include <mutex>

#include "ZelGeneral/log/detail/CyclicGroupIterator.h"

namespace zel::log::detail {

AbstractCyclicLogGroup::AbstractCyclicLogGroup(const LogGroupConfig& config, std::int32_t size,
                                               const char* recordingLockName)
    : AbstractLogGroup(config), m_size(size), m_timeStamps(size, zel::thread::CriticalSection("CircularBuffer")),
      m_recordingLock(recordingLockName)
{
}

AbstractCyclicLogGroup::~AbstractCyclicLogGroup() = default;

boost::shared_ptr<ITimeValuePairIterator> AbstractCyclicLogGroup::createSnapshotIterator()
{
    std::lock_guard<zel::thread::CriticalSection> guard(m_recordingLock);
    return boost::shared_ptr<ITimeValuePairIterator>(new CyclicGroupSnapshotIterator(cyclicSamplers()));
}

boost::shared_ptr<ITimeValuePairIterator> AbstractCyclicLogGroup::createStreamIterator()
{
    std::lock_guard<zel::thread::CriticalSection> guard(m_recordingLock);
    return boost::shared_ptr<ITimeValuePairIterator>(new CyclicGroupStreamIterator(cyclicSamplers()));
}

void AbstractCyclicLogGroup::recordStep(const zel::time::TimeStamp& timeStamp)
{
    std::lock_guard<zel::thread::CriticalSection> guard(m_recordingLock);
    m_timeStamps.push(timeStamp);
    for (const auto& entry : m_samplerMap) {
        entry.second->sample();
    }
}

void AbstractCyclicLogGroup::onDatapointAdded(zel::datapoint::Datapoint* datapoint)
{
    zel::datapoint::DatapointVisitor<AbstractCyclicLogGroup> visitor(this);
    datapoint->accept(visitor);
}

template <class K>
void AbstractCyclicLogGroup::addDatapoint(K& datapoint)
{
    addMappedSampler(m_samplerMap, m_recordingLock, &datapoint,
                     std::unique_ptr<ICyclicSampler>(
                         new CyclicSampler<K>(datapoint, m_timeStamps, m_size, m_recordingLock)));
}

void AbstractCyclicLogGroup::onDatapointRemoved(zel::datapoint::Datapoint* datapoint)
{
    removeMappedSampler(m_samplerMap, m_recordingLock, datapoint, [](ICyclicSampler* sampler) { sampler->stop(); });
}

// Every sampler of the group is a cyclic one.
std::vector<ICyclicSampler*> AbstractCyclicLogGroup::cyclicSamplers() const
{
    const std::vector<ISampler*> all = getSamplers();
    std::vector<ICyclicSampler*> samplers;
    samplers.reserve(all.size());
    for (ISampler* sampler : all) {
        samplers.push_back(static_cast<ICyclicSampler*>(sampler));
    }
    return samplers;
}

} // namespace zel::log::detail
