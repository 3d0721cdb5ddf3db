// DFTTEventLogInSQL: one DFTT log kept in a DFTTEventLogDbTable, one row per
// distinct parent module, child module, event id and state. Reads are
// served by the handler from memory: readEntry is not offered (false).
#ifndef BASE_DFTTEVENTREPORT_DFTTEVENTLOGINSQL_H
#define BASE_DFTTEVENTREPORT_DFTTEVENTLOGINSQL_H

#include <cstdint>
#include <vector>

#include "Base/dftteventreport/IDFTTEventLog.h"
#include "Base/dftteventreport/sql/DFTTEventLogDbTable.h"

namespace zel::dftteventreport {

class DFTTEventLogInSQL : public IDFTTEventLog {
public:
    // The table is not owned; the log kind is given to the entries read.
    DFTTEventLogInSQL(sql::DFTTEventLogDbTable& table, std::int32_t logKind);

    // Inserts the entry's row, or overwrites the first row of the same
    // event (every column, entry id and first time included).
    void store(const DFTTEventEntry& entry) override;
    bool readEntry(DFTTEventEntry& entry, std::int32_t index) override;
    // Every row as an entry of the log's kind, host unit 0.
    std::vector<DFTTEventEntry> readAll() override;
    std::int32_t count() override;
    // Rows found after the delete report "EventLog database corrupt".
    void clear() override;

private:
    sql::DFTTEventLogDbTable& m_table;
    std::int32_t m_logKind;
};

} // namespace zel::dftteventreport

#endif
