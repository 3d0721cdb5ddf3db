// DeveloperLogDbRecord: one row of DeveloperLogDbTable. Three columns, each
// NOT NULL, no key: Time (the entry's tick count as a signed 32-bit
// number), DateTime ("yyyy-mm-dd hh:mm:ss") and Info (the entry text).
#ifndef BASE_DEVLOG_SQL_DEVELOPERLOGDBRECORD_H
#define BASE_DEVLOG_SQL_DEVELOPERLOGDBRECORD_H

#include <cstdint>
#include <string>

#include "ZelGeneral/datastorage/DbRecord.h"

namespace zel::devlog::sql {

class DeveloperLogDbRecord : public zel::datastorage::AbstractDbRecord {
public:
    template <class Schema>
    void describeColumns(Schema& schema)
    {
        schema.addColumn("Time", &DeveloperLogDbRecord::m_time);
        schema.addColumn("DateTime", &DeveloperLogDbRecord::m_dateTime);
        schema.addColumn("Info", &DeveloperLogDbRecord::m_info);
    }

    std::int32_t m_time = 0;
    std::string m_dateTime;
    std::string m_info;
};

} // namespace zel::devlog::sql

#endif
