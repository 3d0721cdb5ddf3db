// The failures of the SQL table layer. Each keeps its message and describes
// itself as the framework's prefix ("File.cpp(42):") followed directly by
// the message, so what() is e.g. "AbstractTableDAO.h(88):database disk image
// is malformed".
//
//     DatabaseException                  root; the log tables catch it
//       FatalDatabaseException           the three below
//         PrepareSQLStatementException   compiling a statement failed
//         EvaluateSQLStatementException  a step or a row-id bind failed
//         CorruptDatabaseException       SQLite answered SQLITE_CORRUPT
//       DatabaseQueryException           selectNext without a cursor
#ifndef ZELGENERAL_DATASTORAGE_DATABASEEXCEPTIONS_H
#define ZELGENERAL_DATASTORAGE_DATABASEEXCEPTIONS_H

#include <cstdint>
#include <string>

#include "ZelBasic/BaseException.h"

namespace zel::datastorage {

class DatabaseException : public zel::exception::BaseException {
public:
    DatabaseException(const char* file, std::int32_t line, const std::string& message);
    ~DatabaseException() override;

    void describe(std::string& out) const override;
    const std::string& getDatabaseMessage() const { return m_databaseMessage; }

private:
    std::string m_databaseMessage;
};

#define ZEL_DATABASE_EXCEPTION_CLASS(Name, Base)                                               \
    class Name : public Base {                                                                 \
    public:                                                                                    \
        Name(const char* file, std::int32_t line, const std::string& message)                  \
            : Base(file, line, message)                                                        \
        {                                                                                      \
        }                                                                                      \
        ~Name() override;                                                                      \
    }

ZEL_DATABASE_EXCEPTION_CLASS(FatalDatabaseException, DatabaseException);
ZEL_DATABASE_EXCEPTION_CLASS(PrepareSQLStatementException, FatalDatabaseException);
ZEL_DATABASE_EXCEPTION_CLASS(EvaluateSQLStatementException, FatalDatabaseException);
ZEL_DATABASE_EXCEPTION_CLASS(CorruptDatabaseException, FatalDatabaseException);
ZEL_DATABASE_EXCEPTION_CLASS(DatabaseQueryException, DatabaseException);

#undef ZEL_DATABASE_EXCEPTION_CLASS

} // namespace zel::datastorage

#endif
