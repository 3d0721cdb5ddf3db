// EventLogDbRecord: one row of EventLogDbTable. Nine columns, each
// NOT NULL without a key: EntryId, BoomNo, EventId, State (0 or 1),
// DayStamp, MSecStamp (the time stamp), UseStringId (0 or 1), StringId and
// StatusString (the status text, UTF-8).
#ifndef BASE_EVENTREPORT_SQL_EVENTLOGDBRECORD_H
#define BASE_EVENTREPORT_SQL_EVENTLOGDBRECORD_H

#include <cstdint>
#include <string>

#include "ZelGeneral/datastorage/DbRecord.h"

namespace zel::eventreport::sql {

class EventLogDbRecord : public zel::datastorage::AbstractDbRecord {
public:
    template <class Schema>
    void describeColumns(Schema& schema)
    {
        schema.addColumn("EntryId", &EventLogDbRecord::m_entryId);
        schema.addColumn("BoomNo", &EventLogDbRecord::m_boomNo);
        schema.addColumn("EventId", &EventLogDbRecord::m_eventId);
        schema.addColumn("State", &EventLogDbRecord::m_state);
        schema.addColumn("DayStamp", &EventLogDbRecord::m_dayStamp);
        schema.addColumn("MSecStamp", &EventLogDbRecord::m_mSecStamp);
        schema.addColumn("UseStringId", &EventLogDbRecord::m_useStringId);
        schema.addColumn("StringId", &EventLogDbRecord::m_stringId);
        schema.addColumn("StatusString", &EventLogDbRecord::m_statusString);
    }

    std::int32_t m_entryId = 0;
    std::int32_t m_boomNo = 0;
    std::int32_t m_eventId = 0;
    std::int32_t m_state = 0;
    std::int32_t m_dayStamp = 0;
    std::int32_t m_mSecStamp = 0;
    std::int32_t m_useStringId = 0;
    std::int32_t m_stringId = 0;
    std::string m_statusString;
};

} // namespace zel::eventreport::sql

#endif
