#include "ZelGeneral/datastorage/SqlExecution.h"

#include "ZelGeneral/datastorage/DatabaseExceptions.h"

namespace zel::datastorage {

void SqlExecution::execute(ISQL& db, ISQLStmtFactory& factory, const std::string& sql)
{
    std::shared_ptr<ISQLStmt> statement = factory.create(db, sql);
    const int compiled = statement->prepare();
    if (compiled == ISQLStmt::kCorrupt) {
        throw CorruptDatabaseException(__FILE__, __LINE__, db.getErrorMessage());
    }
    if (compiled != ISQLStmt::kOk) {
        throw PrepareSQLStatementException(__FILE__, __LINE__, db.getErrorMessage());
    }
    const int result = statement->step();
    if (result == ISQLStmt::kCorrupt) {
        throw CorruptDatabaseException(__FILE__, __LINE__, db.getErrorMessage());
    }
    if (result != ISQLStmt::kOk && result != ISQLStmt::kRow && result != ISQLStmt::kDone) {
        throw EvaluateSQLStatementException(__FILE__, __LINE__, db.getErrorMessage());
    }
}

std::shared_ptr<ISQLStmt> SqlExecution::prepare(ISQL& db, ISQLStmtFactory& factory, const std::string& sql,
                                                 const char* operation)
{
    std::shared_ptr<ISQLStmt> statement = factory.create(db, sql);
    if (statement->prepare() != ISQLStmt::kOk) {
        throw PrepareSQLStatementException(
            __FILE__, __LINE__, std::string(operation) + ", sql = '" + sql + "', " + db.getErrorMessage());
    }
    return statement;
}

void SqlExecution::checkDone(ISQL& db, int result, bool doneOrOk)
{
    if (result == ISQLStmt::kCorrupt) {
        throw CorruptDatabaseException(__FILE__, __LINE__, db.getErrorMessage());
    }
    if (result != ISQLStmt::kDone && !(doneOrOk && result == ISQLStmt::kOk)) {
        throw EvaluateSQLStatementException(__FILE__, __LINE__, db.getErrorMessage());
    }
}

bool SqlExecution::checkRow(ISQL& db, int result)
{
    if (result == ISQLStmt::kRow) {
        return true;
    }
    if (result == ISQLStmt::kOk || result == ISQLStmt::kDone) {
        return false;
    }
    if (result == ISQLStmt::kCorrupt) {
        throw CorruptDatabaseException(__FILE__, __LINE__, db.getErrorMessage());
    }
    throw EvaluateSQLStatementException(__FILE__, __LINE__, db.getErrorMessage());
}

void SqlExecution::checkBind(ISQL& db, int result)
{
    if (result != 0) {
        throw EvaluateSQLStatementException(__FILE__, __LINE__, db.getErrorMessage());
    }
}

} // namespace zel::datastorage
