// AssertLogDbRecord: one row of AssertLogDbTable. Three columns, each NOT
// NULL, no key: Time (the time text, empty for the start-up item), File
// (the assert text) and Line.
#ifndef BASE_ASSERTLOG_SQL_ASSERTLOGDBRECORD_H
#define BASE_ASSERTLOG_SQL_ASSERTLOGDBRECORD_H

#include <cstdint>
#include <string>

#include "ZelGeneral/datastorage/DbRecord.h"

namespace zel::assertlog::sql {

class AssertLogDbRecord : public zel::datastorage::AbstractDbRecord {
public:
    template <class Schema>
    void describeColumns(Schema& schema)
    {
        schema.addColumn("Time", &AssertLogDbRecord::m_time);
        schema.addColumn("File", &AssertLogDbRecord::m_file);
        schema.addColumn("Line", &AssertLogDbRecord::m_line);
    }

    std::string m_time;
    std::string m_file;
    std::int32_t m_line = 0;
};

} // namespace zel::assertlog::sql

#endif
