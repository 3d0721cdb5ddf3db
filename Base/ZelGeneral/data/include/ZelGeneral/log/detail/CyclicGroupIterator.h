// zel::log::detail::CyclicGroupIterator: reads a sync or cyclic log group
// row by row, one row per sampling step: the pair of every sampler in the
// order of the group's samplers, then the next row, and so on. The snapshot
// form walks the rows held when it is made and then ends for good; the
// stream form walks them and then follows the group, hasNext turning true
// again once a new row has been recorded.
//
// Every sampler iterator begins in the same sampling step: with a datapoint
// added to the group later than the others, the rows held from before its
// first sample are left out, since that datapoint has no value for them.
//
// The iterator belongs to one reader thread. The samplers must outlive its
// use (a datapoint removed from the group takes its sampler with it).
#ifndef ZELGENERAL_LOG_DETAIL_CYCLICGROUPITERATOR_H
#define ZELGENERAL_LOG_DETAIL_CYCLICGROUPITERATOR_H

#include <cstdint>
#include <vector>

#include "ZelBasic/SmallObject.h"
#include "ZelGeneral/log/ITimeValuePairIterator.h"
#include "ZelGeneral/log/detail/ISampler.h"

namespace zel::log::detail {

class CyclicGroupIterator : public ITimeValuePairIterator, public zel::memory::SmallObject<512> {
public:
    ~CyclicGroupIterator() override;
    CyclicGroupIterator(const CyclicGroupIterator&) = delete;
    CyclicGroupIterator& operator=(const CyclicGroupIterator&) = delete;

    // Whether the sampler whose turn it is has a further pair; false for a
    // group without datapoints.
    bool hasNext() override;
    // The pair of the sampler whose turn it is; the turn then passes to the
    // next sampler. Without a further pair the sampler iterator's
    // NoSuchElementException passes through and the turn stays; without
    // sampler iterators NoSuchElementException "Iterator is empty".
    boost::shared_ptr<ITimeValuePair> next() override;

protected:
    CyclicGroupIterator() = default;
    // The number of samples that every sampler holds.
    static std::int32_t commonValueCount(const std::vector<ICyclicSampler*>& samplers);
    // Takes ownership.
    void append(ITimeValuePairIterator* iterator);

private:
    std::vector<ITimeValuePairIterator*> m_iterators;
    std::uint32_t m_turn = 0;
};

// Both forms are made while no sampling step of the group runs (under the
// group's recording lock), so that the samplers' counts agree.
class CyclicGroupSnapshotIterator : public CyclicGroupIterator {
public:
    explicit CyclicGroupSnapshotIterator(const std::vector<ICyclicSampler*>& samplers);
};

class CyclicGroupStreamIterator : public CyclicGroupIterator {
public:
    explicit CyclicGroupStreamIterator(const std::vector<ICyclicSampler*>& samplers);
};

} // namespace zel::log::detail

#endif
