// EventEntry: one entry of the event report: which event, in which state,
// for which boom, when, with the status of its status item at that moment,
// and the entry id that the store gave it.
//
// Byte form, 46 bytes (integers little-endian), in LogEntryMail and in the
// export file "EventReportLog.log":
//    0   4   event id
//    4   1   state, 0 or 1 (any non-zero byte reads true)
//    5   4   boom number (-1: no boom)
//    9   4   entry id
//   13  27   status (EventStatus.h)
//   40   6   time stamp, ZelDateTime's form (milliseconds, day number)
// A buffer too short for a field makes that field a failed check counted as
// 0 bytes.
#ifndef BASE_EVENTREPORT_EVENTENTRY_H
#define BASE_EVENTREPORT_EVENTENTRY_H

#include <cstdint>

#include "Base/eventreport/EventStatus.h"
#include "ZelBasic/ZelDateTime.h"
#include "ZelBasic/ZelObject.h"

namespace zel::eventreport {

class EventEntry : public ZelObject {
public:
    static constexpr long kSerializedSize = 46;

    // A status on the installed event map and the program's database; the
    // numbers 0, state false, a default time stamp.
    EventEntry();
    explicit EventEntry(const EventStatus& status);
    EventEntry(const EventEntry& other) = default;
    EventEntry& operator=(const EventEntry& other) = default;
    ~EventEntry() override;

    long serialize(ZelText& stream, bool store) override;
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;

    EventStatus m_status;
    std::int32_t m_entryId;
    std::int32_t m_boomNo;
    ZelDateTime m_timeStamp;
    std::int32_t m_eventId;
    bool m_state;
};

} // namespace zel::eventreport

#endif
