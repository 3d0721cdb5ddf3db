// AbstractTableDAO<Record, Policy>: the generic table over one ISQL
// database. The record type lists its columns once (DbRecord.h); from that
// list come the CREATE TABLE text, the updater's INSERT, UPDATE and DELETE,
// the loader's reads and the policy's select list. A log table derives from
// it, gives its table name and wraps its operations in the recovery of
// TableRecovery.h.
//
//     class MyTable : public AbstractTableDAO<MyRecord> {
//     public:
//         explicit MyTable(ISQL* db) : AbstractTableDAO(db, "MyTable", &getStatementFactory()) {}
//     };
//
// The database is held, not owned; it must outlive the table. The updater
// and loader are locked per operation; createTable, deleteWhere,
// deleteRecord with a keep count and the record list are for one thread.
// No transaction is opened here: each statement commits on its own unless
// the database's owner has begun one.
#ifndef ZELGENERAL_DATASTORAGE_ABSTRACTTABLEDAO_H
#define ZELGENERAL_DATASTORAGE_ABSTRACTTABLEDAO_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/datastorage/DbRecord.h"
#include "ZelGeneral/datastorage/IDbTable.h"
#include "ZelGeneral/datastorage/RecordLoader.h"
#include "ZelGeneral/datastorage/RecordUpdater.h"
#include "ZelGeneral/datastorage/SelectPolicy.h"
#include "ZelGeneral/datastorage/SqlExecution.h"

namespace zel::datastorage {

template <class Record, class Policy = SelectNoLimitPolicy<Record>>
class AbstractTableDAO : public IDbTable<Record> {
public:
    using Schema = DbTableSchema<Record>;
    using Updater = RecordUpdater<Record>;
    using Loader = RecordLoader<Record>;
    using RecordList = std::vector<Record>;

    // A null database or factory is a failed not-null check (thrown); a
    // null schema, updater or loader is made here.
    AbstractTableDAO(ISQL* db, const std::string& table, ISQLStmtFactory* factory,
                     std::shared_ptr<Schema> schema = nullptr, std::shared_ptr<Updater> updater = nullptr,
                     std::shared_ptr<Loader> loader = nullptr)
        : m_pDb(checked(db, "AbstractTableDAO::m_pDb")),
          m_pSQLStmtFactory(checked(factory, "AbstractTableDAO::m_pSQLStmtFactory")), m_table(table),
          m_schema(schema ? schema : std::make_shared<Schema>()),
          m_updater(updater ? updater : std::make_shared<Updater>(*m_pDb, table, *m_pSQLStmtFactory)),
          m_loader(loader ? loader : std::make_shared<Loader>(*m_pDb, table, *m_pSQLStmtFactory)),
          m_policy(*m_schema)
    {
    }

    void createTable() override
    {
        const std::string definition = m_schema->getDefinition();
        SqlExecution::execute(*m_pDb, *m_pSQLStmtFactory, "CREATE TABLE IF NOT EXISTS " + m_table + " " + definition);
        for (const IndexDefinition& index : m_schema->getIndexes()) {
            SqlExecution::execute(*m_pDb, *m_pSQLStmtFactory, index.getStatement(m_table, true));
        }
    }

    void insert(Record& record) override { m_updater->insert(record); }
    void update(const Record& record) override { m_updater->update(record); }

    void deleteWhere(const std::string& condition, std::int32_t limit) override
    {
        std::string sql = "DELETE FROM " + m_table + " " + condition;
        if (limit != 0) {
            sql += " LIMIT " + std::to_string(limit);
        }
        SqlExecution::execute(*m_pDb, *m_pSQLStmtFactory, sql);
    }

    void deleteRecord(std::int32_t keepCount) override
    {
        if (keepCount == 0) {
            SqlExecution::execute(*m_pDb, *m_pSQLStmtFactory, "DELETE FROM " + m_table);
            return;
        }
        SqlExecution::execute(*m_pDb, *m_pSQLStmtFactory,
                              "DELETE FROM " + m_table + " WHERE RowId NOT IN (SELECT RowId FROM " + m_table +
                                  " ORDER BY RowId DESC LIMIT " + std::to_string(keepCount) + ")");
    }

    void deleteRecord(const Record& record) override { m_updater->deleteRecord(record); }
    bool selectFirst(Record& record) override { return m_loader->selectFirst(record); }
    bool selectNext(Record& record) override { return m_loader->selectNext(record); }

    bool select(Record& record, const std::string& condition) override
    {
        return m_loader->select(record, m_policy.buildSelect(m_table, condition));
    }

    std::int32_t select(const std::string& condition) override
    {
        return m_loader->select(m_policy.buildSelect(m_table, condition), m_records);
    }

    void clearRecords() override { m_records.clear(); }
    std::int32_t count() override { return m_loader->count(); }
    std::int64_t min(const std::string& column) override { return m_loader->executeScalarAggregate(column, "MIN"); }
    std::int64_t max(const std::string& column) override { return m_loader->executeScalarAggregate(column, "MAX"); }

    typename RecordList::const_iterator getRecordsBegin() const { return m_records.begin(); }
    typename RecordList::const_iterator getRecordsEnd() const { return m_records.end(); }
    const RecordList& getRecords() const { return m_records; }

    const std::string& getTableName() const { return m_table; }
    ISQL& getDatabase() const { return *m_pDb; }

    // Recreates a damaged database: the held statements of the updater and
    // the loader are finalized first (they belong to the connection that is
    // closed), then the database is reopened keeping a backup of its file.
    // The next use compiles them on the new connection.
    void reopenDatabase()
    {
        m_updater->releaseStatements();
        m_loader->releaseStatements();
        m_pDb->reopen(true);
    }

private:
    template <class T>
    static T* checked(T* pointer, const char* name)
    {
        zel::assert::assertNotNull(pointer, name, __FILE__, __LINE__);
        return pointer;
    }

    RecordList m_records;
    ISQL* m_pDb;
    ISQLStmtFactory* m_pSQLStmtFactory;
    std::string m_table;
    std::shared_ptr<Schema> m_schema;
    std::shared_ptr<Updater> m_updater;
    std::shared_ptr<Loader> m_loader;
    Policy m_policy;
};

} // namespace zel::datastorage

#endif
