// TableRecovery: the one recovery pattern of the log tables on a damaged
// database. A table names its class and its log word ("EventLogDbTable",
// "EventLog"); the texts are printed through the print hook with the
// exception's what() text, the reports go to DebugInfo.
//
// In the table's constructor, createTable:
//   CorruptDatabaseException  "<Class>::<Class>(Corrupt): <what>", reopen
//                             keeping "<file>.backup", createTable again,
//                             report "<Log> database corrupt";
//   PrepareSQLStatementException "<Class>::<Class>(Prepare): <what>", the
//                             same, report "<Log> database fatal error".
//   Anything else, and any failure of the second createTable, leaves.
// Around an operation (insert, select, deleteRecord ...):
//   CorruptDatabaseException  "<Class>::<operation>: <what>", reopen keeping
//                             a backup, createTable, report
//                             "<Log> database corrupt";
//   any other DatabaseException the same text and a failed check.
//   Nothing leaves; guard answers false.
#ifndef ZELGENERAL_DATASTORAGE_TABLERECOVERY_H
#define ZELGENERAL_DATASTORAGE_TABLERECOVERY_H

#include <string>

#include "ZelGeneral/datastorage/DatabaseExceptions.h"

namespace zel::datastorage {

class TableRecovery {
public:
    TableRecovery(const std::string& className, const std::string& logWord);

    template <class Table>
    void createInConstructor(Table& table)
    {
        try {
            table.createTable();
        } catch (const CorruptDatabaseException& e) {
            print(m_className + "(Corrupt)", e);
            table.reopenDatabase();
            table.createTable();
            reportCorrupt();
        } catch (const PrepareSQLStatementException& e) {
            print(m_className + "(Prepare)", e);
            table.reopenDatabase();
            table.createTable();
            reportFatal();
        }
    }

    template <class Table, class Operation>
    bool guard(Table& table, const char* operation, Operation&& run)
    {
        const std::string text = m_className + "::" + operation;
        return guard(table, text, text, run);
    }

    // The same with the printed prefixes given whole: one for a damaged
    // database, one for any other failure.
    template <class Table, class Operation>
    bool guard(Table& table, const std::string& corruptText, const std::string& otherText, Operation&& run)
    {
        try {
            run();
            return true;
        } catch (const CorruptDatabaseException& e) {
            printWithPrefix(corruptText, e);
            recreate(table);
        } catch (const DatabaseException& e) {
            printWithPrefix(otherText, e);
            reportFailure();
        }
        return false;
    }

private:
    template <class Table>
    void recreate(Table& table)
    {
        try {
            table.reopenDatabase();
            table.createTable();
        } catch (const DatabaseException& e) {
            print("createTable", e);
        }
        reportCorrupt();
    }

    void print(const std::string& operation, const DatabaseException& e) const;
    void printWithPrefix(const std::string& prefix, const DatabaseException& e) const;
    void reportCorrupt() const;
    void reportFatal() const;
    void reportFailure() const;

    std::string m_className;
    std::string m_logWord;
};

} // namespace zel::datastorage

#endif
