// zel::log::detail::TimeValuePairIterator: walks a time-stamp ring and a
// value ring in step and hands out the k-th time stamp with the k-th value,
// each counted from where its ring iterator started. Nothing is compared:
// the sampler that builds the iterator starts the two ring iterators on
// elements of the same sample (CyclicSampler.h, EventSampler.h).
//
// TsIterator and ValueIterator are both SnapshotIterators or both
// StreamIterators of zel::util::CircularBuffer. The iterator keeps its own
// copies of them, registered with their rings for as long as it lives; the
// rings' failures (InvalidIteratorException) pass through unchanged, and an
// iterator that failed that way is of no further use.
#ifndef ZELGENERAL_LOG_DETAIL_TIMEVALUEPAIRITERATOR_H
#define ZELGENERAL_LOG_DETAIL_TIMEVALUEPAIRITERATOR_H

#include "ZelBasic/Exceptions.h"
#include "ZelBasic/SmallObject.h"
#include "ZelBasic/TimeStamp.h"
#include "ZelGeneral/log/ITimeValuePairIterator.h"
#include "ZelGeneral/log/detail/DataValue.h"
#include "ZelGeneral/log/detail/TimeValuePair.h"

namespace zel::log::detail {

template <class TsIterator, class ValueIterator, class V>
class TimeValuePairIterator : public ITimeValuePairIterator, public zel::memory::SmallObject<512> {
public:
    TimeValuePairIterator(const TsIterator& timeStamps, const ValueIterator& values)
        : m_timeStampIterator(timeStamps), m_valueIterator(values)
    {
    }

    // The value ring is asked only when the time-stamp ring has an element.
    bool hasNext() override { return m_timeStampIterator.hasNext() && m_valueIterator.hasNext(); }

    // Without a further pair: NoSuchElementException "Invalid iterator
    // target", and neither ring iterator moves.
    boost::shared_ptr<ITimeValuePair> next() override
    {
        if (!hasNext()) {
            throw zel::exception::NoSuchElementException(__FILE__, __LINE__, "Invalid iterator target");
        }
        m_timeStampIterator.next(m_timeStamp);
        m_valueIterator.next(m_value);
        return boost::shared_ptr<ITimeValuePair>(new TimeValuePair<V>(m_timeStamp, m_value));
    }

private:
    TsIterator m_timeStampIterator;
    ValueIterator m_valueIterator;
    // The time stamp and the value read last; 0 ticks at 1 tick per second
    // and the zero value without a datapoint before the first next.
    zel::time::TimeStamp m_timeStamp;
    DataValue<V> m_value;
};

} // namespace zel::log::detail

#endif
