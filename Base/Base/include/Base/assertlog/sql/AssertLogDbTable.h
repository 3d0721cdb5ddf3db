// AssertLogDbTable: the SQL table "AssertLogDbTable" of the assert log,
// over AssertLogDbRecord, selected newest first ("... ORDER BY RowId
// DESC"). The constructor creates the table when missing; it, insert,
// select (every row) and deleteRecord with a keep count run in the recovery
// of the log tables with the texts "AssertLogDbTable::insert: %s" ...,
// "AssertLog database corrupt" (TableRecovery.h).
//
// AssertLogDbRecordFormatter gives the text line "%s %s line %d" of a row's
// Time, File and Line (the empty text for a row of another table).
#ifndef BASE_ASSERTLOG_SQL_ASSERTLOGDBTABLE_H
#define BASE_ASSERTLOG_SQL_ASSERTLOGDBTABLE_H

#include <cstdint>
#include <string>
#include <vector>

#include "Base/assertlog/sql/AssertLogDbRecord.h"
#include "ZelGeneral/datastorage/AbstractTableDAO.h"
#include "ZelGeneral/datastorage/IDbRecordFormatter.h"
#include "ZelGeneral/datastorage/TableRecovery.h"

namespace zel::assertlog {

class AssertLogDbRecordFormatter : public zel::datastorage::IDbRecordFormatter {
public:
    ZelString& format(const zel::datastorage::IDbRecord& record, ZelString& out) override;

    // The line of one assert.
    static ZelString formatLine(const char* time, const char* file, std::int32_t line);
};

namespace sql {

// "SELECT RowId AS RowId,<columns> FROM <table> <condition>ORDER BY RowId
// DESC": every row, newest first.
template <class Record>
class SelectReverseNoLimitPolicy : public zel::datastorage::ISelectPolicy {
public:
    explicit SelectReverseNoLimitPolicy(const zel::datastorage::DbTableSchema<Record>& schema)
    {
        std::vector<std::string> names;
        for (const zel::datastorage::TypedColumn<Record>& typed : schema.getColumns()) {
            names.push_back(typed.getColumn().m_name);
        }
        m_selectList = "SELECT RowId AS RowId," + zel::datastorage::DbTableSchema<Record>::join(names);
    }

    std::string buildSelect(const std::string& table, const std::string& condition) const override
    {
        return m_selectList + " FROM " + table + " " + condition + "ORDER BY RowId DESC";
    }

private:
    std::string m_selectList;
};

class AssertLogDbTable
    : public zel::datastorage::AbstractTableDAO<AssertLogDbRecord, SelectReverseNoLimitPolicy<AssertLogDbRecord>> {
public:
    static constexpr const char* kTableName = "AssertLogDbTable";

    // Neither is owned; a null formatter is an AssertNotNullFailure.
    AssertLogDbTable(zel::datastorage::ISQL* db, AssertLogDbRecordFormatter* formatter);

    void insert(AssertLogDbRecord& record) override;
    std::int32_t select(const std::string& condition) override;
    void deleteRecord(std::int32_t keepCount) override;
    using AbstractTableDAO::deleteRecord;
    using AbstractTableDAO::select;

    AssertLogDbRecordFormatter* getRecordFormatter() const { return m_pRecordFormatter; }

private:
    AssertLogDbRecordFormatter* m_pRecordFormatter;
    zel::datastorage::TableRecovery m_recovery;
};

} // namespace sql
} // namespace zel::assertlog

#endif
