/*
 * Carries the database's own message in an exception and appends it to the base text in describe.
 * The more specific exceptions only have their destructors defined here.
 */
#include "ZelGeneral/datastorage/DatabaseExceptions.h"

namespace zel::datastorage {

DatabaseException::DatabaseException(const char* file, std::int32_t line, const std::string& message)
    : zel::exception::BaseException(file, line, "DatabaseException"), m_databaseMessage(message)
{
}

DatabaseException::~DatabaseException() = default;

// The base part comes first, so the database message ends the text.
void DatabaseException::describe(std::string& out) const
{
    BaseException::describe(out);
    out.append(m_databaseMessage);
}

FatalDatabaseException::~FatalDatabaseException() = default;
PrepareSQLStatementException::~PrepareSQLStatementException() = default;
EvaluateSQLStatementException::~EvaluateSQLStatementException() = default;
CorruptDatabaseException::~CorruptDatabaseException() = default;
DatabaseQueryException::~DatabaseQueryException() = default;

} // namespace zel::datastorage
