// CountedEventLog: what every store of the event report counts alike: its
// capacity (a negative one is none), the entries it holds and the id its
// next entry gets (EntryIds.h). The store keeps the count and the next id up
// to date; the id of each added entry is taken here.
#ifndef BASE_EVENTREPORT_COUNTEDEVENTLOG_H
#define BASE_EVENTREPORT_COUNTEDEVENTLOG_H

#include <algorithm>
#include <cstdint>

#include "Base/eventreport/EntryIds.h"
#include "Base/eventreport/IEventLog.h"

namespace zel::eventreport {

class CountedEventLog : public IEventLog {
public:
    std::int32_t getCapacity() override { return m_capacity; }
    std::int32_t getCount() const { return m_count; }
    std::int32_t getNextEntryId() const { return m_nextEntryId; }

protected:
    explicit CountedEventLog(std::int32_t capacity) : m_count(0), m_nextEntryId(0), m_capacity(std::max(capacity, 0)) {}

    // The id of the entry being added; the next entry gets the one after it.
    std::int32_t takeEntryId()
    {
        const std::int32_t id = m_nextEntryId;
        m_nextEntryId = followingEntryId(id);
        return id;
    }

    std::int32_t m_count;
    std::int32_t m_nextEntryId;
    const std::int32_t m_capacity;
};

} // namespace zel::eventreport

#endif
