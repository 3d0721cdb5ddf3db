#include "ZelGeneral/log/detail/CyclicGroupIterator.h"

#include <algorithm>
#include <memory>

#include "ZelBasic/Exceptions.h"

namespace zel::log::detail {

CyclicGroupIterator::~CyclicGroupIterator()
{
    for (ITimeValuePairIterator* iterator : m_iterators) {
        delete iterator;
    }
}

bool CyclicGroupIterator::hasNext()
{
    if (m_iterators.empty()) {
        return false;
    }
    return m_iterators[m_turn]->hasNext();
}

boost::shared_ptr<ITimeValuePair> CyclicGroupIterator::next()
{
    if (m_iterators.empty()) {
        throw zel::exception::NoSuchElementException(__FILE__, __LINE__, "Iterator is empty");
    }
    boost::shared_ptr<ITimeValuePair> pair = m_iterators[m_turn]->next();
    m_turn = static_cast<std::uint32_t>((m_turn + 1) % m_iterators.size());
    return pair;
}

std::int32_t CyclicGroupIterator::commonValueCount(const std::vector<ICyclicSampler*>& samplers)
{
    if (samplers.empty()) {
        return 0;
    }
    std::int32_t count = samplers.front()->getValueCount();
    for (const ICyclicSampler* sampler : samplers) {
        count = std::min(count, sampler->getValueCount());
    }
    return count;
}

void CyclicGroupIterator::append(ITimeValuePairIterator* iterator)
{
    std::unique_ptr<ITimeValuePairIterator> owned(iterator);
    m_iterators.push_back(owned.get());
    owned.release();
}

CyclicGroupSnapshotIterator::CyclicGroupSnapshotIterator(const std::vector<ICyclicSampler*>& samplers)
{
    const std::int32_t count = commonValueCount(samplers);
    for (ICyclicSampler* sampler : samplers) {
        append(sampler->createNewestSnapshotIterator(count));
    }
}

CyclicGroupStreamIterator::CyclicGroupStreamIterator(const std::vector<ICyclicSampler*>& samplers)
{
    const std::int32_t count = commonValueCount(samplers);
    for (ICyclicSampler* sampler : samplers) {
        append(sampler->createNewestStreamIterator(count));
    }
}

} // namespace zel::log::detail
