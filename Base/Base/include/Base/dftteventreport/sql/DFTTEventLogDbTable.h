// DFTTEventLogDbTable: the table "DFTTEventLogDbTable" of one DFTT log
// over DFTTEventLogDbRecord. Every operation of its own runs in the recovery
// of the log tables (TableRecovery.h) with the texts
// "DFTTEventLogDbTable::<operation>: %s" and "DFTT EventLog database
// corrupt"; a failure that is no corruption is a failed check. Nothing
// throws from them; a failed select counts 0 rows.
#ifndef BASE_DFTTEVENTREPORT_SQL_DFTTEVENTLOGDBTABLE_H
#define BASE_DFTTEVENTREPORT_SQL_DFTTEVENTLOGDBTABLE_H

#include <cstdint>
#include <string>

#include "Base/dftteventreport/DFTTEventEntry.h"
#include "Base/dftteventreport/sql/DFTTEventLogDbRecord.h"
#include "ZelGeneral/datastorage/AbstractTableDAO.h"
#include "ZelGeneral/datastorage/TableRecovery.h"

namespace zel::dftteventreport::sql {

class DFTTEventLogDbTable : public zel::datastorage::AbstractTableDAO<DFTTEventLogDbRecord> {
public:
    static constexpr const char* kTableName = "DFTTEventLogDbTable";

    // Creates the table when missing. A second failure while the table is
    // made on a new database leaves the constructor.
    explicit DFTTEventLogDbTable(zel::datastorage::ISQL* db);

    void insert(DFTTEventLogDbRecord& record) override;
    void update(const DFTTEventLogDbRecord& record) override;
    void deleteRecord(std::int32_t keepCount) override;
    using AbstractTableDAO::deleteRecord;

    // The rows of the entry's parent module, child module, event id and
    // state in the result records; their number.
    std::int32_t select(const DFTTEventEntry& entry);
    // Every row in the result records; their number.
    std::int32_t select();

    // "WHERE ParentModule=3 AND ChildModule=-1 AND EventId=-99934 AND State=0"
    static std::string condition(const DFTTEventEntry& entry);

private:
    zel::datastorage::TableRecovery m_recovery;
};

} // namespace zel::dftteventreport::sql

#endif
