// DFTTEventLogDbRecord: one row of DFTTEventLogDbTable, ten INTEGER columns
// NOT NULL: EntryId, ParentModule, ChildModule, EventId, State (0 or 1),
// Counter, FirstDayStamp, FirstMSecStamp, LatestDayStamp, LatestMSecStamp.
// The host unit and the log kind have no column.
#ifndef BASE_DFTTEVENTREPORT_SQL_DFTTEVENTLOGDBRECORD_H
#define BASE_DFTTEVENTREPORT_SQL_DFTTEVENTLOGDBRECORD_H

#include <cstdint>

#include "ZelGeneral/datastorage/DbRecord.h"

namespace zel::dftteventreport::sql {

class DFTTEventLogDbRecord : public zel::datastorage::AbstractDbRecord {
public:
    template <class Schema>
    void describeColumns(Schema& schema)
    {
        schema.addColumn("EntryId", &DFTTEventLogDbRecord::m_entryId);
        schema.addColumn("ParentModule", &DFTTEventLogDbRecord::m_parentModule);
        schema.addColumn("ChildModule", &DFTTEventLogDbRecord::m_childModule);
        schema.addColumn("EventId", &DFTTEventLogDbRecord::m_eventId);
        schema.addColumn("State", &DFTTEventLogDbRecord::m_state);
        schema.addColumn("Counter", &DFTTEventLogDbRecord::m_counter);
        schema.addColumn("FirstDayStamp", &DFTTEventLogDbRecord::m_firstDayStamp);
        schema.addColumn("FirstMSecStamp", &DFTTEventLogDbRecord::m_firstMSecStamp);
        schema.addColumn("LatestDayStamp", &DFTTEventLogDbRecord::m_latestDayStamp);
        schema.addColumn("LatestMSecStamp", &DFTTEventLogDbRecord::m_latestMSecStamp);
    }

    std::int32_t m_entryId = 0;
    std::int32_t m_parentModule = 0;
    std::int32_t m_childModule = 0;
    std::int32_t m_eventId = 0;
    std::int32_t m_state = 0;
    std::int32_t m_counter = 0;
    std::int32_t m_firstDayStamp = 0;
    std::int32_t m_firstMSecStamp = 0;
    std::int32_t m_latestDayStamp = 0;
    std::int32_t m_latestMSecStamp = 0;
};

} // namespace zel::dftteventreport::sql

#endif
