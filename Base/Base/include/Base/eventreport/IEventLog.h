// IEventLog: a store of the event report, a bounded history of entries
// with entry ids counted by the store. Store indexes run from 0 to the
// capacity - 1; a reader walks them from the start index given by getRange,
// one step forward (backward with the reverse flag), wrapping at both ends.
#ifndef BASE_EVENTREPORT_IEVENTLOG_H
#define BASE_EVENTREPORT_IEVENTLOG_H

#include <cstdint>

#include "Base/eventreport/EventEntry.h"

namespace zel::eventreport {

class IEventLog {
public:
    // Stores the entry with the next entry id.
    virtual void add(EventEntry entry) = 0;
    // True and the entry when the index holds one.
    virtual bool getEntry(EventEntry& entry, std::int32_t index) = 0;
    virtual std::int32_t getCapacity() = 0;
    // The start index, count and direction of a listing of the request
    // types 0 to 3 (EventLogMails.h); false for any other type. A negative
    // count sets reverse and counts as its magnitude.
    virtual bool getRange(std::int32_t type, std::int32_t& count, std::int32_t fromId, std::int32_t& start,
                          bool& reverse) = 0;
    // Removes every entry; entry ids start at 0 again.
    virtual void clear() = 0;
    virtual ~IEventLog();
};

} // namespace zel::eventreport

#endif
