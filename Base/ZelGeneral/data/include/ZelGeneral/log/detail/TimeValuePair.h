// zel::log::detail::TimeValuePair<V>: one sample handed out to a reader, a
// copy of its time stamp and of its DataValue<V> (strings and vectors
// included), so later pushes and overwrites of the rings it came from leave
// it unchanged. Pairs come from the 512-byte small-object pool.
#ifndef ZELGENERAL_LOG_DETAIL_TIMEVALUEPAIR_H
#define ZELGENERAL_LOG_DETAIL_TIMEVALUEPAIR_H

#include "ZelBasic/SmallObject.h"
#include "ZelBasic/TimeStamp.h"
#include "ZelGeneral/log/ITimeValuePair.h"
#include "ZelGeneral/log/detail/DataValue.h"

namespace zel::log::detail {

template <class V>
class TimeValuePair : public ITimeValuePair, public zel::memory::SmallObject<512> {
public:
    TimeValuePair(const zel::time::TimeStamp& timeStamp, const DataValue<V>& value)
        : m_timeStamp(timeStamp), m_value(value)
    {
    }

    const zel::time::TimeStamp& getTimeStamp() const override { return m_timeStamp; }
    const IDataValue& getValue() const override { return m_value; }

private:
    zel::time::TimeStamp m_timeStamp;
    DataValue<V> m_value;
};

} // namespace zel::log::detail

#endif
