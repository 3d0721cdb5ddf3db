// The statement steps that every part of the SQL table layer shares: running
// one text, compiling a held statement, and turning step results into the
// layer's exceptions (DatabaseExceptions.h). Every message carries the
// database's error text.
#ifndef ZELGENERAL_DATASTORAGE_SQLEXECUTION_H
#define ZELGENERAL_DATASTORAGE_SQLEXECUTION_H

#include <memory>
#include <string>

#include "ZelGeneral/datastorage/ISQL.h"
#include "ZelGeneral/datastorage/ISQLStmt.h"
#include "ZelGeneral/datastorage/ISQLStmtFactory.h"

namespace zel::datastorage {

class SqlExecution {
public:
    // Compiles the text on a new statement and steps it once. A compile
    // answering kCorrupt throws CorruptDatabaseException, another failure
    // PrepareSQLStatementException; a step answering kCorrupt throws
    // CorruptDatabaseException, anything but kOk, kRow and kDone
    // EvaluateSQLStatementException.
    static void execute(ISQL& db, ISQLStmtFactory& factory, const std::string& sql);

    // A new compiled statement of the text. A failure throws
    // PrepareSQLStatementException "<operation>, sql = '<text>', <error>".
    static std::shared_ptr<ISQLStmt> prepare(ISQL& db, ISQLStmtFactory& factory, const std::string& sql,
                                             const char* operation);

    // kCorrupt throws CorruptDatabaseException; a result that is not
    // kDone (or kOk too when doneOrOk) EvaluateSQLStatementException.
    static void checkDone(ISQL& db, int result, bool doneOrOk);
    // For the loader's steps: true for kRow, false for kOk and kDone, else
    // the exceptions as above.
    static bool checkRow(ISQL& db, int result);
    // EvaluateSQLStatementException unless the bind answered 0.
    static void checkBind(ISQL& db, int result);
};

} // namespace zel::datastorage

#endif
