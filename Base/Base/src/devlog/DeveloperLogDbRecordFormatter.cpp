#include "Base/devlog/DeveloperLogDbRecordFormatter.h"

#include <cstdio>
#include <vector>

#include "Base/devlog/sql/DeveloperLogDbRecord.h"

namespace zel::devlog {

ZelString DeveloperLogDbRecordFormatter::formatLine(std::int32_t time, const char* dateTime, const char* info)
{
    const int length = std::snprintf(nullptr, 0, "%010d %s %s", static_cast<int>(time), dateTime, info);
    std::vector<char> line(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
    std::snprintf(line.data(), line.size(), "%010d %s %s", static_cast<int>(time), dateTime, info);
    return ZelString(line.data());
}

ZelString& DeveloperLogDbRecordFormatter::format(const zel::datastorage::IDbRecord& record, ZelString& out)
{
    const sql::DeveloperLogDbRecord* row = dynamic_cast<const sql::DeveloperLogDbRecord*>(&record);
    if (row == nullptr) {
        out = ZelString("");
        return out;
    }
    out = formatLine(row->m_time, row->m_dateTime.c_str(), row->m_info.c_str());
    return out;
}

} // namespace zel::devlog
