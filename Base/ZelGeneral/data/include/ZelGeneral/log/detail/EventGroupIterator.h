// zel::log::detail::EventGroupIterator: reads a post-mortem or event log
// group, whose samplers record their datapoints at every change, as one
// sequence in ascending time order across all samplers (time stamps compared
// by their tick counts; pairs of equal ticks come in no particular order).
// The snapshot form walks what the samplers hold when it is made and then
// ends for good; the stream form walks it and then follows the group, every
// hasNext asking all samplers again.
//
// The iterator belongs to one reader thread. The samplers must outlive its
// use. A sampler iterator's InvalidIteratorException passes through; the
// pairs already taken from the samplers stay queued, but the iterator is of
// no further use.
#ifndef ZELGENERAL_LOG_DETAIL_EVENTGROUPITERATOR_H
#define ZELGENERAL_LOG_DETAIL_EVENTGROUPITERATOR_H

#include <queue>
#include <vector>

#include "ZelBasic/SmallObject.h"
#include "ZelGeneral/log/ITimeValuePairIterator.h"
#include "ZelGeneral/log/detail/ISampler.h"

namespace zel::log::detail {

class EventGroupIterator : public ITimeValuePairIterator, public zel::memory::SmallObject<512> {
public:
    ~EventGroupIterator() override;
    EventGroupIterator(const EventGroupIterator&) = delete;
    EventGroupIterator& operator=(const EventGroupIterator&) = delete;

    // Pulls from each sampler until its next pair is not earlier than the
    // earliest one ready, then answers whether a pair is ready.
    bool hasNext() override;
    // The earliest pair; NoSuchElementException "Iterator is empty" when
    // there is none.
    boost::shared_ptr<ITimeValuePair> next() override;

protected:
    EventGroupIterator() = default;
    // Takes ownership.
    void append(ITimeValuePairIterator* iterator);

private:
    using Pair = boost::shared_ptr<ITimeValuePair>;

    // Puts the earliest pair on top.
    struct Later {
        bool operator()(const Pair& a, const Pair& b) const;
    };
    using Queue = std::priority_queue<Pair, std::vector<Pair>, Later>;

    static bool isEarlier(const Pair& a, const Pair& b);

    std::vector<ITimeValuePairIterator*> m_iterators;
    Queue m_ready;
    Queue m_lookAhead;
};

class EventGroupSnapshotIterator : public EventGroupIterator {
public:
    explicit EventGroupSnapshotIterator(const std::vector<ISampler*>& samplers);
};

class EventGroupStreamIterator : public EventGroupIterator {
public:
    explicit EventGroupStreamIterator(const std::vector<ISampler*>& samplers);
};

} // namespace zel::log::detail

#endif
