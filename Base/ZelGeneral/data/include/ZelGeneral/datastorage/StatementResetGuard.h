// StatementResetGuard: resets a prepared statement when the scope that uses
// it is left, also by an exception, unless it was disarmed first.
//
//     StatementResetGuard guard(statement);
//     ... step and read ...
//     guard.disarm();      // keep the statement where it stands
#ifndef ZELGENERAL_DATASTORAGE_STATEMENTRESETGUARD_H
#define ZELGENERAL_DATASTORAGE_STATEMENTRESETGUARD_H

#include "ZelGeneral/datastorage/ISQLStmt.h"

namespace zel::datastorage {

class StatementResetGuard {
public:
    // Keeps the statement (not owned) and arms the guard.
    explicit StatementResetGuard(ISQLStmt& statement) : m_statement(statement), m_armed(true) {}
    // Resets the statement when still armed.
    ~StatementResetGuard()
    {
        if (m_armed) {
            m_statement.reset();
        }
    }
    StatementResetGuard(const StatementResetGuard&) = delete;
    StatementResetGuard& operator=(const StatementResetGuard&) = delete;

    void disarm() { m_armed = false; }
    // Resets the statement at once, armed or not.
    void resetNow() { m_statement.reset(); }

private:
    ISQLStmt& m_statement;
    bool m_armed;
};

} // namespace zel::datastorage

#endif
