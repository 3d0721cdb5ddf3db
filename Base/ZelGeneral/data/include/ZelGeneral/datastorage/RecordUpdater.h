// RecordUpdater<Record>: the INSERT, UPDATE and DELETE statements of one
// table, each compiled on its first use and then held and reused (reset
// after every use, also when the operation throws). Read-only columns are
// left out; parameters are bound in column order:
//     INSERT INTO T (A,B) VALUES (?,?)
//     UPDATE T SET A = ?,B = ? WHERE RowId = ?
//     DELETE FROM T WHERE RowId = ?
// Every operation holds the critical section "RecordUpdater", so the
// updater may be used from several threads. Failures throw the exceptions
// of DatabaseExceptions.h; a statement that failed to compile is dropped and
// compiled again on the next call.
#ifndef ZELGENERAL_DATASTORAGE_RECORDUPDATER_H
#define ZELGENERAL_DATASTORAGE_RECORDUPDATER_H

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ZelBasic/CriticalSection.h"
#include "ZelGeneral/datastorage/DbTableSchema.h"
#include "ZelGeneral/datastorage/SqlExecution.h"
#include "ZelGeneral/datastorage/StatementResetGuard.h"

namespace zel::datastorage {

template <class Record>
class RecordUpdater {
public:
    RecordUpdater(ISQL& db, const std::string& table, ISQLStmtFactory& factory)
        : m_db(db), m_factory(factory), m_table(table), m_nextParameter(1), m_current(nullptr),
          m_lock("RecordUpdater")
    {
        std::vector<std::string> names;
        std::vector<std::string> marks;
        std::vector<std::string> assignments;
        for (const TypedColumn<Record>& typed : m_schema.getColumns()) {
            if (!typed.getColumn().m_readOnly) {
                names.push_back(typed.getColumn().m_name);
                marks.push_back("?");
                assignments.push_back(typed.getColumn().m_name + " = ?");
            }
        }
        using Schema = DbTableSchema<Record>;
        m_insertText = "INSERT INTO " + table + " (" + Schema::join(names) + ") VALUES (" + Schema::join(marks) + ")";
        m_updateText = "UPDATE " + table + " SET " + Schema::join(assignments) + " WHERE RowId = ?";
        m_deleteText = "DELETE FROM " + table + " WHERE RowId = ?";
    }

    void insert(Record& record)
    {
        std::lock_guard<zel::thread::CriticalSection> lock(m_lock);
        Use use(*this, m_insert, m_insertText, "insert");
        bindColumns(record);
        SqlExecution::checkDone(m_db, m_current->step(), false);
        record.setRowId(m_db.getLastInsertRowId());
    }

    void update(const Record& record)
    {
        std::lock_guard<zel::thread::CriticalSection> lock(m_lock);
        Use use(*this, m_update, m_updateText, "update");
        bindColumns(record);
        SqlExecution::checkBind(m_db, m_current->bind(m_nextParameter, record.getRowId()));
        SqlExecution::checkDone(m_db, m_current->step(), true);
    }

    void deleteRecord(const Record& record)
    {
        std::lock_guard<zel::thread::CriticalSection> lock(m_lock);
        Use use(*this, m_delete, m_deleteText, "deleteRecord");
        SqlExecution::checkBind(m_db, m_current->bind(1, record.getRowId()));
        SqlExecution::checkDone(m_db, m_current->step(), true);
    }

    // Finalizes the held statements; the next use compiles them again (on a
    // reopened connection).
    void releaseStatements()
    {
        std::lock_guard<zel::thread::CriticalSection> lock(m_lock);
        m_insert.reset();
        m_update.reset();
        m_delete.reset();
    }

    const std::string& getInsertText() const { return m_insertText; }
    const std::string& getUpdateText() const { return m_updateText; }
    const std::string& getDeleteText() const { return m_deleteText; }

private:
    // Makes the held statement current (compiling it when needed) and
    // resets it when the operation ends.
    class Use {
    public:
        Use(RecordUpdater& owner, std::shared_ptr<ISQLStmt>& held, const std::string& text, const char* name)
            : m_owner(owner), m_reset(prepared(owner, held, text, name))
        {
            owner.m_current = held.get();
            owner.m_nextParameter = 1;
        }
        ~Use() { m_owner.m_current = nullptr; }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        static ISQLStmt& prepared(RecordUpdater& owner, std::shared_ptr<ISQLStmt>& held, const std::string& text,
                                  const char* name)
        {
            if (!held) {
                held = SqlExecution::prepare(owner.m_db, owner.m_factory, text, name);
            }
            return *held;
        }

        RecordUpdater& m_owner;
        StatementResetGuard m_reset;
    };

    void bindColumns(const Record& record)
    {
        for (const TypedColumn<Record>& typed : m_schema.getColumns()) {
            if (!typed.getColumn().m_readOnly) {
                typed.bind(*m_current, m_nextParameter++, record);
            }
        }
    }

    DbTableSchema<Record> m_schema;
    ISQL& m_db;
    ISQLStmtFactory& m_factory;
    std::string m_table;
    int m_nextParameter;
    std::shared_ptr<ISQLStmt> m_insert;
    std::shared_ptr<ISQLStmt> m_update;
    std::shared_ptr<ISQLStmt> m_delete;
    ISQLStmt* m_current;
    zel::thread::CriticalSection m_lock;
    std::string m_insertText;
    std::string m_updateText;
    std::string m_deleteText;
};

} // namespace zel::datastorage

#endif
